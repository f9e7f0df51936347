#include "scenes/assets/tall_rider_clips.h"

#include <cstring>

#include "platform/anim/animation.h"
#include "scenes/assets/clip_lengths.h"

namespace kr::scenes::clips {
namespace {

// The light poses face own -z; half a turn about y carries them to +z: the x and z
// angles and offsets change sign, y stays.
Vec3 halfTurn(Vec3 v) { return {-v.x, v.y, -v.z}; }

bool hangsFromBody(const std::string& joint) { return joint == kTallRider.rider || joint == kTallRider.bike; }

}  // namespace

std::vector<ClipPtr> makeTallRiderClips(Quat toBody) {
    std::vector<ClipPtr> out;
    for (const ClipPtr& made : makeRiderClips(tallRiderClips(), kTallRider)) {
        auto clip = makeClip(made->name(), made->length(), made->wrapMode());
        for (const auto& [joint, keys] : made->tracks()) {
            for (const PoseKey& k : keys) {
                Vec3 offset = halfTurn(k.pose.offset);
                if (hangsFromBody(joint)) offset = toBody * offset;
                clip->key(joint, k.time, halfTurn(k.pose.rotation), offset);
            }
        }
        out.push_back(clip);
    }
    return out;
}

void addTallRiderClips(Animation& player, Quat toBody) {
    // The heavy rig has one body frame, so the first call's clips serve every copy.
    static const std::vector<ClipPtr> clips = makeTallRiderClips(toBody);
    for (const ClipPtr& c : clips) player.addClip(c);
}

void addUprightTallRiderClips(Animation& player) {
    static const std::vector<ClipPtr> clips = makeTallRiderClips(Quat::identity());
    for (const ClipPtr& c : clips) player.addClip(c);
}

}  // namespace kr::scenes::clips
