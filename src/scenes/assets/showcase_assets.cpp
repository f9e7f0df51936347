#include "scenes/assets/showcase_assets.h"

#include "platform/audio/audio.h"
#include "platform/audio/synth.h"
#include "platform/resources/resources.h"
#include "platform/resources/texture_painter.h"
#include "scenes/assets/sound_levels.h"

namespace kr::scenes::showcase {

void registerShowcaseTextures(Resources& r) {
    r.registerTexture(kMenuShade, [](Texture& t) {
        // Dark behind the title and subtitle (the top third), clear below, so the riders
        // show between the buttons; only the shaded rows are drawn at all.
        paint::solid(t, 4, 64, {0, 0, 0, 0});
        for (int y = 0; y < 24; ++y)
            paint::rect(t, 0, y, 4, 1, {0.02f, 0.02f, 0.06f, 0.8f * (1.0f - static_cast<float>(y) / 24.0f)});
    });
}

void registerShowcaseSounds(Audio& a) {
    using namespace synth;
    // A swish of air for each swing, and a rising whoop for the stunt.
    if (!a.hasClip(kPunchSound)) sounds::registerLevelled(a, noiseBurst(kPunchSound, 0.16f, 0.5f, 0.02f, 0.25f, 29));
    if (!a.hasClip(kKickSound)) sounds::registerLevelled(a, noiseBurst(kKickSound, 0.22f, 0.5f, 0.03f, 0.2f, 31));
    if (!a.hasClip(kYahooSound)) sounds::registerLevelled(a, chirp(kYahooSound, 380, 760, 0.35f, 0.4f, Wave::Triangle));
}

}  // namespace kr::scenes::showcase
