/*
 * Builds the primitive meshes by appending vertices, then triangles that index them. The box, quad
 * and wedge are put together from flat rectangles, the sphere and capsule share one grid builder
 * fed with rows of polar angles, and the cylinder and plane lay out their own vertices. Triangles
 * all pass through one helper that reads positions and normals already in the mesh, so vertices
 * must be added first. That helper also settles the winding, which lets callers list corners in
 * either order.
 */
#include "platform/render/primitives.h"

#include <algorithm>
#include <cmath>

namespace kr::primitives {
namespace {

// Appends to the four arrays together, so they stay equally long and the returned index is good
// for all of them. The normal may come in at any non-zero length.
uint32_t vertex(Mesh& m, Vec3 p, Vec3 n, Vec2 uv) {
    m.positions.push_back(p);
    m.normals.push_back(n.normalized());
    m.uvs.push_back(uv);
    m.colors.push_back(Color::white());
    return static_cast<uint32_t>(m.positions.size() - 1);
}

// Adds a triangle wound clockwise as seen from the side its vertex normals face, and
// skips degenerate ones (the poles of a sphere grid).
void triangle(Mesh& m, uint32_t a, uint32_t b, uint32_t c) {
    // The length of this cross product is twice the triangle's area, and its direction tells which
    // way the corners wind.
    Vec3 face = cross(m.positions[b] - m.positions[a], m.positions[c] - m.positions[a]);
    // A tolerance rather than zero, because sin(pi) in floats is not exactly 0 and the corners at
    // a pole may differ by rounding. The limit drops areas below about 5e-7.
    if (face.sqrMagnitude() < 1e-12f) return;
    Vec3 out = m.normals[a] + m.normals[b] + m.normals[c];
    // Only the sign matters, so the normals are summed without averaging. Swapping two corners
    // reverses the winding.
    if (dot(face, out) < 0) std::swap(b, c);
    m.indices.insert(m.indices.end(), {a, b, c});
}

// A flat rectangle centred at c with normal n; `u` is its up direction in the face.
void face(Mesh& m, Vec3 c, Vec3 n, Vec3 u, float halfW, float halfH) {
    // n and u must be unit length and perpendicular, or the rectangle shrinks. For n = (0, 0, -1)
    // and u = (0, 1, 0) this gives (1, 0, 0).
    Vec3 r = cross(n, u);
    // Each rectangle gets four vertices of its own, so neighbouring faces keep separate normals
    // and the edge between them stays sharp.
    uint32_t tl = vertex(m, c - r * halfW + u * halfH, n, {0, 1});
    uint32_t tr = vertex(m, c + r * halfW + u * halfH, n, {1, 1});
    uint32_t br = vertex(m, c + r * halfW - u * halfH, n, {1, 0});
    uint32_t bl = vertex(m, c - r * halfW - u * halfH, n, {0, 0});
    triangle(m, tl, tr, br);
    triangle(m, tl, br, bl);
}

// Latitude rows of a round body: (polar angle, vertical offset of the row).
Mesh roundBody(const std::string& name, int segments, const std::vector<std::pair<float, float>>& rows) {
    // Needs at least two rows, since v divides by rows.size() - 1.
    Mesh m;
    m.name = name;
    int cols = segments + 1;  // the seam column is doubled for the uvs
    for (size_t i = 0; i < rows.size(); ++i) {
        auto [theta, yoff] = rows[i];
        for (int j = 0; j < cols; ++j) {
            float phi = 2.0f * kPi * static_cast<float>(j) / static_cast<float>(segments);
            // Already unit length: theta 0 points to +y and theta pi to -y.
            Vec3 n{std::sin(theta) * std::cos(phi), std::cos(theta), std::sin(theta) * std::sin(phi)};
            float v = 1.0f - static_cast<float>(i) / static_cast<float>(rows.size() - 1);
            // The offset moves the position but not the normal, so a shifted cap keeps its round
            // shading.
            vertex(m, n * 0.5f + Vec3{0, yoff, 0}, n, {static_cast<float>(j) / static_cast<float>(segments), v});
        }
    }
    for (size_t i = 0; i + 1 < rows.size(); ++i)
        for (int j = 0; j < segments; ++j) {
            // a and b are neighbours in row i, c and d lie below them in row i + 1. With 16
            // segments a row has 17 vertices, so i = 1, j = 0 gives 17, 18, 34 and 35.
            auto a = static_cast<uint32_t>(i * cols + j), b = a + 1;
            auto c = static_cast<uint32_t>((i + 1) * cols + j), d = c + 1;
            triangle(m, a, b, d);
            triangle(m, a, d, c);
        }
    return m;
}

}  // namespace

Mesh cube() {
    Mesh m;
    m.name = "cube";
    const Vec3 up = Vec3::up(), fw = Vec3::forward();
    face(m, {0, 0, -0.5f}, Vec3::back(), up, 0.5f, 0.5f);
    face(m, {0, 0, 0.5f}, Vec3::forward(), up, 0.5f, 0.5f);
    face(m, {-0.5f, 0, 0}, Vec3::left(), up, 0.5f, 0.5f);
    face(m, {0.5f, 0, 0}, Vec3::right(), up, 0.5f, 0.5f);
    // Top and bottom take forward as their up direction: Vec3::up() is parallel to their normals,
    // and the cross product in face() would be zero.
    face(m, {0, 0.5f, 0}, Vec3::up(), fw, 0.5f, 0.5f);
    face(m, {0, -0.5f, 0}, Vec3::down(), fw, 0.5f, 0.5f);
    return m;
}

Mesh sphere(int segments, int rings) {
    segments = std::max(segments, 4);
    rings = std::max(rings, 3);
    std::vector<std::pair<float, float>> rows;
    // Both ends are included, so 10 rings make 11 rows from pole to pole.
    for (int i = 0; i <= rings; ++i) rows.push_back({kPi * static_cast<float>(i) / static_cast<float>(rings), 0.0f});
    return roundBody("sphere", segments, rows);
}

Mesh capsule(int segments, int rings) {
    segments = std::max(segments, 4);
    rings = std::max(rings, 4);
    // An even count puts a row exactly on the equator, where the two caps are split; 5 becomes 6.
    if (rings % 2) ++rings;
    std::vector<std::pair<float, float>> rows;
    // Upper cap down to the equator, then the same equator half a unit lower, then the
    // lower cap: the band between the two equators is the straight part.
    for (int i = 0; i <= rings / 2; ++i)
        rows.push_back({kPi * static_cast<float>(i) / static_cast<float>(rings), 0.5f});
    // Starts at the equator again, so 8 rings give 5 + 5 = 10 rows, with the equator at y = 0.5
    // and at y = -0.5.
    for (int i = rings / 2; i <= rings; ++i)
        rows.push_back({kPi * static_cast<float>(i) / static_cast<float>(rings), -0.5f});
    Mesh m = roundBody("capsule", segments, rows);
    return m;
}

Mesh cylinder(int segments) {
    segments = std::max(segments, 3);
    Mesh m;
    m.name = "cylinder";
    for (int j = 0; j <= segments; ++j) {
        float phi = 2.0f * kPi * static_cast<float>(j) / static_cast<float>(segments);
        Vec3 n{std::cos(phi), 0, std::sin(phi)};
        float u = static_cast<float>(j) / static_cast<float>(segments);
        vertex(m, n * 0.5f + Vec3{0, 1, 0}, n, {u, 1});
        vertex(m, n * 0.5f + Vec3{0, -1, 0}, n, {u, 0});
    }
    for (int j = 0; j < segments; ++j) {
        // Side vertices come in pairs, top at 2j and bottom at 2j + 1, so a + 2 and a + 3 are the
        // next column.
        auto a = static_cast<uint32_t>(2 * j);
        triangle(m, a, a + 2, a + 3);
        triangle(m, a, a + 3, a + 1);
    }
    // The caps repeat the rim positions because their normals point along y, not outwards.
    for (float side : {1.0f, -1.0f}) {
        Vec3 n{0, side, 0};
        uint32_t centre = vertex(m, {0, side, 0}, n, {0.5f, 0.5f});
        auto first = static_cast<uint32_t>(m.positions.size());
        for (int j = 0; j <= segments; ++j) {
            float phi = 2.0f * kPi * static_cast<float>(j) / static_cast<float>(segments);
            float x = std::cos(phi), z = std::sin(phi);
            vertex(m, {0.5f * x, side, 0.5f * z}, n, {0.5f + 0.5f * x, 0.5f + 0.5f * z});
        }
        // The same corner order serves both caps; triangle() turns the one that would face
        // inwards.
        for (int j = 0; j < segments; ++j) triangle(m, centre, first + j, first + j + 1);
    }
    return m;
}

Mesh plane(int divisions) {
    divisions = std::max(divisions, 1);
    Mesh m;
    m.name = "plane";
    int cols = divisions + 1;
    for (int i = 0; i <= divisions; ++i)
        for (int j = 0; j <= divisions; ++j) {
            float u = static_cast<float>(j) / static_cast<float>(divisions);
            float v = static_cast<float>(i) / static_cast<float>(divisions);
            // Maps 0..1 to -5..5, so 10 divisions give cells one unit wide and 121 vertices.
            vertex(m, {10.0f * u - 5.0f, 0, 10.0f * v - 5.0f}, Vec3::up(), {u, v});
        }
    for (int i = 0; i < divisions; ++i)
        for (int j = 0; j < divisions; ++j) {
            auto a = static_cast<uint32_t>(i * cols + j), b = a + 1;
            auto c = static_cast<uint32_t>((i + 1) * cols + j), d = c + 1;
            triangle(m, a, b, d);
            triangle(m, a, d, c);
        }
    return m;
}

Mesh quad() {
    Mesh m;
    m.name = "quad";
    face(m, {}, Vec3::back(), Vec3::up(), 0.5f, 0.5f);
    return m;
}

Mesh wedge() {
    Mesh m;
    m.name = "wedge";
    const float h = 0.5f;
    face(m, {0, -h, 0}, Vec3::down(), Vec3::forward(), h, h);  // bottom
    face(m, {0, 0, h}, Vec3::forward(), Vec3::up(), h, h);     // back wall
    // The slope: from the front bottom edge up to the back top edge.
    Vec3 slopeN = Vec3{0, 1, -1}.normalized();
    Vec3 slopeUp = Vec3{0, 1, 1}.normalized();
    // The slope is sqrt(2) long, from (y, z) = (-0.5, -0.5) to (0.5, 0.5), hence a half-height of
    // about 0.707.
    face(m, {0, 0, 0}, slopeN, slopeUp, h, h * std::sqrt(2.0f));
    for (float side : {-1.0f, 1.0f}) {
        Vec3 n{side, 0, 0};
        uint32_t a = vertex(m, {side * h, -h, -h}, n, {0, 0});
        uint32_t b = vertex(m, {side * h, -h, h}, n, {1, 0});
        uint32_t c = vertex(m, {side * h, h, h}, n, {1, 1});
        triangle(m, a, b, c);
    }
    return m;
}

}  // namespace kr::primitives
