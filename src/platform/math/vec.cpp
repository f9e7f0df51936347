/*
 * Implements the quaternion maths behind the value types, plus text output for a vector. Rotations
 * are built from an axis and angle, from Euler angles, from a view direction or from two
 * directions, and most of these end in normalized() because the product with a vector assumes unit
 * length. eulerAngles() reverses euler() and depends on its exact multiplication order, so the two
 * must change together. Degenerate input such as a zero direction is caught by small thresholds,
 * mostly with identity as the answer.
 */
#include "platform/math/vec.h"

#include <algorithm>
#include <cstdio>

namespace kr {

std::string toString(Vec3 v) {
    char buf[96];
    std::snprintf(buf, sizeof buf, "(%.2f, %.2f, %.2f)", v.x, v.y, v.z);
    return buf;
}

Quat Quat::angleAxis(float degrees, Vec3 axis) {
    Vec3 n = axis.normalized();
    // A quaternion stores half the angle: 90 degrees about y gives (0, 0.707, 0, 0.707).
    float h = degrees * kDeg2Rad * 0.5f;
    float s = std::sin(h);
    return {n.x * s, n.y * s, n.z * s, std::cos(h)};
}

Quat Quat::euler(float xDeg, float yDeg, float zDeg) {
    // z, then x, then y: q = qy * qx * qz.
    return angleAxis(yDeg, Vec3::up()) * angleAxis(xDeg, Vec3::right()) * angleAxis(zDeg, Vec3::forward());
}

Quat Quat::normalized() const {
    float m = std::sqrt(x * x + y * y + z * z + w * w);
    if (m < 1e-9f) return {};
    return {x / m, y / m, z / m, w / m};
}

Quat Quat::operator*(Quat o) const {
    return {w * o.x + x * o.w + y * o.z - z * o.y, w * o.y - x * o.z + y * o.w + z * o.x,
            w * o.z + x * o.y - y * o.x + z * o.w, w * o.w - x * o.x - y * o.y - z * o.z};
}

Vec3 Quat::operator*(Vec3 v) const {
    Vec3 q{x, y, z};
    // Expanded form of q * v * q^-1, which avoids two full quaternion products. It holds for unit
    // quaternions only.
    Vec3 t = cross(q, v) * 2.0f;
    return v + t * w + cross(q, t);
}

static float wrap360(float deg) {
    float r = std::fmod(deg, 360.0f);
    if (r < 0) r += 360.0f;
    // A tiny negative angle plus 360 can round to exactly 360, which must become 0 to keep the
    // result below 360.
    if (r >= 360.0f) r -= 360.0f;
    return r;
}

Vec3 Quat::eulerAngles() const {
    // Rotation matrix of R = Ry * Rx * Rz; read the angles back from its entries.
    Quat q = normalized();
    float m12 = 2 * (q.y * q.z - q.w * q.x);  // row 1, col 2 = -sin(x)
    // Rounding can push the entry slightly past 1, where asin would return NaN.
    float sx = std::clamp(-m12, -1.0f, 1.0f);
    float ax, ay, az;
    // Away from +-90 degrees cos(x) is positive and cancels inside both atan2 calls. The angles
    // may differ from those put in while meaning the same rotation: euler(100, 0, 0) reads back as
    // (80, 180, 180).
    if (std::fabs(sx) < 0.99999f) {
        ax = std::asin(sx);
        float m02 = 2 * (q.x * q.z + q.w * q.y);
        float m22 = 1 - 2 * (q.x * q.x + q.y * q.y);
        float m10 = 2 * (q.x * q.y + q.w * q.z);
        float m11 = 1 - 2 * (q.x * q.x + q.z * q.z);
        ay = std::atan2(m02, m22);
        az = std::atan2(m10, m11);
    } else {
        // Gimbal lock: put all of the remaining turn into y.
        ax = sx > 0 ? kPi / 2 : -kPi / 2;
        float m00 = 1 - 2 * (q.y * q.y + q.z * q.z);
        float m20 = 2 * (q.x * q.z - q.w * q.y);
        // With z fixed at 0 the first column of the matrix is (cos y, 0, -sin y), so y can still
        // be read from it.
        ay = std::atan2(-m20, m00);
        az = 0;
    }
    return {wrap360(ax * kRad2Deg), wrap360(ay * kRad2Deg), wrap360(az * kRad2Deg)};
}

Quat Quat::lookRotation(Vec3 forward, Vec3 up) {
    Vec3 f = forward.normalized();
    if (f.sqrMagnitude() < 1e-10f) return {};
    Vec3 r = cross(up, f);
    if (r.sqrMagnitude() < 1e-10f) r = cross(Vec3::forward(), f);  // forward parallel to up
    // Reached when forward lies along both up and the z axis, so that neither cross product gives
    // a direction.
    if (r.sqrMagnitude() < 1e-10f) r = Vec3::right();
    r = r.normalized();
    Vec3 u = cross(f, r);
    // Columns r, u, f form the rotation matrix.
    float m00 = r.x, m01 = u.x, m02 = f.x;
    float m10 = r.y, m11 = u.y, m12 = f.y;
    float m20 = r.z, m21 = u.z, m22 = f.z;
    float tr = m00 + m11 + m22;
    Quat q;
    // Each branch divides by s, four times the component it takes from the diagonal, so a large
    // component is picked. For a half turn about y, tr + 1 is 0 and the first form would divide by
    // zero; the m11 branch has s = 4 and yields (0, 1, 0, 0).
    if (tr > 0) {
        float s = std::sqrt(tr + 1.0f) * 2;
        q = {(m21 - m12) / s, (m02 - m20) / s, (m10 - m01) / s, 0.25f * s};
    } else if (m00 > m11 && m00 > m22) {
        float s = std::sqrt(1.0f + m00 - m11 - m22) * 2;
        q = {0.25f * s, (m01 + m10) / s, (m02 + m20) / s, (m21 - m12) / s};
    } else if (m11 > m22) {
        float s = std::sqrt(1.0f + m11 - m00 - m22) * 2;
        q = {(m01 + m10) / s, 0.25f * s, (m12 + m21) / s, (m02 - m20) / s};
    } else {
        float s = std::sqrt(1.0f + m22 - m00 - m11) * 2;
        q = {(m02 + m20) / s, (m12 + m21) / s, 0.25f * s, (m10 - m01) / s};
    }
    return q.normalized();
}

Quat Quat::fromToRotation(Vec3 from, Vec3 to) {
    Vec3 a = from.normalized(), b = to.normalized();
    float d = dot(a, b);
    if (d > 0.999999f) return {};
    if (d < -0.999999f) {
        // For opposite directions the cross product vanishes, and an axis at right angles to a
        // will do; up replaces right when a lies along right.
        Vec3 axis = cross(Vec3::right(), a);
        if (axis.sqrMagnitude() < 1e-6f) axis = cross(Vec3::up(), a);
        return angleAxis(180.0f, axis);
    }
    Vec3 c = cross(a, b);
    // Normalising (sin, 1 + cos) of the full angle gives the half angle without trigonometry: x to
    // y is (0, 0, 1, 1), which is 90 degrees about z.
    return Quat{c.x, c.y, c.z, 1 + d}.normalized();
}

Quat Quat::slerp(Quat a, Quat b, float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    float d = a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w;
    // q and -q are the same rotation; flipping one makes the blend take the shorter way.
    if (d < 0) {
        b = {-b.x, -b.y, -b.z, -b.w};
        d = -d;
    }
    // sin(th) is close to 0 here and would spoil the division below, so a normalised straight
    // blend is used.
    if (d > 0.9995f) {
        return Quat{a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t, a.w + (b.w - a.w) * t}
            .normalized();
    }
    float th = std::acos(d), s = std::sin(th);
    float wa = std::sin((1 - t) * th) / s, wb = std::sin(t * th) / s;
    return {a.x * wa + b.x * wb, a.y * wa + b.y * wb, a.z * wa + b.z * wb, a.w * wa + b.w * wb};
}

float angleBetween(Quat a, Quat b) {
    // atan2 of the relative rotation stays precise near 0, where acos of a dot does not.
    Quat r = a.inverse() * b;
    float v = std::sqrt(r.x * r.x + r.y * r.y + r.z * r.z);
    // fabs treats q and -q alike, which keeps the result within 0..180.
    return 2.0f * std::atan2(v, std::fabs(r.w)) * kRad2Deg;
}

}  // namespace kr
