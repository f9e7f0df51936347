/*
 * Pairs texture names with colour schemes and hands Resources a painter callback for names it
 * doesn't have yet. registerSkinTextures holds the scheme tables, registerTable matches them to
 * names by position, and paintScheme draws the 64 px picture when a callback runs. Position is the
 * only link between a skin and its look, so reordering a table repaints the skins.
 */
#include "scenes/assets/skin_textures.h"

#include <string>

#include "frontend/skin_catalogue.h"
#include "platform/resources/resources.h"
#include "platform/resources/texture_painter.h"

namespace kr::scenes::textures {
namespace {

// A new pattern also needs a case in paintScheme; without one the texture stays plain base colour.
enum class Pattern { CentreStripe, TwinStripes, Checker, Diagonal, Flames, Band, Chevron, Dots, Split };

struct Scheme {
    Color base, accent;
    Pattern pattern;
};

constexpr int kSize = 64;  // the meshes' faces span the whole texture; 64 px keeps stripes crisp

void paintScheme(Texture& t, const Scheme& s) {
    // The base goes down first because most cases paint only the accent over it.
    paint::solid(t, kSize, kSize, s.base);
    switch (s.pattern) {
        case Pattern::CentreStripe:
            paint::rect(t, 24, 0, 16, kSize, s.accent);
            break;
        case Pattern::TwinStripes:
            paint::rect(t, 14, 0, 8, kSize, s.accent);
            paint::rect(t, 42, 0, 8, kSize, s.accent);
            break;
        case Pattern::Checker:
            paint::checker(t, kSize, kSize, 16, s.base, s.accent);
            break;
        case Pattern::Diagonal:
            // Shifting the bands one pixel per row makes them slant at 45 degrees. k starts at
            // -kSize so that bands entering from the left still fill the lower rows: at y = 40, k
            // = -40 starts at x = 0. Spans run past both edges, so paint::rect has to clip them.
            for (int y = 0; y < kSize; ++y)
                for (int k = -kSize; k < kSize; k += 24) paint::rect(t, y + k, y, 10, 1, s.accent);
            break;
        case Pattern::Flames:  // tongues rising from the bottom edge
            // Discs of radius 9 set 16 apart overlap into one bed of fire. The tongues are centred
            // on them, 5 + 3 = 8 for the first, with tops alternating between y 20 and 26.
            for (int i = 0; i < 4; ++i) paint::disc(t, 8.0f + 16.0f * static_cast<float>(i), 56, 9, s.accent);
            for (int i = 0; i < 4; ++i) paint::rect(t, 5 + 16 * i, 20 + 6 * (i % 2), 6, 36, s.accent);
            break;
        case Pattern::Band:
            paint::rect(t, 0, 22, kSize, 20, s.accent);
            break;
        case Pattern::Chevron:
            for (int x = 0; x < kSize; ++x) {
                // The top edge drops one pixel for every two columns, from y 20 at the left side
                // to 36 at x = 32, then climbs back to 20.
                int y = 20 + (x < kSize / 2 ? x / 2 : (kSize - x) / 2);
                paint::rect(t, x, y, 1, 10, s.accent);
            }
            break;
        case Pattern::Dots:
            for (int y = 8; y < kSize; y += 16)
                for (int x = 8; x < kSize; x += 16)
                    paint::disc(t, static_cast<float>(x), static_cast<float>(y), 5, s.accent);
            break;
        case Pattern::Split:
            paint::rect(t, kSize / 2, 0, kSize / 2, kSize, s.accent);
            break;
    }
}

// N is deduced from both arguments, so a name table and a scheme table of different lengths don't
// compile.
template <size_t N>
void registerTable(Resources& r, const std::array<const char*, N>& names, const Scheme (&schemes)[N]) {
    for (size_t i = 0; i < N; ++i) {
        // The painter captures this copy by value, since the scheme arrays are locals of
        // registerSkinTextures and may be gone when it runs.
        const Scheme s = schemes[i];
        if (!r.hasTexture(names[i])) r.registerTexture(names[i], [s](Texture& t) { paintScheme(t, s); });
    }
}

}  // namespace

void registerSkinTextures(Resources& r) {
    // Bikes: red with a white racing stripe is the stock look (skin 1).
    const Scheme lightBike[5] = {
        {{0.78f, 0.1f, 0.1f, 1}, {0.97f, 0.97f, 0.97f, 1}, Pattern::CentreStripe},
        {{0.1f, 0.25f, 0.75f, 1}, {0.98f, 0.8f, 0.1f, 1}, Pattern::TwinStripes},
        {{0.12f, 0.12f, 0.13f, 1}, {0.95f, 0.45f, 0.05f, 1}, Pattern::Flames},
        {{0.15f, 0.65f, 0.2f, 1}, {0.05f, 0.05f, 0.05f, 1}, Pattern::Diagonal},
        {{0.92f, 0.92f, 0.9f, 1}, {0.55f, 0.1f, 0.6f, 1}, Pattern::Checker},
    };
    const Scheme heavyBike[5] = {
        {{0.2f, 0.2f, 0.22f, 1}, {0.9f, 0.1f, 0.1f, 1}, Pattern::TwinStripes},
        {{0.95f, 0.75f, 0.05f, 1}, {0.05f, 0.05f, 0.05f, 1}, Pattern::CentreStripe},
        {{0.05f, 0.55f, 0.6f, 1}, {0.95f, 0.95f, 0.95f, 1}, Pattern::Chevron},
        {{0.5f, 0.05f, 0.08f, 1}, {0.85f, 0.7f, 0.3f, 1}, Pattern::Split},
        {{0.3f, 0.35f, 0.15f, 1}, {0.6f, 0.6f, 0.5f, 1}, Pattern::Dots},
    };
    // The first scheme goes to the first name in the catalogue's table, and so on down the list.
    registerTable(r, skins::kLightBike, lightBike);
    registerTable(r, skins::kHeavyBike, heavyBike);
    // Riders, by texture name (both tables share them): t01 .. t09.
    const std::array<const char*, 9> riders = {"biker_t01", "biker_t02", "biker_t03", "biker_t04", "biker_t05",
                                               "biker_t06", "biker_t07", "biker_t08", "biker_t09"};
    const Scheme rider[9] = {
        {{0.1f, 0.1f, 0.1f, 1}, {0.85f, 0.85f, 0.85f, 1}, Pattern::Band},    // black leathers, grey band
        {{0.85f, 0.2f, 0.15f, 1}, {0.1f, 0.1f, 0.1f, 1}, Pattern::Split},    // red and black halves
        {{0.35f, 0.22f, 0.12f, 1}, {0.9f, 0.75f, 0.45f, 1}, Pattern::Band},  // brown jacket, tan band (the default)
        {{0.2f, 0.3f, 0.65f, 1}, {0.95f, 0.95f, 0.95f, 1}, Pattern::TwinStripes},  // denim blue, white braces
        {{0.95f, 0.55f, 0.1f, 1}, {0.1f, 0.1f, 0.1f, 1}, Pattern::Chevron},        // orange with a black chevron
        {{0.25f, 0.55f, 0.25f, 1}, {0.85f, 0.8f, 0.2f, 1}, Pattern::Dots},         // green with yellow spots
        {{0.9f, 0.9f, 0.9f, 1}, {0.8f, 0.1f, 0.1f, 1}, Pattern::CentreStripe},     // white with a red stripe
        {{0.45f, 0.15f, 0.55f, 1}, {0.1f, 0.8f, 0.85f, 1}, Pattern::Diagonal},     // purple with cyan slashes
        {{0.9f, 0.8f, 0.1f, 1}, {0.15f, 0.15f, 0.15f, 1}, Pattern::Checker},       // yellow and black chequers
    };
    registerTable(r, riders, rider);
}

}  // namespace kr::scenes::textures
