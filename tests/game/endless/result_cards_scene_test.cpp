// The pause, game-over and level-complete cards of the four endless scenes, as a player
// meets them in the middle of a gun view: the card's figures show from its first frame,
// and neither the gun's ammunition nor any riding control shows or takes a press while
// it is up; the controls are back when the ride goes on.
#include <gtest/gtest.h>

#include <string>

#include "endless/WeaponBehavior.h"
#include "endless/endless_seat.h"
#include "endless/endlessmodeGraphics.h"
#include "game/scenes/endless_scene_fixture.h"
#include "platform/gui/gui.h"
#include "platform/input/input.h"
#include "platform/ui/ui_text.h"
#include "state/control_names.h"
#include "state/run_states.h"
#include "state/scene_names.h"

namespace kr::test {
namespace {

namespace rs = runstate;

const char* const kRidingControls[] = {scenes::kMoveLeftButton, scenes::kMoveRightButton, scenes::kPunchButton,
                                       scenes::kKickButton,     scenes::kStuntButton,     scenes::kGunButton};

class ResultCardTest : public EndlessSceneTest {
protected:
    endlessmodeGraphics& hud() { return *named("graphics")->getComponent<endlessmodeGraphics>(); }
    WeaponBehavior& gun() { return *named("pistolMount")->getComponent<WeaponBehavior>(); }
    // What the gun's display writes: its clip and reserve, or the reload under way.
    bool ammoDrawn() {
        const std::string count = std::to_string(gun().bulletsLeft) + " / " + std::to_string(gun().ammo);
        for (const DrawEntry& d : gui(eng()).drawList())
            if (d.text == count || d.text == "RELOAD") return true;
        return false;
    }
    // Registered controls are the ones a finger or a bound key can press.
    std::string pressableControls() {
        std::string out;
        for (const char* c : kRidingControls)
            if (input(eng()).controlRect(c)) out += std::string(c) + " ";
        return out;
    }
    // A tap on a control where it is registered, retained or drawn each pass alike.
    void tapControl(const char* control) {
        const Rect* r = input(eng()).controlRect(control);
        ASSERT_NE(r, nullptr) << control;
        press(7, Vec2{r->x + r->width / 2, r->y + r->height / 2});
        frames(2);
        release(7);
        frames(2);
    }
    void showCard(const std::string& state) {
        if (state == rs::kPause) {
            input(eng()).pressKey("escape");
            frames(1);
            input(eng()).releaseKey("escape");
        } else {
            endlessmodeGraphics::gameMode = state;
            frames(1);
        }
    }
};

TEST_F(ResultCardTest, ACardShowsItsFiguresAtOnceOverNoAmmunitionAndNoRidingControls) {
    struct Card {
        const char* state;
        const char* panel;
    } cards[] = {{rs::kPause, "PausePanel"}, {rs::kGameOver, "OverPanel"}, {rs::kLevelComplete, "CompletePanel"}};
    for (const char* scene :
         {scenes::kEndlessMode, scenes::kKnockout, scenes::kHeavybikeGame, scenes::kHeavybikeGameNew}) {
        for (const Card& card : cards) {
            SCOPED_TRACE(std::string(scene) + " " + card.state);
            load(scene);
            withoutRivals();  // no blow ends the run before its card
            beginRun();
            seconds(2.0f);  // past the first seconds, in which the gun does not reload
            ASSERT_NE(pressableControls(), "") << "the ride shows its controls";
            tapControl(scenes::kGunButton);
            seconds(0.3f);
            ASSERT_TRUE(endless::seat().camOn) << "a gun view is on";
            ASSERT_TRUE(ammoDrawn()) << "the gun view shows the ammunition";

            endless::seat().score = 1234;
            showCard(card.state);
            ASSERT_TRUE(named(card.panel)->activeInHierarchy());
            const std::string figures = named(std::string(card.panel) + "Figures")->getComponent<UiText>()->text;
            EXPECT_NE(figures.find("1234"), std::string::npos) << "first frame: '" << figures << "'";
            EXPECT_FALSE(ammoDrawn());
            EXPECT_FALSE(named("GamePanel")->activeInHierarchy());
            frames(1);
            EXPECT_EQ(pressableControls(), "");
            EXPECT_FALSE(ammoDrawn());

            if (card.state == std::string(rs::kPause)) {
                hud().Resume();
                frames(2);
                EXPECT_TRUE(named("GamePanel")->activeInHierarchy()) << "riding on brings the controls back";
                EXPECT_NE(pressableControls(), "");
            }
        }
    }
}

}  // namespace
}  // namespace kr::test
