// On-screen controls a new player can read, in the real "endlessMode": each attack
// control names its action, shows the key or pad button that presses it for the device
// used last (nothing while playing by touch), and darkens while it is held.
#include <gtest/gtest.h>

#include "game/scenes/endless_scene_fixture.h"
#include "platform/input/input.h"
#include "platform/ui/ui_image.h"
#include "platform/ui/ui_text.h"
#include "scenes/prefabs/endless_panels.h"
#include "support/harness.h"
#include "world/ControlHint.h"
#include "world/PressFeedback.h"

namespace kr::test {
namespace {

class ControlHintTest : public EndlessSceneTest {
protected:
    std::string hintOf(const std::string& control) { return named(control + "Hint")->getComponent<UiText>()->text; }
    std::string labelOf(const std::string& control) { return named(control + "Label")->getComponent<UiText>()->text; }
};

TEST_F(ControlHintTest, EachAttackControlNamesItsActionAndTheHintFollowsTheDevice) {
    load("endlessMode");
    Input& in = input(eng());
    // The game's default bindings, but the gun's keyboard key taken away.
    in.unbindKey("f");
    beginRun();
    EXPECT_EQ(labelOf(scenes::kPunchButton), "Punch");
    EXPECT_EQ(labelOf(scenes::kKickButton), "Kick");
    EXPECT_EQ(labelOf(scenes::kStuntButton), "Stunt");
    EXPECT_EQ(labelOf(scenes::kGunButton), "Gun");
    EXPECT_EQ(hintOf(scenes::kPunchButton), "") << "playing by touch: no key shown";

    in.pressKey("q");
    frames(1);
    in.releaseKey("q");
    frames(1);
    EXPECT_EQ(hintOf(scenes::kPunchButton), "J");
    EXPECT_EQ(hintOf(scenes::kStuntButton), "Space");
    EXPECT_EQ(hintOf(scenes::kGunButton), "") << "an unbound control shows no key";

    in.pressKey("gamepad b");
    frames(1);
    in.releaseKey("gamepad b");
    frames(1);
    EXPECT_EQ(hintOf(scenes::kPunchButton), "X");
    EXPECT_EQ(hintOf(scenes::kStuntButton), "A");

    tap(scenes::kKickButton);
    frames(1);
    EXPECT_EQ(hintOf(scenes::kPunchButton), "") << "back to touch";
}

// The red channel stands for the tint: 1 is undarkened, and anything under 0.9 counts as darkened,
// which leaves the exact shade open.
TEST_F(ControlHintTest, AControlDarkensWhileHeldByAFingerOrItsKey) {
    load("endlessMode");
    input(eng()).bindKey("k", scenes::kKickButton);
    beginRun();
    auto* image = named(scenes::kKickButton)->getComponent<UiImage>();
    EXPECT_EQ(image->color.r, 1.0f);
    // 3 is the finger's id, and the release has to name the same one.
    press(3, scenes::kKickButton);
    frames(1);
    EXPECT_LT(image->color.r, 0.9f);
    release(3);
    frames(2);
    EXPECT_EQ(image->color.r, 1.0f);
    input(eng()).pressKey("k");
    frames(2);
    EXPECT_LT(image->color.r, 0.9f) << "a key press shows on the control it presses";
    input(eng()).releaseKey("k");
    frames(2);
    EXPECT_EQ(image->color.r, 1.0f);
}

// The hint uses the label the Controls page lists the key by, whatever the key: one-word,
// two-word, function and pad names alike.
class ControlHintRules : public EngineTest {};

// Most names only gain a capital, but "escape" is shortened to "Esc", and pad names lose their
// "gamepad" prefix, with "rb" shown as "RB" and "dpad" as "D-pad".
TEST_F(ControlHintRules, HintsReadAsTheControlsPageListsTheKey) {
    struct Case {
        const char* key;
        Input::Device device;
        const char* shown;
    } cases[] = {{"j", Input::Device::Keyboard, "J"},
                 {"space", Input::Device::Keyboard, "Space"},
                 {"left shift", Input::Device::Keyboard, "Left shift"},
                 {"page up", Input::Device::Keyboard, "Page up"},
                 {"escape", Input::Device::Keyboard, "Esc"},
                 {"return", Input::Device::Keyboard, "Return"},
                 {"f11", Input::Device::Keyboard, "F11"},
                 {"gamepad x", Input::Device::Gamepad, "X"},
                 {"gamepad rb", Input::Device::Gamepad, "RB"},
                 {"gamepad start", Input::Device::Gamepad, "Start"},
                 {"gamepad dpad left", Input::Device::Gamepad, "D-pad left"},
                 {"gamepad stick up", Input::Device::Gamepad, "Stick up"}};
    Input& in = input(eng());
    for (const Case& c : cases) {
        // Every case binds the same control, so the previous key has to go first or the hint could
        // still show it.
        in.clearBindings();
        in.bindKey(c.key, scenes::kKickButton);
        // Sets the last-used device directly, so no key press or frame is needed before asking for
        // the hint.
        in.noteDevice(c.device);
        EXPECT_EQ(ControlHint::hintFor(in, scenes::kKickButton), c.shown) << c.key;
    }
}

}  // namespace
}  // namespace kr::test
