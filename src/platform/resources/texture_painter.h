#pragma once
// Drawing helpers for texture generators (buttons, badges, panels, skin schemes).
#include "platform/resources/texture.h"

namespace kr::paint {

void solid(Texture& t, int w, int h, const Color& c);
// Squares of `cell` pixels alternating a and b, starting with a at the top left.
void checker(Texture& t, int w, int h, int cell, const Color& a, const Color& b);
// From `top` in the first row to `bottom` in the last.
void verticalGradient(Texture& t, int w, int h, const Color& top, const Color& bottom);
// A frame `thickness` pixels wide inside the current size.
void border(Texture& t, int thickness, const Color& c);
// Filled rectangle in pixel coordinates (top-left origin), clipped to the texture.
void rect(Texture& t, int x, int y, int w, int h, const Color& c);
// Filled disc, clipped; used for round badges and buttons.
void disc(Texture& t, float cx, float cy, float radius, const Color& c);

}  // namespace kr::paint
