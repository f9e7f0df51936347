#include "platform/render/mesh_corners.h"

#include <bit>
#include <cstring>

namespace kr {
namespace {

bool sameBits(const float* a, const float* b, size_t n) { return std::memcmp(a, b, n * sizeof(float)) == 0; }

// One normal and one colour, compared bit for bit: corners of one face are built alike.
bool sameFace(const Mesh& m, uint32_t a, uint32_t b) {
    return sameBits(&m.normals[a].x, &m.normals[b].x, 3) && sameBits(&m.colors[a].r, &m.colors[b].r, 4);
}

bool samePlace(const Mesh& m, uint32_t a, uint32_t b) { return sameBits(&m.positions[a].x, &m.positions[b].x, 3); }

uint64_t placeHash(const Vec3& p) {
    uint64_t h = std::bit_cast<uint32_t>(p.x) * 0x9e3779b97f4a7c15ull;
    h ^= std::bit_cast<uint32_t>(p.y) * 0xc2b2ae3d27d4eb4full + (h >> 29);
    h ^= std::bit_cast<uint32_t>(p.z) * 0x165667b19e3779f9ull + (h >> 31);
    return h ^ (h >> 32);
}

constexpr uint32_t kNone = 0xffffffffu;

// The new vertices at each place: an open-addressed table of places, each the head of a
// list through `next` (meshes are uploaded while a scene starts, so no map per vertex).
class Places {
public:
    Places(const Mesh& mesh, size_t vertices) : mesh_(mesh) {
        size_t size = 16;
        while (size < vertices * 2) size *= 2;
        slots_.assign(size, kNone);
    }
    // The first new vertex at the place of source vertex `v` (kNone if none yet), and
    // the slot that holds that place.
    uint32_t* head(uint32_t v, const std::vector<uint32_t>& order) {
        size_t mask = slots_.size() - 1;
        for (size_t i = placeHash(mesh_.positions[v]) & mask;; i = (i + 1) & mask) {
            uint32_t& s = slots_[i];
            if (s == kNone || samePlace(mesh_, order[s], v)) return &s;
        }
    }

private:
    const Mesh& mesh_;
    std::vector<uint32_t> slots_;
};

}  // namespace

bool shareCorners(const Mesh& mesh, const std::vector<uint32_t>& triangles, SharedCorners* out) {
    const size_t n = mesh.vertexCount();
    if (triangles.size() % 3 != 0 || mesh.normals.size() != n || mesh.colors.size() != n) return false;
    for (size_t t = 0; t < triangles.size(); t += 3) {
        uint32_t a = triangles[t], b = triangles[t + 1], c = triangles[t + 2];
        if (a >= n || b >= n || c >= n || !sameFace(mesh, a, b) || !sameFace(mesh, a, c)) return false;
    }
    std::vector<uint32_t>& order = out->vertexOrder;
    std::vector<uint32_t>& idx = out->indices;
    order.clear();
    idx.clear();
    idx.reserve(triangles.size());
    std::vector<uint32_t> next;  // the next new vertex at the same place
    Places places(mesh, n);
    // Every corner of a faceted triangle carries that triangle's face, so a new vertex is
    // one of the mesh's own corners.
    auto add = [&](uint32_t* head, uint32_t v) {
        auto id = static_cast<uint32_t>(order.size());
        order.push_back(v);
        next.push_back(*head);
        *head = id;
        return id;
    };
    auto withFace = [&](uint32_t* head, uint32_t face) {
        for (uint32_t k = *head; k != kNone; k = next[k])
            if (sameFace(mesh, order[k], face)) return k;
        return kNone;
    };
    // First each triangle's face vertex: one its face already has at a corner, else a
    // corner where no face has one yet, else a second vertex at its last corner. Faces
    // claim places before any other vertex is made, so most find a place of their own.
    std::vector<uint8_t> lastCorner(triangles.size() / 3);
    std::vector<uint32_t> faceVertex(triangles.size() / 3);
    for (size_t t = 0; t < triangles.size(); t += 3) {
        const uint32_t* corner = &triangles[t];
        // Looked up afresh each time: two places may share a probe slot until one of them
        // has a vertex.
        auto head = [&](int j) { return places.head(corner[j], order); };
        int last = -1;
        uint32_t v = kNone;
        for (int j : {2, 0, 1})
            if ((v = withFace(head(j), corner[j])) != kNone) {
                last = j;
                break;
            }
        for (int j : {2, 0, 1})
            if (last < 0 && *head(j) == kNone) last = j, v = add(head(j), corner[j]);
        if (last < 0) last = 2, v = add(head(2), corner[2]);
        lastCorner[t / 3] = static_cast<uint8_t>(last);
        faceVertex[t / 3] = v;
    }
    // Then the other two corners: whatever vertex is there (its face does not show here).
    for (size_t t = 0; t < triangles.size(); t += 3) {
        const uint32_t* corner = &triangles[t];
        const int last = lastCorner[t / 3];
        uint32_t v[3];
        for (int j = 0; j < 3; ++j) {
            if (j == last) {
                v[j] = faceVertex[t / 3];
                continue;
            }
            uint32_t* h = places.head(corner[j], order);
            v[j] = *h != kNone ? *h : add(h, corner[j]);
        }
        // Rotated, not reflected: the winding stays.
        idx.insert(idx.end(), {v[(last + 1) % 3], v[(last + 2) % 3], v[last]});
    }
    return true;
}

}  // namespace kr
