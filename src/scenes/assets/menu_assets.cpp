/*
 * Makes the menu's pictures and sounds without loading any. Button faces come from plate and the
 * two sound icons from speaker, while the remaining textures are painted in place; all of them are
 * registered without a check. The music and the click are synthesised only when the audio model
 * lacks a clip of that name. The music layers a lead line over a bass line of the same length.
 */
#include "scenes/assets/menu_assets.h"

#include <string>
#include <vector>

#include "platform/audio/audio.h"
#include "platform/audio/synth.h"
#include "platform/resources/resources.h"
#include "platform/resources/texture_painter.h"
#include "scenes/assets/sound_levels.h"

namespace kr::scenes::menu {
namespace {

// A rounded-looking plate: a dark rim round a gradient face.
TextureGenerator plate(int w, int h, Color top, Color bottom) {
    // Size and colours are captured by value, so one helper serves buttons of different sizes.
    return [=](Texture& t) {
        paint::verticalGradient(t, w, h, top, bottom);
        paint::border(t, 4, {0.05f, 0.05f, 0.07f, 1});
        // It starts inside the 4-pixel rim and is w - 8 wide, so it stops at the rim on the right
        // too: x 4 to 252 on a plate 256 wide.
        paint::rect(t, 4, 4, w - 8, 3, {1, 1, 1, 0.35f});  // a highlight along the top
    };
}

// A loudspeaker, with sound waves or a cross beside it.
TextureGenerator speaker(bool on) {
    return [on](Texture& t) {
        paint::solid(t, 96, 96, Color::clear());
        paint::disc(t, 48, 48, 46, {0.08f, 0.08f, 0.1f, 0.9f});
        const Color white = Color::white();
        paint::rect(t, 22, 38, 14, 20, white);
        // Each column is 2 pixels higher than the last and stays centred on y = 48. The first, 20
        // high, matches the box beside it; the last is 50 high.
        for (int i = 0; i < 16; ++i) paint::rect(t, 36 + i, 38 - i, 1, 20 + 2 * i, white);  // the cone
        if (on) {
            // The waves are upright bars: 24 high at x = 62 and 40 high at x = 66, so they grow
            // with distance from the cone.
            for (int r : {12, 20}) {
                paint::rect(t, 56 + r / 2, 48 - r, 3, 2 * r, white);
            }
        } else {
            const Color red{0.9f, 0.15f, 0.12f, 1};
            // One row of squares falls and the other rises; they cross at i = 10, at (68, 48),
            // level with the middle of the cone.
            for (int i = 0; i < 20; ++i) {
                paint::rect(t, 58 + i, 38 + i, 4, 4, red);
                paint::rect(t, 58 + i, 58 - i, 4, 4, red);
            }
        }
    };
}

}  // namespace

void registerMenuTextures(Resources& r) {
    r.registerTexture(kBlack, [](Texture& t) { paint::solid(t, 4, 4, Color::black()); });
    r.registerTexture(kSplashTexture, [](Texture& t) { paint::solid(t, 4, 4, {0.9f, 0.2f, 0.1f, 1}); });
    r.registerTexture(kBackground, [](Texture& t) {
        // Dusk over a road running to the horizon, with its centre line.
        paint::verticalGradient(t, 256, 144, {0.05f, 0.05f, 0.16f, 1}, {0.75f, 0.32f, 0.12f, 1});
        // The road is painted row by row and widens by 2 pixels a side for each one: 8 wide at y =
        // 90, just under the horizon, and 220 wide at y = 143.
        for (int y = 90; y < 144; ++y) {
            int half = (y - 88) * 2;
            paint::rect(t, 128 - half, y, 2 * half, 1, {0.16f, 0.16f, 0.18f, 1});
        }
        paint::rect(t, 0, 88, 256, 2, {0.1f, 0.05f, 0.05f, 1});
        // Dashes start every 12 rows and are 6 high. The whole-number division widens them towards
        // the viewer: 2, 3, 4 and 5 pixels at y = 96, 108, 120 and 132. They must follow the road,
        // which would cover them.
        for (int y = 96; y < 144; y += 12) paint::rect(t, 127, y, 2 + (y - 90) / 12, 6, {0.95f, 0.85f, 0.3f, 1});
    });
    r.registerTexture(kPanel, [](Texture& t) {
        // Drawn near its own size (a card of 60% x 80% of the screen), so the rim stays thin.
        paint::solid(t, 384, 288, {0.06f, 0.07f, 0.1f, 0.97f});
        paint::border(t, 2, {1, 0.8f, 0.15f, 1});
    });
    r.registerTexture(kPlayPicture, plate(256, 96, {0.95f, 0.55f, 0.1f, 1}, {0.75f, 0.2f, 0.05f, 1}));
    r.registerTexture(kButton, plate(256, 64, {0.25f, 0.35f, 0.55f, 1}, {0.12f, 0.16f, 0.3f, 1}));
    r.registerTexture(kSmallButton, plate(64, 64, {0.25f, 0.35f, 0.55f, 1}, {0.12f, 0.16f, 0.3f, 1}));
    r.registerTexture(kQuitBackground, [](Texture& t) { paint::solid(t, 4, 4, {0, 0, 0, 0.9f}); });
    r.registerTexture(kBottomBar, [](Texture& t) {
        // The colour changes only from top to bottom, so a width of 4 is enough.
        paint::verticalGradient(t, 4, 32, {0.2f, 0.05f, 0.05f, 0.9f}, {0.05f, 0, 0, 1});
    });
    r.registerTexture(kYesPicture, plate(251, 74, {0.85f, 0.2f, 0.15f, 1}, {0.55f, 0.08f, 0.05f, 1}));
    r.registerTexture(kNoPicture, plate(234, 70, {0.2f, 0.7f, 0.3f, 1}, {0.08f, 0.4f, 0.12f, 1}));
    // Despite its name this is a black veil at 0.6 alpha, not an invisible picture.
    r.registerTexture(kTransparent, [](Texture& t) { paint::solid(t, 4, 4, {0, 0, 0, 0.6f}); });
    r.registerTexture(kEmptyBar, [](Texture& t) {
        // Inside its 6-pixel border the empty bar has 841 x 60 pixels, which leaves a small margin
        // round the 828 x 51 full bar.
        paint::solid(t, 853, 72, {0.1f, 0.1f, 0.12f, 1});
        paint::border(t, 6, Color::white());
    });
    r.registerTexture(kFullBar, [](Texture& t) {
        paint::verticalGradient(t, 828, 51, {1, 0.8f, 0.2f, 1}, {0.9f, 0.4f, 0.05f, 1});
    });
    r.registerTexture(kHelp, [](Texture& t) { paint::solid(t, 4, 4, {0.05f, 0.1f, 0.2f, 0.95f}); });
    r.registerTexture(kSoundOn, speaker(true));
    r.registerTexture(kSoundOff, speaker(false));
}

void registerMenuSounds(Audio& a) {
    using namespace synth;
    if (!a.hasClip(kMusic)) {
        // Eight bars of a driving riff in A minor over a pulsing bass: it loops.
        const float beat = 0.25f;
        const std::vector<float> lead = {440, 523.25f, 659.25f, 523.25f, 587.33f, 523.25f, 493.88f, 440,
                                         392, 440,     493.88f, 523.25f, 493.88f, 440,     392,     329.63f};
        const std::vector<float> bass = {110, 110, 87.31f, 87.31f, 98, 98, 82.41f, 82.41f};
        // Both lines must last equally long, or one would fall silent before the loop starts
        // again: 16 lead notes of 0.25 s and 8 bass notes of 0.5 s each make 4 s, and both are
        // played twice for 8 s.
        std::vector<AudioClipPtr> leadNotes, bassNotes;
        for (int rep = 0; rep < 2; ++rep)
            for (size_t i = 0; i < lead.size(); ++i)
                leadNotes.push_back(tone("lead" + std::to_string(i), lead[i], beat, 0.18f, Wave::Square));
        for (int rep = 0; rep < 2; ++rep)
            for (size_t i = 0; i < bass.size(); ++i)
                bassNotes.push_back(tone("bass" + std::to_string(i), bass[i], 2 * beat, 0.3f, Wave::Saw));
        // Notes are joined into two lines first and the lines then laid over each other; only the
        // mixed result is registered, under kMusic.
        sounds::registerLevelled(a, mix(kMusic, {concat("leadLine", leadNotes), concat("bassLine", bassNotes)}));
    }
    if (!a.hasClip(kClick))
        sounds::registerLevelled(
            a, mix(kClick, {tone("clickTone", 1200, 0.05f, 0.4f), noiseBurst("clickNoise", 0.04f, 0.3f, 0.01f)}));
}

}  // namespace kr::scenes::menu
