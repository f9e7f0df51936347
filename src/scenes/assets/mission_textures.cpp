/*
 * Draws 96-texel pictures in two sets meant to be stacked: seven badge plates with an icon, and
 * ten transparent overlays that light one bar cell apiece. registerMissionTextures hands Resources
 * a generator for each name, and the plate generators come from one wrapper that paints rim,
 * strips and dark cells around the icon it is given. Both sets take the cell geometry from the
 * same constants, so a lit cell falls exactly on its dark one.
 */
#include "scenes/assets/mission_textures.h"

#include <functional>

#include "platform/resources/resources.h"
#include "platform/resources/texture_painter.h"

namespace kr::scenes::textures {
namespace {

constexpr int kSize = 96;
const Color kPlate{0.08f, 0.08f, 0.1f, 0.85f};
const Color kWhite = Color::white();
const Color kStrip{0, 0, 0, 0.7f};
// The bar along the foot of a plate: ten cells, dark until their step is reached.
constexpr int kCellX = 8, kCellY = 80, kCellW = 7, kCellH = 9, kCellGap = 8;

// The returned generator holds rim and icon by value, so it can still run once this call and the
// caller's locals are gone. The icon is painted before the strips, which go over whatever it puts
// in rows 3 to 17 and 58 to 76.
TextureGenerator plate(Color rim, std::function<void(Texture&)> icon) {
    return [rim, icon](Texture& t) {
        paint::solid(t, kSize, kSize, Color::clear());
        paint::rect(t, 0, 0, kSize, kSize, rim);
        // Inset by 3 texels on each side, which leaves the rim colour showing as a frame.
        paint::rect(t, 3, 3, kSize - 6, kSize - 6, kPlate);
        icon(t);
        // Dark strips for the caption: the name along the top, the reading above the bar.
        paint::rect(t, 3, 3, kSize - 6, 15, kStrip);
        paint::rect(t, 3, 58, kSize - 6, 19, kStrip);
        // A pitch of 8 against a width of 7 leaves one texel between cells: the first covers
        // columns 8 to 14, the last 80 to 86.
        for (int k = 0; k < 10; ++k) paint::rect(t, kCellX + k * kCellGap, kCellY, kCellW, kCellH, {1, 1, 1, 0.18f});
    };
}

}  // namespace

void registerMissionTextures(Resources& r) {
    const Color gold{1, 0.8f, 0.15f, 1}, red{0.9f, 0.15f, 0.12f, 1}, blue{0.2f, 0.5f, 0.95f, 1},
        green{0.2f, 0.85f, 0.3f, 1}, orange{1, 0.55f, 0.1f, 1}, cyan{0.2f, 0.9f, 0.95f, 1}, grey{0.6f, 0.6f, 0.65f, 1};
    r.registerTexture(kMissionBadges[0], plate(gold, [=](Texture& t) {  // a coin
                          paint::disc(t, 48, 40, 26, gold);
                          paint::disc(t, 48, 40, 19, {0.85f, 0.62f, 0.1f, 1});
                          paint::rect(t, 44, 26, 8, 28, gold);
                      }));
    r.registerTexture(kMissionBadges[1], plate(red, [=](Texture& t) {  // a car with a burst
                          paint::rect(t, 18, 38, 60, 16, red);
                          paint::rect(t, 30, 28, 34, 12, red);
                          paint::disc(t, 30, 56, 7, kWhite);
                          paint::disc(t, 66, 56, 7, kWhite);
                          paint::disc(t, 74, 24, 9, orange);
                      }));
    r.registerTexture(kMissionBadges[2], plate(orange, [=](Texture& t) {  // a fist
                          paint::rect(t, 28, 26, 40, 30, orange);
                          for (int i = 0; i < 4; ++i) paint::rect(t, 30 + i * 10, 20, 8, 8, orange);
                          paint::rect(t, 40, 56, 16, 14, orange);
                      }));
    r.registerTexture(kMissionBadges[3], plate(blue, [=](Texture& t) {  // two cars, one ahead
                          paint::rect(t, 16, 44, 30, 14, grey);
                          paint::rect(t, 50, 24, 30, 14, blue);
                          paint::rect(t, 62, 40, 6, 24, kWhite);  // an arrow shaft up the lane
                          paint::rect(t, 56, 40, 18, 4, kWhite);
                      }));
    r.registerTexture(kMissionBadges[4], plate(green, [=](Texture& t) {  // a bike on its back wheel
                          paint::disc(t, 32, 58, 12, green);
                          paint::disc(t, 32, 58, 6, kPlate);
                          paint::disc(t, 64, 26, 12, green);
                          paint::disc(t, 64, 26, 6, kPlate);
                          // The squares climb one texel at a time from (36, 54) to (63, 27),
                          // joining the wheels centred at (32, 58) and (64, 26).
                          for (int i = 0; i < 28; ++i) paint::rect(t, 36 + i, 54 - i, 5, 5, kWhite);
                      }));
    r.registerTexture(kMissionBadges[5], plate(cyan, [=](Texture& t) {  // a flame of nitro
                          paint::disc(t, 48, 50, 18, cyan);
                          paint::disc(t, 48, 36, 12, cyan);
                          paint::disc(t, 48, 26, 6, cyan);
                          paint::disc(t, 48, 52, 9, kWhite);
                      }));
    r.registerTexture(kMissionBadges[6], plate(grey, [=](Texture& t) {  // a road narrowing ahead
                          for (int i = 0; i < 54; ++i) paint::rect(t, 22 + i / 3, 16 + i, 52 - 2 * (i / 3), 1, grey);
                          for (int y = 18; y < 70; y += 14) paint::rect(t, 46, y, 4, 8, kWhite);
                      }));
    for (int k = 0; k < 10; ++k) {
        r.registerTexture(kMissionSteps[k], [=](Texture& t) {  // cell k of the bar, lit; the rest clear
            // Same canvas size as the plate, so both fit one rectangle. Cell k 3 lights columns 32
            // to 38; the last, k 9, is gold instead of green.
            paint::solid(t, kSize, kSize, Color::clear());
            paint::rect(t, kCellX + k * kCellGap, kCellY, kCellW, kCellH, k == 9 ? gold : green);
        });
    }
}

}  // namespace kr::scenes::textures
