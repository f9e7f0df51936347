#pragma once
// Wiring of the menu showcase's riders from their rigs: the move loops (menuAnimate,
// heavyBikeNew) with the rider clips, the wheels and the showcase sounds; the racer's
// clips (bike2); the rig that rides the road (menuBike2).
#include "platform/core/engine.h"

class bike2;
class heavyBikeNew;
class menuAnimate;
class menuBike2;

namespace kr::scenes {

struct ShowcaseBikeRig;

void wire(menuAnimate& loop, const ShowcaseBikeRig& bike);
void wire(heavyBikeNew& loop, const ShowcaseBikeRig& bike);
void wire(bike2& racer);
void wire(menuBike2& ride, const ShowcaseBikeRig& racer);

}  // namespace kr::scenes
