#pragma once
// Wiring of the garage: bikeSelection from the showcase stand and the music object, and
// garagePages from the pages it shows and hides.
class bikeSelection;
class garagePages;

namespace kr {
class GameObject;
}

namespace kr::scenes {

struct GarageStandRig;
struct GaragePagesRig;

void wire(bikeSelection& garage, const GarageStandRig& stand, GameObject& music);
void wire(garagePages& pages, const GaragePagesRig& rig, bikeSelection& garage);

}  // namespace kr::scenes
