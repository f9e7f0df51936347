/*
 * Extends a finished result card with a note line and two replay buttons, all made as children of
 * the card. One ReplayButtons component on the card holds the note's text and is the target of
 * both clicks, which reach it through strings built from the card's name.
 */
#include "scenes/prefabs/replay_row.h"

#include "frontend/ReplayButtons.h"
#include "platform/ui/ui_button.h"
#include "platform/ui/ui_image.h"
#include "platform/ui/ui_rect.h"
#include "platform/ui/ui_text.h"
#include "scenes/assets/hud_textures.h"
#include "scenes/prefabs/result_card.h"

namespace kr::scenes {

void addReplayRow(World& w, GameObject& card) {
    const std::string name = card.name();
    auto* buttons = card.addComponent<ReplayButtons>();

    // Between the figures and the card's buttons: one line, small.
    auto* note = w.create(name + kReplayNoteSuffix, &card)->addComponent<UiRect>();
    // Fills the gap in the card's layout: the figures end at 0.66 and the button row starts at
    // 0.72, while this line ends at 0.715.
    note->setRelative({0.05f, 0.655f, 0.9f, 0.06f});
    auto* text = note->gameObject().addComponent<UiText>();
    text->fontSize = 18;
    text->color = {0.85f, 0.9f, 1, 1};
    text->raycastTarget = false;
    buttons->note = text;

    // Just under the card, so the card's own row keeps its size and place.
    struct Row {
        const char* suffix;
        const char* english;
        const char* chinese;
        const char* action;
        float x;
    };
    for (const Row& r : {Row{kWatchReplaySuffix, "Watch replay", "观看回放", "WatchReplay", 0.05f},
                         Row{kSaveReplaySuffix, "Save replay", "保存回放", "SaveReplay", 0.52f}}) {
        const std::string button = name + r.suffix;
        auto* rect = w.create(button, &card)->addComponent<UiRect>();
        rect->setRelative({r.x, 1.02f, 0.43f, 0.13f});
        rect->controlName = button;
        rect->gameObject().addComponent<UiImage>()->texture = textures::kResultButton;
        bilingualText(rect->gameObject(), r.english, r.chinese, 24, Color::white());
        // The target is the card, where ReplayButtons sits, not the button itself. The name is
        // copied here, so the card needs its final name beforehand.
        rect->gameObject().addComponent<UiButton>()->onClick = {name + " / ReplayButtons . " + r.action};
    }
}

}  // namespace kr::scenes
