#pragma once
// The parts of the showcase roads behind the menus: road-piece templates (each from its
// own z 0 forward, so pieces laid `length` apart meet end to end), the marker template,
// the garage's background template, and the trigger volume that rides with the menu's
// camera (a kinematic body, so the markers it passes report).
#include <string>

#include "platform/core/engine.h"

namespace kr::scenes::showcase {

// A road-piece template `length` long. `backgroundTriggerAt` > 0 puts a "Trigger3"
// volume that far into the piece (the garage road places a background as it passes).
// `oncoming`: an oncoming rider (menuMove) rides toward the viewer from the far end.
GameObject* roadTemplate(World& w, const std::string& name, float length, int variant, float backgroundTriggerAt,
                         bool oncoming);
GameObject* markerTemplate(World& w);
GameObject* backgroundTemplate(World& w, float length, float groundY);
// The volume, a child of `rider` (the object that carries the camera along the road),
// `localZ` along its road from it.
GameObject* triggerVolume(World& w, GameObject* rider, float localZ);

}  // namespace kr::scenes::showcase
