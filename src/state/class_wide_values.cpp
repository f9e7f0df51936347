/*
 * Walks a fixed table of functions, one for each class that owns shared run values, and calls
 * every one so that the class gets registered. Naming a class in the table is also what makes the
 * linker keep its object file. The table is kept by hand: a new owner needs both its header above
 * and an entry below.
 */
#include "state/class_wide_values.h"

#include "displays/Common.h"
#include "displays/MissionSet.h"
#include "displays/graphicsStyle.h"
#include "displays/handleArrow.h"
#include "displays/hideit.h"
#include "displays/statsDisplay.h"
#include "displays/styleGui.h"
#include "endless/controls.h"
#include "endless/endlessTallguyControl.h"
#include "endless/endlessmodeControl.h"
#include "endless/endlessmodeGraphics.h"
#include "endless/playerCrashMove.h"
#include "endless/trackEndless.h"
#include "frontend/LanguageManager.h"
#include "frontend/MainMenuScript.h"
#include "frontend/bikeSelection.h"
#include "frontend/menuBike2.h"
#include "race/PlayerControl.h"
#include "race/attacked.h"
#include "race/boostControl.h"
#include "race/booster.h"
#include "race/boostercollision.h"
#include "race/newEnvPlayercontrol.h"
#include "race/opponentControl.h"
#include "race/opponentControls.h"
#include "race/opponentMovement.h"
#include "race/playerHealthPick.h"
#include "race/score.h"
#include "race/scoreOnAttack.h"
#include "race/tallguyControls.h"
#include "race/tallguyboost.h"
#include "world/MotorCamera.h"
#include "world/TrafficManager.h"
#include "world/animate.h"
#include "world/animateHeavy.h"
#include "world/camFollow.h"
#include "world/trackInstantiation.h"
#include "world/tracks.h"

namespace kr::state {

// Takes no arguments and reports nothing back. An owner left out causes no error here; if nothing
// else refers to that class, the global reset would simply pass over its values, and one run's
// state could leak into the next. The table holds function addresses rather than ClassInfo
// objects, so building it registers nothing by itself.
void registerClassWideValues() {
    // Every owner of shared run values; asking for the class table registers it.
    static const ::kr::ClassInfo& (*const owners[])() = {
        &PlayerControl::staticClassInfo,
        &opponentControls::staticClassInfo,
        &opponentControl::staticClassInfo,
        &opponentMovement::staticClassInfo,
        &attacked::staticClassInfo,
        &scoreOnAttack::staticClassInfo,
        &score::staticClassInfo,
        &boostControl::staticClassInfo,
        &booster::staticClassInfo,
        &boostercollision::staticClassInfo,
        &playerHealthPick::staticClassInfo,
        &tallguyControls::staticClassInfo,
        &newEnvPlayercontrol::staticClassInfo,
        &tallguyboost::staticClassInfo,
        &graphicsStyle::staticClassInfo,
        &styleGui::staticClassInfo,
        &MissionSet::staticClassInfo,
        &controls::staticClassInfo,
        &playerCrashMove::staticClassInfo,
        &endlessmodeGraphics::staticClassInfo,
        &endlessTallguyControl::staticClassInfo,
        &camFollow::staticClassInfo,
        &MotorCamera::staticClassInfo,
        &animate::staticClassInfo,
        &animateHeavy::staticClassInfo,
        &TrafficManager::staticClassInfo,
        &trackInstantiation::staticClassInfo,
        &tracks::staticClassInfo,
        &bikeSelection::staticClassInfo,
        &MainMenuScript::staticClassInfo,
        &LanguageManager::staticClassInfo,
        &menuBike2::staticClassInfo,
        &endlessmodeControl::staticClassInfo,
        &trackEndless::staticClassInfo,
        &handleArrow::staticClassInfo,
        &Common::staticClassInfo,
        &hideit::staticClassInfo,
        &statsDisplay::staticClassInfo,
    };
    // The returned ClassInfo is dropped on purpose, since the call is wanted for its side effect.
    // Removing this loop as apparently idle code would leave the table unused and the registration
    // undone.
    for (auto* info : owners) info();
}

}  // namespace kr::state
