/*
 * Connects the garage's two scripts: bikeSelection gets the two showcase bikes, the music object
 * and its sound and picture names, while garagePages gets its pages, locks, notes, buttons and
 * labels from the rig.
 */
#include "scenes/wiring/bikeSelection_wiring.h"

#include "frontend/bikeSelection.h"
#include "frontend/garagePages.h"
#include "scenes/assets/garage_sounds.h"
#include "scenes/assets/garage_textures.h"
#include "scenes/prefabs/garage_panels.h"
#include "scenes/prefabs/garage_stand.h"

namespace kr::scenes {

void wire(bikeSelection& garage, const GarageStandRig& stand, GameObject& music) {
    garage.harleyBike = stand.harleyBike;
    garage.heavyBike = stand.heavyBike;
    // Keeps the address of the caller's object, not a copy of it.
    garage.music = &music;
    garage.btnclickSound = sounds::kGarageClick;
    garage.transparent = textures::kLoadShade;
    garage.emptyProgressBar = textures::kProgressEmpty;
    garage.fullProgressBar = textures::kProgressFull;
}

void wire(garagePages& pages, const GaragePagesRig& rig, bikeSelection& garage) {
    // The link runs one way: the pages point at the garage, and the other overload gives the
    // garage nothing back, so the two may be wired in either order.
    pages.garage = &garage;
    pages.skinPage = rig.skinPage;
    pages.modePage = rig.modePage;
    pages.objectivePage = rig.objectivePage;
    pages.briefing = rig.briefing;
    pages.levelLocks = rig.levelLocks;
    pages.briefings = rig.briefings;
    pages.knockoutLock = rig.knockoutLock;
    pages.knockoutPage = rig.knockoutPage;
    pages.roadNotes = rig.roadNotes;
    pages.objectiveButton = rig.objectiveButton;
    pages.knockoutButton = rig.knockoutButton;
    pages.toHeavyLabel = rig.toHeavyLabel;
    pages.toLightLabel = rig.toLightLabel;
}

}  // namespace kr::scenes
