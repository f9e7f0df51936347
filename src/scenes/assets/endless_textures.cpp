/*
 * Paints the pictures of the endless scenes in code and hands them to Resources as generators.
 * Factories such as glyphs, roundButton and healthBars return a function that carries its own
 * copies of their parameters, gives its Texture a size and a first fill, then paints over that
 * from back to front. Registration gathers names and generators in one table and passes on only
 * the pairs whose name Resources does not have yet. Coordinates are pixels, with y growing
 * downwards.
 */
#include "scenes/assets/endless_textures.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "platform/resources/resources.h"
#include "platform/resources/texture_painter.h"

namespace kr::scenes::textures {
namespace {

const Color kInk{1, 0.85f, 0.1f, 1};
const Color kRim{0.1f, 0.1f, 0.1f, 1};

// Seven-segment glyphs on a 64 x 96 cell: segments a (top) to g (middle), clockwise.
void segments(Texture& t, int ox, const char* on, const Color& c, int oy = 0) {
    // Upright segments are 36 high and flat ones 40 wide, so segments never overlap at the cell's
    // corners: the 12 x 12 corner squares stay empty. With ox = 0, 'b' covers x 52 to 64 and y 12
    // to 48, and 'c' carries on from y 48 to 84.
    const int w = 64, h = 96, s = 12;
    // The order of the letters does not matter, and a letter outside a to g draws nothing.
    for (const char* p = on; *p; ++p) {
        switch (*p) {
            case 'a':
                paint::rect(t, ox + s, oy, w - 2 * s, s, c);
                break;
            case 'b':
                paint::rect(t, ox + w - s, oy + s, s, h / 2 - s, c);
                break;
            case 'c':
                paint::rect(t, ox + w - s, oy + h / 2, s, h / 2 - s, c);
                break;
            case 'd':
                paint::rect(t, ox + s, oy + h - s, w - 2 * s, s, c);
                break;
            case 'e':
                paint::rect(t, ox, oy + h / 2, s, h / 2 - s, c);
                break;
            case 'f':
                paint::rect(t, ox, oy + s, s, h / 2 - s, c);
                break;
            case 'g':
                paint::rect(t, ox + s, oy + h / 2 - s / 2, w - 2 * s, s, c);
                break;
            default:
                break;
        }
    }
}

TextureGenerator glyphs(std::vector<const char*> parts, const Color& c) {
    // The vector is copied into the generator but the strings behind its pointers are not, so
    // callers must pass text that outlives the generator, as string literals do.
    return [parts, c](Texture& t) {
        // A cell is the 64-pixel glyph plus 4 pixels either side. "GO" has two parts, so its
        // canvas is 144 x 96 and its glyphs start at x = 4 and x = 76.
        const int cell = 72;
        paint::solid(t, cell * static_cast<int>(parts.size()), 96, Color::clear());
        for (size_t i = 0; i < parts.size(); ++i) segments(t, static_cast<int>(i) * cell + 4, parts[i], c);
    };
}

// A line from (x0, y0) to (x1, y1) with round ends, `r` pixels either side of it.
void stroke(Texture& t, float x0, float y0, float x1, float y1, float r, const Color& c) {
    // One disc per pixel of the longer axis leaves no gaps whatever the slope. From (42, 38) to
    // (46, 70) the spans are 4 and 32, which gives 32 steps and 33 discs.
    const int steps = static_cast<int>(std::max(std::fabs(x1 - x0), std::fabs(y1 - y0)));
    for (int i = 0; i <= steps; ++i) {
        // A line shorter than a pixel has zero steps; the test avoids dividing by zero and leaves
        // a single disc at the start point.
        const float f = steps == 0 ? 0.0f : float(i) / float(steps);
        paint::disc(t, x0 + f * (x1 - x0), y0 + f * (y1 - y0), r, c);
    }
}

// A round button with a pictogram drawn by `icon` on a 128 x 128 canvas.
TextureGenerator roundButton(Color face, std::function<void(Texture&)> icon) {
    // Face and icon are captured by value, because both parameters are gone once roundButton
    // returns.
    return [face, icon](Texture& t) {
        paint::solid(t, 128, 128, Color::clear());
        // The larger dark disc goes first, so the face of radius 56 leaves a 6-pixel rim showing.
        // The icon comes last and must only paint on top: another full fill would wipe the button.
        paint::disc(t, 64, 64, 62, kRim);
        paint::disc(t, 64, 64, 56, face);
        icon(t);
    };
}

// A red-rimmed round badge with a white digit: small at the screen's top corners yet
// readable at a glance while riding.
TextureGenerator timeBadge(const char* digit) {
    // Only the pointer is kept, so the segment string must live as long as the generator.
    return [digit](Texture& t) {
        paint::solid(t, 128, 128, Color::clear());
        paint::disc(t, 64, 64, 62, {0.85f, 0.1f, 0.1f, 1});
        paint::disc(t, 64, 64, 52, {0.08f, 0.08f, 0.1f, 0.9f});
        // Offsets of 32 and 16 centre the 64 x 96 glyph on the 128 x 128 canvas.
        segments(t, 32, digit, Color::white(), 16);
    };
}

void arrow(Texture& t, bool left) {
    // Column i is 2 * i high and centred on y = 64, so the tip is at i = 0 and the head widens
    // towards the shaft. The left arrow's head runs from x = 30 to 65, the right one's from x = 98
    // back to 63.
    for (int i = 0; i < 36; ++i) {  // a triangle, one column at a time
        int x = left ? 30 + i : 98 - i;
        paint::rect(t, x, 64 - i, 1, 2 * i, Color::white());
    }
    // The shaft begins where the head's widest column ends: x 66 to 90 for the left arrow, 38 to
    // 62 for the right, both centred on y = 64.
    paint::rect(t, left ? 66 : 38, 54, 24, 20, Color::white());
}

// Three bars on a dark card; `left` of them still lit, green when whole, amber, then red.
TextureGenerator healthBars(int left) {
    return [left](Texture& t) {
        // Red covers 1 and 0; with 0 left no bar passes the test below, so the colour is not seen.
        const Color lit = left == 3   ? Color{0.2f, 0.9f, 0.25f, 1}
                          : left == 2 ? Color{0.95f, 0.75f, 0.1f, 1}
                                      : Color{0.95f, 0.2f, 0.15f, 1};
        paint::solid(t, 128, 32, {0.05f, 0.05f, 0.06f, 0.85f});
        paint::border(t, 2, Color::white());
        // Bars start at x = 8, 48 and 88 and are 32 wide, which leaves 8 pixels between them and
        // at both ends. They go out from the right: with 2 left, bars 0 and 1 are lit and bar 2 is
        // grey.
        for (int i = 0; i < 3; ++i)
            paint::rect(t, 8 + i * 40, 8, 32, 16, i < left ? lit : Color{0.25f, 0.25f, 0.27f, 1});
    };
}

}  // namespace

// Calling this again is harmless, as names registered the first time are skipped.
void registerEndlessTextures(Resources& r) {
    std::vector<std::pair<std::string, TextureGenerator>> table = {
        {kCountdown3, glyphs({"abgcd"}, kInk)},
        {kCountdown2, glyphs({"abged"}, kInk)},
        {kCountdown1, glyphs({"bc"}, kInk)},
        {kCountdownGo, glyphs({"afedc", "abcdef"}, Color{0.3f, 1, 0.3f, 1})},  // "G" without its bar, "O"
        {kCountdownGoCh,
         [](Texture& t) {  // the character for "start", in four strokes
             const Color green{0.3f, 1, 0.3f, 1};
             paint::solid(t, 96, 96, Color::clear());
             paint::rect(t, 12, 12, 72, 12, green);
             paint::rect(t, 4, 44, 88, 12, green);
             paint::rect(t, 30, 12, 12, 80, green);
             paint::rect(t, 58, 12, 12, 80, green);
         }},
        {kButtonGun, roundButton({0.8f, 0.2f, 0.2f, 0.85f},
                                 [](Texture& t) {
                                     // Barrel and grip share their top left corner, so the two
                                     // overlapping rectangles read as one bent shape.
                                     paint::rect(t, 30, 48, 66, 16, Color::white());  // barrel
                                     paint::rect(t, 30, 48, 20, 44, Color::white());  // grip
                                 })},
        {kButtonKick, roundButton({0.2f, 0.45f, 0.85f, 0.85f},
                                  [](Texture& t) {
                                      // A rider in the middle of a high kick (a lone leg and boot read as the letter L).
                                      const Color w = Color::white();
                                      paint::disc(t, 42, 28, 10, w);     // head
                                      stroke(t, 42, 38, 46, 70, 5, w);   // body
                                      stroke(t, 44, 46, 26, 62, 4, w);   // arm thrown back
                                      stroke(t, 46, 70, 38, 104, 5, w);  // standing leg
                                      stroke(t, 46, 70, 92, 52, 6, w);   // kicking leg, rising
                                      paint::disc(t, 96, 50, 9, w);      // boot
                                      // Three short dashes just right of the boot, at y = 36, 50
                                      // and 64.
                                      for (int i = 0; i < 3; ++i)
                                          stroke(t, 108, 36 + 14 * i, 114, 36 + 14 * i, 2, w);  // the swish
                                  })},
        {kButtonPunch, roundButton({0.9f, 0.55f, 0.1f, 0.85f},
                                   [](Texture& t) {
                                       paint::disc(t, 64, 60, 26, Color::white());  // fist
                                       paint::rect(t, 52, 80, 24, 26, Color::white());
                                   })},
        {kButtonStunt, roundButton({0.25f, 0.7f, 0.3f, 0.85f},
                                   [](Texture& t) {
                                       paint::disc(t, 44, 86, 14, Color::white());  // rear wheel down, front wheel up
                                       paint::disc(t, 86, 46, 14, Color::white());
                                       // Small squares step one pixel right and one up each time,
                                       // from (46, 82) to (85, 43), and so join the two wheels.
                                       for (int i = 0; i < 40; ++i)
                                           paint::rect(t, 46 + i, 82 - i, 6, 6, Color::white());
                                   })},
        {kButtonBrake, roundButton({0.8f, 0.15f, 0.15f, 0.85f},
                                   [](Texture& t) {
                                       // A brake disc gripped by its calliper.
                                       paint::disc(t, 64, 64, 30, Color::white());
                                       // The button's own red, here fully opaque, turns the white
                                       // disc into a ring 10 pixels thick round the hub.
                                       paint::disc(t, 64, 64, 20, {0.8f, 0.15f, 0.15f, 1});
                                       paint::disc(t, 64, 64, 8, Color::white());
                                       paint::rect(t, 82, 40, 16, 30, Color::white());
                                   })},
        {kButtonLeft, roundButton({0.15f, 0.15f, 0.18f, 0.6f}, [](Texture& t) { arrow(t, true); })},
        {kButtonRight, roundButton({0.15f, 0.15f, 0.18f, 0.6f}, [](Texture& t) { arrow(t, false); })},
        {kPanel,
         [](Texture& t) {
             // The gradient sets the size and fills every pixel, so the border has to follow it.
             paint::verticalGradient(t, 64, 64, {0.1f, 0.12f, 0.2f, 0.92f}, {0.04f, 0.05f, 0.1f, 0.92f});
             paint::border(t, 3, {0.9f, 0.75f, 0.2f, 1});
         }},
        {kButtonPlain,
         [](Texture& t) {
             paint::verticalGradient(t, 64, 32, {0.95f, 0.7f, 0.15f, 1}, {0.8f, 0.45f, 0.05f, 1});
             paint::border(t, 2, kRim);
         }},
    };
    // Segment strings for 1 to 5, in the order of kTimeBadges: entry i draws the digit i + 1. Both
    // arrays must keep the same length as the loop's bound.
    const char* digits[5] = {"bc", "abged", "abgcd", "fgbc", "afgcd"};
    for (int i = 0; i < 5; ++i) table.emplace_back(kTimeBadges[i], timeBadge(digits[i]));
    // The names count hits taken while healthBars counts bars left, so the two run in opposite
    // directions: kHealth1 shows 2 bars and kHealth3 none.
    table.emplace_back(kHealthFull, healthBars(3));
    table.emplace_back(kHealth1, healthBars(2));
    table.emplace_back(kHealth2, healthBars(1));
    table.emplace_back(kHealth3, healthBars(0));
    // The check keeps a picture that was registered earlier under the same name.
    for (const auto& [name, gen] : table)
        if (!r.hasTexture(name)) r.registerTexture(name, gen);
}

}  // namespace kr::scenes::textures
