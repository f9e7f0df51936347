/*
 * Registers the painted pictures of the endless HUD: marks, round icons, the pause button, health
 * bars and result panels. Icons go through plate, which lays a dark disc on a clear canvas before
 * it runs the pictogram; the others fill their own canvas. Registration does not ask first whether
 * a name is taken.
 */
#include "scenes/assets/hud_textures.h"

#include "platform/resources/resources.h"
#include "platform/resources/texture_painter.h"

namespace kr::scenes::textures {
namespace {

const Color kRim{0.08f, 0.08f, 0.1f, 0.9f};

// A dark round plate with a pictogram, readable over sky and road alike.
TextureGenerator plate(std::function<void(Texture&)> icon) {
    // The icon is copied into the generator, because the parameter ends with this call.
    return [icon](Texture& t) {
        paint::solid(t, 96, 96, Color::clear());
        // Radius 46 on a 96-pixel canvas leaves a 2-pixel margin, and pictograms are placed round
        // the centre at (48, 48).
        paint::disc(t, 48, 48, 46, kRim);
        icon(t);
    };
}

}  // namespace

void registerHudTextures(Resources& r) {
    // The generators below capture these by value, since they can run after this function has
    // returned; references to the locals would then dangle.
    const Color red{0.9f, 0.15f, 0.12f, 1}, white = Color::white(), gold{1, 0.8f, 0.15f, 1};
    r.registerTexture(kMark, [=](Texture& t) {
        paint::solid(t, 64, 64, Color::clear());
        paint::disc(t, 32, 32, 30, white);
        // The red disc leaves a white ring 30 - 24 = 6 pixels wide.
        paint::disc(t, 32, 32, 24, red);
    });
    r.registerTexture(kMarkEmpty, [](Texture& t) {
        paint::solid(t, 64, 64, Color::clear());
        // Same radii as the full mark, so a slot keeps its outline when it is used up and only
        // grows dark and translucent.
        paint::disc(t, 32, 32, 30, {1, 1, 1, 0.55f});
        paint::disc(t, 32, 32, 24, {0.1f, 0.1f, 0.12f, 0.55f});
    });
    r.registerTexture(kTimeIcon, plate([=](Texture& t) {  // a clock face with two hands
                          paint::disc(t, 48, 48, 32, white);
                          // Painting the plate's own colour over the white disc leaves a 6-pixel
                          // ring.
                          paint::disc(t, 48, 48, 26, kRim);
                          // The long hand points up and the short one right; they overlap near the
                          // centre, so the clock reads three.
                          paint::rect(t, 46, 26, 5, 24, white);
                          paint::rect(t, 46, 46, 18, 5, white);
                      }));
    r.registerTexture(kDistanceIcon, plate([=](Texture& t) {  // a road narrowing ahead
                          for (int i = 0; i < 50; ++i)
                              paint::rect(t, 28 + i / 3, 22 + i, 40 - 2 * (i / 3) + 0, 1, {0.6f, 0.6f, 0.65f, 1});
                          for (int y = 24; y < 72; y += 14) paint::rect(t, 46, y, 4, 8, white);
                      }));
    r.registerTexture(kCashIcon, plate([=](Texture& t) {  // a coin
                          paint::disc(t, 48, 48, 30, gold);
                          paint::disc(t, 48, 48, 22, {0.85f, 0.62f, 0.1f, 1});
                          // Centred on x = 48 and y = 48, in the same gold as the rim.
                          paint::rect(t, 44, 32, 8, 32, gold);
                      }));
    r.registerTexture(
        kCheckpointIcon, plate([=](Texture& t) {  // a chequered flag
            // The pole ends at x = 31, where the first column of the flag begins.
            paint::rect(t, 26, 20, 5, 56, white);
            // Five by four squares of 8 pixels. An even x + y is white, so the square at the top
            // of the pole is white and its neighbours are dark.
            for (int y = 0; y < 4; ++y)
                for (int x = 0; x < 5; ++x)
                    paint::rect(t, 31 + x * 8, 22 + y * 8, 8, 8, (x + y) % 2 ? Color{0.1f, 0.1f, 0.1f, 1} : white);
        }));
    r.registerTexture(kPauseButton, plate([=](Texture& t) {  // two bars
                          // The bars cover x 32 to 42 and 54 to 64, which is even about the centre
                          // at 48.
                          paint::rect(t, 32, 28, 10, 40, white);
                          paint::rect(t, 54, 28, 10, 40, white);
                      }));
    for (int hits = 0; hits < 4; ++hits) {
        // Each generator keeps its own copy of hits; by reference, all four would share a loop
        // variable that no longer exists.
        r.registerTexture(kHealth[hits], [hits](Texture& t) {  // three cells, the lost ones dark
            paint::solid(t, 192, 48, {0.05f, 0.05f, 0.07f, 0.8f});
            const Color full = hits == 0   ? Color{0.2f, 0.85f, 0.3f, 1}
                               : hits == 1 ? Color{0.95f, 0.75f, 0.1f, 1}
                                           : Color{0.9f, 0.2f, 0.12f, 1};
            // Cells go dark from the right: one hit leaves cells 0 and 1 lit in amber, and three
            // hits leave none. They start at x = 6, 68 and 130, with 6 pixels between them.
            for (int cell = 0; cell < 3; ++cell)
                paint::rect(t, 6 + cell * 62, 8, 56, 32, cell < 3 - hits ? full : Color{0.25f, 0.25f, 0.28f, 1});
        });
    }
    r.registerTexture(kResultPanel, [](Texture& t) {
        paint::verticalGradient(t, 64, 64, {0.12f, 0.14f, 0.22f, 0.94f}, {0.05f, 0.06f, 0.1f, 0.94f});
        paint::border(t, 3, {1, 0.8f, 0.15f, 1});
    });
    r.registerTexture(kResultButton, [](Texture& t) {
        paint::verticalGradient(t, 64, 32, {0.95f, 0.45f, 0.1f, 1}, {0.8f, 0.25f, 0.05f, 1});
        paint::border(t, 2, {1, 1, 1, 0.9f});
    });
}

}  // namespace kr::scenes::textures
