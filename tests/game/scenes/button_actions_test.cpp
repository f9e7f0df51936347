// Every retained-UI button of every scene in the build list calls real actions: a stale
// object, component or action name in a click list fails here instead of only warning
// the first time a player clicks it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/scenes/sound_scene_fixture.h"
#include "platform/ui/ui_action.h"
#include "platform/ui/ui_button.h"

namespace kr::test {
namespace {

class ButtonActionsTest : public SoundSceneTest {};

TEST_F(ButtonActionsTest, EveryButtonOfEverySceneCallsARealAction) {
    std::vector<std::string> faults;
    int bindings = 0;
    for (const auto& entry : scenes::catalogue()) {
        load(entry.name);
        for (UiButton* button : world().findObjectsOfType<UiButton>(true)) {
            for (const std::string& text : button->onClick) {
                ++bindings;
                const std::string where =
                    std::string(entry.name) + " / " + button->gameObject().name() + ": \"" + text + "\": ";
                std::optional<ActionBinding> b = parseActionBinding(text);
                const std::string fault = b ? bindingFault(*b) : "not of the form \"object / Component . action\"";
                if (!fault.empty()) faults.push_back(where + fault);
            }
        }
    }
    std::string all;
    for (const std::string& f : faults) all += "\n  " + f;
    EXPECT_TRUE(faults.empty()) << faults.size() << " broken binding(s):" << all;
    EXPECT_GT(bindings, 50) << "the scenes' buttons were found";
}

}  // namespace
}  // namespace kr::test
