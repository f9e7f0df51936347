#pragma once
// Small value types shared by the physics components and the physics world.
#include <cstdint>
#include <limits>
#include <vector>

#include "platform/math/vec.h"

namespace kr {

class Collider;
class GameObject;
class Rigidbody;

// How a force call changes a body: Force and Acceleration act over the coming step
// (Acceleration ignores mass); Impulse and VelocityChange change the velocity at once
// (VelocityChange ignores mass).
enum class ForceMode { Force, Acceleration, Impulse, VelocityChange };

// Freeze flags of a rigid body, in world axes. Combine with |.
enum RigidbodyConstraints : uint32_t {
    kFreezeNone = 0,
    kFreezePositionX = 1u << 1,
    kFreezePositionY = 1u << 2,
    kFreezePositionZ = 1u << 3,
    kFreezeRotationX = 1u << 4,
    kFreezeRotationY = 1u << 5,
    kFreezeRotationZ = 1u << 6,
    kFreezePosition = kFreezePositionX | kFreezePositionY | kFreezePositionZ,
    kFreezeRotation = kFreezeRotationX | kFreezeRotationY | kFreezeRotationZ,
    kFreezeAll = kFreezePosition | kFreezeRotation,
};

// Whether a cast reports trigger colliders.
enum class TriggerInteraction { Collide, Ignore };

constexpr int kLayerCount = 32;
constexpr int kIgnoreRaycastLayer = 2;
constexpr uint32_t kAllLayers = 0xffffffffu;
constexpr uint32_t kDefaultRaycastLayers = kAllLayers & ~(1u << kIgnoreRaycastLayer);
constexpr float kInfinity = std::numeric_limits<float>::infinity();

// One point of a contact, seen from the side that receives it: the normal points from
// the other collider towards this one.
struct ContactPoint {
    Vec3 point;
    Vec3 normal;
    float separation = 0;  // negative when the shapes overlap
    Collider* thisCollider = nullptr;
    Collider* otherCollider = nullptr;
};

// What a contact callback receives. The pointers are valid during the callback only;
// keep Ref<> handles to hold on to anything. End events carry no contact points;
// `collider` is null in the rare end whose other collider was freed outside a frame.
struct Collision {
    Collider* collider = nullptr;        // the other side's collider
    GameObject* gameObject = nullptr;    // the other collider's object
    Rigidbody* rigidbody = nullptr;      // the other side's body, null when static
    Collider* thisCollider = nullptr;    // the receiving side's collider
    std::vector<ContactPoint> contacts;  // empty in end events
    Vec3 relativeVelocity;               // other body's velocity minus this body's

    int contactCount() const { return static_cast<int>(contacts.size()); }
};

// A cast hit. The pointers are valid until the world changes (use them at once).
struct RaycastHit {
    Collider* collider = nullptr;
    GameObject* gameObject = nullptr;  // the collider's object
    Rigidbody* rigidbody = nullptr;    // the collider's body, null when static
    Vec3 point;
    Vec3 normal;
    float distance = 0;
};

}  // namespace kr
