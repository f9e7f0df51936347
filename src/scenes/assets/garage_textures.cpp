/*
 * Supplies the garage's padlock, button faces, loading shade and progress bar as painted textures.
 * Every entry of one table pairs a name with a generator that fills its canvas first and then adds
 * details, and the closing loop registers the pairs whose name is still free.
 */
#include "scenes/assets/garage_textures.h"

#include <string>
#include <utility>
#include <vector>

#include "platform/resources/resources.h"
#include "platform/resources/texture_painter.h"

namespace kr::scenes::textures {

void registerGarageTextures(Resources& r) {
    const std::vector<std::pair<std::string, TextureGenerator>> table = {
        // A padlock: a steel shackle over a gold body with its keyhole.
        {kGarageLock,
         [](Texture& t) {
             paint::solid(t, 128, 128, Color::clear());
             // A steel disc with a smaller clear disc on it makes a ring 11 pixels thick. This
             // relies on the clear colour replacing the pixels rather than blending with them.
             paint::disc(t, 64, 46, 26, {0.85f, 0.85f, 0.88f, 1});
             paint::disc(t, 64, 46, 15, Color::clear());
             // Painted after the ring, as the body hides its lower half. It spans x 38 to 90,
             // exactly the ring's width.
             paint::rect(t, 38, 50, 52, 44, {0.95f, 0.75f, 0.15f, 1});
             paint::disc(t, 64, 68, 6, {0.1f, 0.1f, 0.1f, 1});
             paint::rect(t, 61, 70, 6, 14, {0.1f, 0.1f, 0.1f, 1});
         }},
        {kGarageButton,
         [](Texture& t) {
             paint::verticalGradient(t, 64, 32, {0.2f, 0.55f, 0.9f, 1}, {0.08f, 0.28f, 0.6f, 1});
             paint::border(t, 2, {0.9f, 0.95f, 1, 1});
         }},
        {kLevelButton,
         [](Texture& t) {
             paint::verticalGradient(t, 64, 64, {0.95f, 0.6f, 0.15f, 1}, {0.7f, 0.3f, 0.05f, 1});
             paint::border(t, 3, {1, 0.95f, 0.8f, 1});
         }},
        {kLoadShade,
         [](Texture& t) {
             // A single flat colour needs no more than a few pixels, however large it is shown.
             paint::solid(t, 4, 4, {0, 0, 0, 0.55f});
         }},
        {kProgressEmpty,
         [](Texture& t) {
             paint::solid(t, 64, 8, {0.15f, 0.15f, 0.18f, 0.9f});
             paint::border(t, 1, Color::white());
         }},
        {kProgressFull,
         [](Texture& t) {
             // The same 64 x 8 size as the empty bar, but without its border.
             paint::verticalGradient(t, 64, 8, {0.4f, 1, 0.4f, 1}, {0.1f, 0.7f, 0.2f, 1});
         }},
    };
    for (const auto& [name, gen] : table)
        if (!r.hasTexture(name)) r.registerTexture(name, gen);
}

}  // namespace kr::scenes::textures
