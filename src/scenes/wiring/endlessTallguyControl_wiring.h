#pragma once
// Wiring of the heavy endless rider: which part of the heavy bike and of the scene each of
// its references names, which clips and sounds it plays and how its buttons look.
#include "scenes/wiring/endlessmodeControl_wiring.h"

class endlessTallguyControl;

namespace kr::scenes {

// Clip names of the heavy rider beyond the light rider's (clip_lengths.h).
namespace heavyclips {
inline constexpr const char* kKick = "kick";
inline constexpr const char* kStunt2 = "stunt2";
inline constexpr const char* kStunt3 = "stunt3";
}  // namespace heavyclips

// `scene` needs the gun templates (buildGunTemplates with the heavy wrecks).
void wire(endlessTallguyControl& ctl, const PlayerBikeRig& bike, const EndlessRiderScene& scene);

}  // namespace kr::scenes
