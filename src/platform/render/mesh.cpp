/*
 * Assembles meshes by appending transformed parts, triangles and quads to one growing set of
 * vertex arrays. Each append notes the current vertex count as its base and offsets its indices by
 * it, so earlier geometry is untouched. build hands the result over as a shared read-only mesh and
 * leaves the builder ready for another.
 */
#include "platform/render/mesh.h"

#include <algorithm>
#include <cmath>

namespace kr {

Bounds Mesh::bounds() const {
    if (positions.empty()) return {};
    // Starts from a real vertex; starting from zero would stretch the box to the origin.
    Bounds b{positions[0], positions[0]};
    for (const Vec3& p : positions) {
        b.min = {std::min(b.min.x, p.x), std::min(b.min.y, p.y), std::min(b.min.z, p.z)};
        b.max = {std::max(b.max.x, p.x), std::max(b.max.y, p.y), std::max(b.max.z, p.z)};
    }
    return b;
}

bool Mesh::valid() const {
    size_t n = positions.size();
    if (normals.size() != n || uvs.size() != n || colors.size() != n) return false;
    if (indices.size() % 3 != 0) return false;
    return std::all_of(indices.begin(), indices.end(), [n](uint32_t i) { return i < n; });
}

MeshBuilder::MeshBuilder(std::string name) { mesh_.name = std::move(name); }

MeshBuilder& MeshBuilder::add(const Mesh& part, Vec3 position, Quat rotation, Vec3 scale, Color tint) {
    auto base = static_cast<uint32_t>(mesh_.positions.size());
    // A zero scale maps to 0 rather than infinity, which drops that axis from the normal.
    auto inv = [](float s) { return s != 0 ? 1.0f / s : 0.0f; };
    Vec3 invScale{inv(scale.x), inv(scale.y), inv(scale.z)};
    size_t n = part.positions.size();
    for (size_t i = 0; i < n; ++i) {
        mesh_.positions.push_back(position + rotation * kr::scale(part.positions[i], scale));
        Vec3 nrm = i < part.normals.size() ? part.normals[i] : Vec3::up();
        // Normals need the inverse scale to stay perpendicular: with scale (2, 1, 1), a normal of
        // (0.707, 0.707, 0) becomes about (0.447, 0.894, 0).
        Vec3 moved = (rotation * kr::scale(nrm, invScale)).normalized();
        // Flattening along the normal's own axis leaves a zero vector, so the merely rotated
        // normal stands in. Missing normals, uvs and colours also get defaults, keeping all arrays
        // the same length.
        mesh_.normals.push_back(moved.sqrMagnitude() > 0 ? moved : (rotation * nrm).normalized());
        mesh_.uvs.push_back(i < part.uvs.size() ? part.uvs[i] : Vec2{});
        mesh_.colors.push_back((i < part.colors.size() ? part.colors[i] : Color::white()) * tint);
    }
    // An odd number of negative axes mirrors the part; two negative ones amount to a rotation and
    // need no flip.
    bool mirrored = scale.x * scale.y * scale.z < 0;
    for (size_t t = 0; t + 2 < part.indices.size(); t += 3) {
        uint32_t a = part.indices[t], b = part.indices[t + 1], c = part.indices[t + 2];
        // Checked before base is added, as an index past the part's end could otherwise land on
        // another part's vertex.
        if (a >= n || b >= n || c >= n) continue;  // a broken part loses that triangle only
        if (mirrored) std::swap(b, c);
        mesh_.indices.insert(mesh_.indices.end(), {base + a, base + b, base + c});
    }
    return *this;
}

MeshBuilder& MeshBuilder::add(const MeshPtr& part, Vec3 position, Quat rotation, Vec3 scale, Color tint) {
    if (part) add(*part, position, rotation, scale, tint);
    return *this;
}

MeshBuilder& MeshBuilder::triangle(Vec3 a, Vec3 b, Vec3 c, Color color) {
    Vec3 n = cross(b - a, c - a).normalized();
    if (n.sqrMagnitude() == 0) return *this;  // degenerate: nothing to draw
    // Vertices are not shared with neighbouring faces, since each face needs its own flat normal.
    auto base = static_cast<uint32_t>(mesh_.positions.size());
    for (Vec3 p : {a, b, c}) {
        mesh_.positions.push_back(p);
        mesh_.normals.push_back(n);
        mesh_.colors.push_back(color);
    }
    mesh_.uvs.insert(mesh_.uvs.end(), {Vec2{0, 0}, Vec2{1, 0}, Vec2{0, 1}});
    mesh_.indices.insert(mesh_.indices.end(), {base, base + 1, base + 2});
    return *this;
}

MeshBuilder& MeshBuilder::quad(Vec3 a, Vec3 b, Vec3 c, Vec3 d, Color color) {
    Vec3 n = cross(b - a, c - a).normalized();
    // When a, b and c lie on one line, the other half, a-c-d, may still have an area and supply
    // the normal.
    if (n.sqrMagnitude() == 0) n = cross(c - a, d - a).normalized();
    if (n.sqrMagnitude() == 0) return *this;
    auto base = static_cast<uint32_t>(mesh_.positions.size());
    for (Vec3 p : {a, b, c, d}) {
        mesh_.positions.push_back(p);
        mesh_.normals.push_back(n);
        mesh_.colors.push_back(color);
    }
    mesh_.uvs.insert(mesh_.uvs.end(), {Vec2{0, 1}, Vec2{1, 1}, Vec2{1, 0}, Vec2{0, 0}});
    // Both triangles share the diagonal a-c and keep the clockwise order.
    mesh_.indices.insert(mesh_.indices.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
    return *this;
}

MeshBuilder& MeshBuilder::lod(std::shared_ptr<const Mesh> far, float fromPixelSize) {
    // Written as a negated comparison so that NaN is refused too.
    if (!far || !(fromPixelSize > 0)) return *this;
    // Inserting before the first larger threshold keeps the list sorted: 0.2 goes between 0.1 and
    // 0.5, and an equal threshold goes after the existing one.
    auto at = std::find_if(mesh_.lods.begin(), mesh_.lods.end(),
                           [&](const MeshLod& l) { return l.fromPixelSize > fromPixelSize; });
    mesh_.lods.insert(at, MeshLod{std::move(far), fromPixelSize});
    return *this;
}

MeshPtr MeshBuilder::build() {
    auto out = std::make_shared<const Mesh>(std::move(mesh_));
    // The name went with the moved mesh, so it is copied back for the next build.
    std::string name = out->name;
    mesh_ = Mesh{};
    mesh_.name = name;
    return out;
}

}  // namespace kr
