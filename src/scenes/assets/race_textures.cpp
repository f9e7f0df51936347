#include "scenes/assets/race_textures.h"

#include "platform/resources/resources.h"
#include "platform/resources/texture_painter.h"

#include <algorithm>
#include <cmath>

namespace kr::scenes::textures {

void registerRaceTextures(Resources& r) {
    if (!r.hasTexture(kWrongWay))
        r.registerTexture(kWrongWay, [](Texture& t) {
            // A red banner (740 x 90 in proportion) with a white bar and a U-turn arrow at each end.
            paint::solid(t, 296, 36, Color{0.85f, 0.08f, 0.08f, 0.95f});
            paint::border(t, 2, Color::white());
            paint::rect(t, 60, 14, 176, 8, Color::white());
            for (int end : {0, 1})
                for (int i = 0; i < 12; ++i) {
                    int x = end ? 270 - i : 26 + i;
                    paint::rect(t, x, 18 - i, 1, 2 * i, Color::white());
                }
        });
    if (!r.hasTexture(kButtonSkip))
        r.registerTexture(kButtonSkip, [](Texture& t) {
            // Gold (365 x 59 in proportion) with two chevrons: "get up now".
            paint::verticalGradient(t, 292, 48, {0.98f, 0.78f, 0.2f, 1}, {0.85f, 0.5f, 0.05f, 1});
            paint::border(t, 3, {0.15f, 0.1f, 0.05f, 1});
            for (int c : {0, 1})
                for (int i = 0; i < 14; ++i) {
                    int x = 126 + 24 * c + i;
                    paint::rect(t, x, 10 + i, 4, 28 - 2 * i, {0.15f, 0.1f, 0.05f, 1});
                }
        });
    for (int level = 0; level <= 10; ++level) {
        if (r.hasTexture(kBoostMeter[level])) continue;
        r.registerTexture(kBoostMeter[level], [level](Texture& t) {
            // A round button filling from the bottom with flame colour, one tenth a charge.
            paint::solid(t, 128, 128, Color::clear());
            paint::disc(t, 64, 64, 62, {0.1f, 0.1f, 0.1f, 1});
            paint::disc(t, 64, 64, 56, {0.15f, 0.17f, 0.25f, 0.85f});
            const int top = 120 - static_cast<int>(112.0f * static_cast<float>(level) / 10.0f);
            for (int y = top; y < 120; ++y) {
                float dy = static_cast<float>(y) - 64;
                int half = static_cast<int>(std::sqrt(std::max(0.0f, 56.0f * 56.0f - dy * dy)));
                paint::rect(t, 64 - half, y, 2 * half, 1,
                            {1.0f, 0.5f + 0.004f * static_cast<float>(120 - y), 0.1f, 0.95f});
            }
            for (int i = 0; i < 30; ++i)
                paint::rect(t, 58 - i / 3, 34 + 2 * i, 12 + 2 * (i / 3), 2, Color::white());  // a flame
        });
    }
    if (!r.hasTexture(kRaceBar))
        r.registerTexture(kRaceBar, [](Texture& t) {
            // A dark glass bar (10 x 1 in proportion) with a gold rim along its foot.
            paint::verticalGradient(t, 400, 40, {0.05f, 0.07f, 0.12f, 0.75f}, {0.1f, 0.12f, 0.2f, 0.6f});
            paint::rect(t, 0, 36, 400, 4, {1, 0.78f, 0.2f, 0.9f});
            // Marks just left of the three figures the HUD writes from there rightwards over
            // the bar: score from 0.38 W, speed from 0.48 W, distance from 0.59 W of the screen
            // (texels 131, 189, 251; the bar spans 0.15..0.85 W).
            paint::disc(t, 121, 21, 7, {1, 0.8f, 0.15f, 1});  // a coin: the score
            paint::disc(t, 121, 21, 4, {0.85f, 0.6f, 0.05f, 1});
            paint::disc(t, 178, 23, 8, {0.85f, 0.9f, 1, 1});  // a gauge: the speed
            paint::disc(t, 178, 23, 6, {0.1f, 0.12f, 0.2f, 1});
            paint::rect(t, 178, 17, 2, 7, {1, 0.35f, 0.2f, 1});
            paint::rect(t, 236, 13, 2, 16, Color::white());  // a flag: the distance left
            for (int r = 0; r < 4; ++r)
                for (int c = 0; c < 5; ++c)
                    paint::rect(t, 238 + 2 * c, 13 + 2 * r, 2, 2,
                                (r + c) % 2 ? Color::white() : Color{0.1f, 0.1f, 0.1f, 1});
        });
    const Color stripColours[3] = {{0.2f, 0.45f, 0.85f, 0.9f}, {0.75f, 0.2f, 0.2f, 0.9f}, {0.2f, 0.65f, 0.3f, 0.9f}};
    for (int i = 0; i < 3; ++i) {
        if (r.hasTexture(kAdStrip[i])) continue;
        r.registerTexture(kAdStrip[i], [c = stripColours[i]](Texture& t) {
            // A banner (1024 x 80 in proportion) for another game: a bike silhouette on colour.
            paint::verticalGradient(t, 512, 40, c, {c.r * 0.5f, c.g * 0.5f, c.b * 0.5f, c.a});
            paint::border(t, 2, Color::white());
            paint::disc(t, 40, 28, 9, Color::white());
            paint::disc(t, 84, 28, 9, Color::white());
            paint::rect(t, 40, 16, 44, 6, Color::white());
        });
    }
    if (!r.hasTexture(kAdButton))
        r.registerTexture(kAdButton, [](Texture& t) {
            // A gold "get it" button (200 x 67 in proportion) with a down arrow.
            paint::verticalGradient(t, 100, 34, {1, 0.85f, 0.3f, 1}, {0.9f, 0.55f, 0.1f, 1});
            paint::border(t, 2, {0.3f, 0.15f, 0.05f, 1});
            for (int k = 0; k < 8; ++k) paint::rect(t, 42 + k, 10 + k, 16 - 2 * k, 2, {0.3f, 0.15f, 0.05f, 1});
        });
}

}  // namespace kr::scenes::textures
