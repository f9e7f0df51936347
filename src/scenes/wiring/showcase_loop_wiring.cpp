#include "scenes/wiring/showcase_loop_wiring.h"

#include "scenes/assets/clip_lengths.h"
#include "world/animate.h"
#include "world/animateHeavy.h"

namespace kr::scenes {
namespace {

// The light rider kicks with "attack", the tall rider on the heavy model with "kick".
template <class Loop>
void clipsOf(Loop& loop, const Ref<GameObject>& model, const char* kick) {
    loop.punch = clips::kPunch;
    loop.kick = kick;
    loop.stunt1 = clips::kStunt1;
    loop.onewheeling = clips::kOneWheeling;
    loop.DriveLeft = clips::kDriveLeft;
    loop.DriveRight = clips::kDriveRight;
    loop.player = model;
}

}  // namespace

void wire(animate& loop, const Ref<GameObject>& model) { clipsOf(loop, model, clips::kAttack); }
void wire(animateHeavy& loop, const Ref<GameObject>& model) { clipsOf(loop, model, clips::kKick); }

}  // namespace kr::scenes
