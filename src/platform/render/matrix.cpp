/*
 * Builds the transforms that take points from local space through the camera to clip space. The
 * builders start from the identity and overwrite what differs, except perspective, which clears it
 * first. Products apply the right-hand matrix first, so projection * view takes a world point
 * through the view.
 */
#include "platform/render/matrix.h"

#include <cmath>

namespace kr {

Mat4 Mat4::translation(Vec3 t) {
    Mat4 r;
    r.at(0, 3) = t.x;
    r.at(1, 3) = t.y;
    r.at(2, 3) = t.z;
    return r;
}

Mat4 Mat4::rotation(Quat q) {
    Mat4 r;
    // Each column is the image of one axis, which is all a rotation matrix holds.
    Vec3 cols[3] = {q * Vec3::right(), q * Vec3::up(), q * Vec3::forward()};
    for (int c = 0; c < 3; ++c) {
        r.at(0, c) = cols[c].x;
        r.at(1, c) = cols[c].y;
        r.at(2, c) = cols[c].z;
    }
    return r;
}

Mat4 Mat4::scaling(Vec3 s) {
    Mat4 r;
    r.at(0, 0) = s.x;
    r.at(1, 1) = s.y;
    r.at(2, 2) = s.z;
    return r;
}

Mat4 Mat4::trs(Vec3 t, Quat q, Vec3 s) {
    Mat4 r = rotation(q);
    // Scaling the columns equals multiplying by a scale matrix on the right; translation is set
    // afterwards and stays unscaled.
    for (int row = 0; row < 3; ++row) {
        r.at(row, 0) *= s.x;
        r.at(row, 1) *= s.y;
        r.at(row, 2) *= s.z;
    }
    r.at(0, 3) = t.x;
    r.at(1, 3) = t.y;
    r.at(2, 3) = t.z;
    return r;
}

Mat4 Mat4::perspective(float fovYDegrees, float aspect, float n, float f) {
    float fy = 1.0f / std::tan(fovYDegrees * kDeg2Rad * 0.5f);
    Mat4 r;
    // The identity's 1 at (3, 3) has to go, or w would be z + 1 instead of z.
    for (float& v : r.m) v = 0;
    r.at(0, 0) = fy / (aspect > 0 ? aspect : 1.0f);
    r.at(1, 1) = fy;
    // These two terms give -n at z = n and f at z = f; divided by w = z, that is -1 and 1. Near
    // and far must differ.
    r.at(2, 2) = (f + n) / (f - n);
    r.at(2, 3) = -2.0f * f * n / (f - n);
    r.at(3, 2) = 1.0f;
    return r;
}

Mat4 Mat4::rigidInverse(Vec3 position, Quat q) {
    Quat inv = q.inverse();
    Mat4 r = rotation(inv);
    // Undoing p' = q * p + position gives inv * p' - inv * position, hence the rotated, negated
    // position.
    Vec3 t = inv * -position;
    r.at(0, 3) = t.x;
    r.at(1, 3) = t.y;
    r.at(2, 3) = t.z;
    return r;
}

Mat4 Mat4::operator*(const Mat4& o) const {
    Mat4 r;
    for (int row = 0; row < 4; ++row)
        for (int col = 0; col < 4; ++col) {
            float s = 0;
            for (int k = 0; k < 4; ++k) s += at(row, k) * o.at(k, col);
            r.at(row, col) = s;
        }
    return r;
}

void Mat4::transform4(Vec3 p, float out[4]) const {
    for (int row = 0; row < 4; ++row) out[row] = at(row, 0) * p.x + at(row, 1) * p.y + at(row, 2) * p.z + at(row, 3);
}

Vec3 Mat4::transformPoint(Vec3 p) const {
    float o[4];
    transform4(p, o);
    // A point with w = 0 has no finite image; its coordinates are returned undivided.
    float w = o[3] != 0 ? o[3] : 1.0f;
    return {o[0] / w, o[1] / w, o[2] / w};
}

Vec3 Mat4::transformDirection(Vec3 d) const {
    return {at(0, 0) * d.x + at(0, 1) * d.y + at(0, 2) * d.z, at(1, 0) * d.x + at(1, 1) * d.y + at(1, 2) * d.z,
            at(2, 0) * d.x + at(2, 1) * d.y + at(2, 2) * d.z};
}

}  // namespace kr
