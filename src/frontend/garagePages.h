#pragma once
// Shows the garage's retained-UI pages from the garage's flags: the skin page while the
// bike page is active, the mode page, the objective page with each level's lock, the
// briefing of the chosen level, the knockout lock and the knockout's choice of road with
// the line under each road for the class on the stand. bikeSelection keeps the flags;
// this only follows them, so the pages never disagree with what the actions decided.
#include <array>

#include "platform/core/engine.h"

class bikeSelection;
namespace kr {
class UiButton;
}

class garagePages : public kr::Component {
    KR_COMPONENT(garagePages)
public:
    kr::Ref<bikeSelection> garage;
    kr::Ref<kr::GameObject> skinPage, modePage, objectivePage, briefing;
    std::array<kr::Ref<kr::GameObject>, 6> levelLocks;  // cover over level n's button (level 1 has none)
    std::array<kr::Ref<kr::GameObject>, 6> briefings;   // level n's mission text on the briefing
    kr::Ref<kr::GameObject> knockoutLock;
    kr::Ref<kr::GameObject> knockoutPage;
    // The line under road r ([0] desert, [1] city) for the light ([0]) and the heavy ([1]) class.
    std::array<std::array<kr::Ref<kr::GameObject>, 2>, 2> roadNotes;
    kr::Ref<kr::GameObject> toHeavyLabel, toLightLabel;  // the class switch names the other bike
    // Back from the objective or the knockout page, keys and the pad start on the button
    // that opened it, not on the mode page's first.
    kr::Ref<kr::UiButton> objectiveButton, knockoutButton;

    void start() override { follow(); }
    void lateFrameStep() override { follow(); }

private:
    void follow();
    void focusOnReturn(const bikeSelection& g);
    bool objectiveWasOpen = false, knockoutWasOpen = false;
};
