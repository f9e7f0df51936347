#pragma once
// Conversions between our math types and Bullet's. Same axes and the same quaternion
// convention on both sides, so these are plain copies.
#include "platform/backend/backend_only.h"

#include <btBulletDynamicsCommon.h>

#include "platform/math/vec.h"

namespace kr::physics_detail {

inline btVector3 toBt(Vec3 v) { return {v.x, v.y, v.z}; }
inline btQuaternion toBt(Quat q) { return {q.x, q.y, q.z, q.w}; }
inline btTransform toBt(Vec3 p, Quat q) { return btTransform(toBt(q), toBt(p)); }
inline Vec3 toKr(const btVector3& v) { return {v.x(), v.y(), v.z()}; }
inline Quat toKr(const btQuaternion& q) { return {q.x(), q.y(), q.z(), q.w()}; }

}  // namespace kr::physics_detail
