#pragma once
// What the endless gun shows and sounds like: the muzzle flash, a bullet mark, an
// ejected shell, and the synthesised shot, reload, empty click, draw and bullet hits,
// registered with the audio model under the names below.
#include "platform/render/mesh.h"

namespace kr {
class Audio;
}

namespace kr::scenes::gun {

inline constexpr const char* kShot = "gunShot";
inline constexpr const char* kReload = "gunReload";
inline constexpr const char* kReloadLast = "gunReloadLast";
inline constexpr const char* kEmpty = "gunEmpty";
inline constexpr const char* kReady = "gunReady";
inline constexpr const char* kHits[] = {"bulletHitMetal", "bulletHitDull", "bulletRicochet"};

void registerGunSounds(Audio& audio);

// Three crossed double-sided star quads, 0.3 m across, about the own z axis (the barrel):
// a flash that reads from behind and from the side. Vertex white: the material tints it.
MeshPtr muzzleFlash();
// A scorched disc lying in its own x/z plane (a mark is turned from up to the normal).
MeshPtr bulletMark();
// A brass case along its own x axis.
MeshPtr shellCase();

}  // namespace kr::scenes::gun
