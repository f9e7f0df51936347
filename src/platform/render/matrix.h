#pragma once
// 4x4 matrix for the renderer and camera maths: column-major (m[col * 4 + row]), so it
// uploads to GL as is. Points are columns: p' = M * p. Left-handed like the rest of the
// game (y up, z forward); the camera looks down its +z.
#include "platform/math/vec.h"

namespace kr {

struct Mat4 {
    float m[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};

    static Mat4 identity() { return {}; }
    static Mat4 translation(Vec3 t);
    static Mat4 rotation(Quat q);
    static Mat4 scaling(Vec3 s);
    // Translation x rotation x scale: the local-to-parent matrix of a transform.
    static Mat4 trs(Vec3 t, Quat r, Vec3 s);
    // Vertical field of view in degrees; maps view-space z in near..far to clip depth
    // -1..1 with w = z (left-handed: visible points have z > 0).
    static Mat4 perspective(float fovYDegrees, float aspect, float nearClip, float farClip);
    // Inverse of a rigid transform (rotation + translation, no scale): cheap and exact.
    static Mat4 rigidInverse(Vec3 position, Quat rotation);

    float& at(int row, int col) { return m[col * 4 + row]; }
    float at(int row, int col) const { return m[col * 4 + row]; }
    Mat4 operator*(const Mat4& o) const;
    Vec3 transformPoint(Vec3 p) const;      // w = 1, divided by the resulting w
    Vec3 transformDirection(Vec3 d) const;  // w = 0
    // x, y, z, w of M * (p, 1).
    void transform4(Vec3 p, float out[4]) const;
};

}  // namespace kr
