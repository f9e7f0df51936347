#include "scenes/assets/race_textures.h"

#include "platform/resources/resources.h"
#include "platform/resources/texture_painter.h"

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
}

}  // namespace kr::scenes::textures
