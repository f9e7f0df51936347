#pragma once
// Value types shared by every layer. Left-handed, y up, z forward; angles in degrees
// at the API surface, radians only inside the maths.
#include <cmath>
#include <string>

namespace kr {

constexpr float kPi = 3.14159265358979323846f;
constexpr float kDeg2Rad = kPi / 180.0f;
constexpr float kRad2Deg = 180.0f / kPi;

struct Vec2 {
    float x = 0, y = 0;
    constexpr Vec2() = default;
    constexpr Vec2(float x_, float y_) : x(x_), y(y_) {}
    constexpr Vec2 operator+(Vec2 o) const { return {x + o.x, y + o.y}; }
    constexpr Vec2 operator-(Vec2 o) const { return {x - o.x, y - o.y}; }
    constexpr Vec2 operator*(float s) const { return {x * s, y * s}; }
    constexpr bool operator==(const Vec2&) const = default;
};

struct Vec3 {
    float x = 0, y = 0, z = 0;
    constexpr Vec3() = default;
    constexpr Vec3(float x_, float y_, float z_) : x(x_), y(y_), z(z_) {}

    constexpr Vec3 operator+(Vec3 o) const { return {x + o.x, y + o.y, z + o.z}; }
    constexpr Vec3 operator-(Vec3 o) const { return {x - o.x, y - o.y, z - o.z}; }
    constexpr Vec3 operator-() const { return {-x, -y, -z}; }
    constexpr Vec3 operator*(float s) const { return {x * s, y * s, z * s}; }
    constexpr Vec3 operator/(float s) const { return {x / s, y / s, z / s}; }
    Vec3& operator+=(Vec3 o) {
        x += o.x;
        y += o.y;
        z += o.z;
        return *this;
    }
    Vec3& operator-=(Vec3 o) {
        x -= o.x;
        y -= o.y;
        z -= o.z;
        return *this;
    }
    Vec3& operator*=(float s) {
        x *= s;
        y *= s;
        z *= s;
        return *this;
    }

    float sqrMagnitude() const { return x * x + y * y + z * z; }
    float magnitude() const { return std::sqrt(sqrMagnitude()); }
    Vec3 normalized() const {
        float m = magnitude();
        return m > 1e-5f ? *this / m : Vec3{};
    }
    // Approximate equality, as the game's rules expect: difference shorter than 1e-5.
    bool operator==(const Vec3& o) const { return (*this - o).sqrMagnitude() < 1e-10f; }
    bool operator!=(const Vec3& o) const { return !(*this == o); }
    // Exact component-wise comparison, for tests of determinism.
    bool bitEqual(const Vec3& o) const { return x == o.x && y == o.y && z == o.z; }

    static constexpr Vec3 zero() { return {0, 0, 0}; }
    static constexpr Vec3 one() { return {1, 1, 1}; }
    static constexpr Vec3 up() { return {0, 1, 0}; }
    static constexpr Vec3 down() { return {0, -1, 0}; }
    static constexpr Vec3 forward() { return {0, 0, 1}; }
    static constexpr Vec3 back() { return {0, 0, -1}; }
    static constexpr Vec3 right() { return {1, 0, 0}; }
    static constexpr Vec3 left() { return {-1, 0, 0}; }
};

inline constexpr Vec3 operator*(float s, Vec3 v) { return v * s; }
inline float dot(Vec3 a, Vec3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
inline Vec3 cross(Vec3 a, Vec3 b) { return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x}; }
inline Vec3 scale(Vec3 a, Vec3 b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }
// Sizes under a mirroring (negative) scale: only the magnitudes count.
inline Vec3 absScale(Vec3 s) { return {std::fabs(s.x), std::fabs(s.y), std::fabs(s.z)}; }
inline float distance(Vec3 a, Vec3 b) { return (a - b).magnitude(); }
std::string toString(Vec3 v);

// Unit quaternion; rotation of a vector v is q * v * q^-1.
struct Quat {
    float x = 0, y = 0, z = 0, w = 1;
    constexpr Quat() = default;
    constexpr Quat(float x_, float y_, float z_, float w_) : x(x_), y(y_), z(z_), w(w_) {}

    static constexpr Quat identity() { return {}; }
    static Quat angleAxis(float degrees, Vec3 axis);
    // Euler angles in degrees, applied z first, then x, then y (about fixed world axes).
    static Quat euler(float xDeg, float yDeg, float zDeg);
    static Quat euler(Vec3 deg) { return euler(deg.x, deg.y, deg.z); }
    static Quat lookRotation(Vec3 forward, Vec3 up = Vec3::up());
    static Quat fromToRotation(Vec3 from, Vec3 to);
    static Quat slerp(Quat a, Quat b, float t);

    // Euler angles in degrees, each in 0..360.
    Vec3 eulerAngles() const;
    Quat inverse() const { return {-x, -y, -z, w}; }
    Quat normalized() const;
    Quat operator*(Quat o) const;
    Vec3 operator*(Vec3 v) const;
    bool bitEqual(const Quat& o) const { return x == o.x && y == o.y && z == o.z && w == o.w; }
};

float angleBetween(Quat a, Quat b);  // degrees

}  // namespace kr
