#pragma once
// Triangle meshes: built once (procedurally, from primitives) and shared read-only by
// every renderer that draws them.
//
// Winding: a triangle's front face sees its vertices clockwise (left-handed world, as
// everywhere in the game); the GL renderer sets glFrontFace(GL_CW). Normals are unit
// length; every vertex has a position, normal, uv and colour (white unless painted).
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/math/vec.h"
#include "platform/resources/color.h"

namespace kr {

struct Bounds {
    Vec3 min, max;
    Vec3 center() const { return (min + max) * 0.5f; }
    Vec3 size() const { return max - min; }
};

class Mesh;

// A simpler stand-in drawn for the copies of a mesh that are so far away that one pixel
// spans at least `fromPixelSize` metres there: what it leaves out (a rim, the roundness
// of a wheel) is then well under a pixel, and it costs the vertex stage far less.
struct MeshLod {
    std::shared_ptr<const Mesh> mesh;
    float fromPixelSize = 0;
};

class Mesh {
public:
    std::string name;
    std::vector<Vec3> positions;
    std::vector<Vec3> normals;
    std::vector<Vec2> uvs;
    std::vector<Color> colors;
    std::vector<uint32_t> indices;  // three per triangle
    std::vector<MeshLod> lods;      // by rising fromPixelSize; a part added elsewhere leaves them behind

    size_t vertexCount() const { return positions.size(); }
    size_t triangleCount() const { return indices.size() / 3; }
    Bounds bounds() const;
    // Every attribute per vertex, indices a multiple of 3 and in range.
    bool valid() const;
};

using MeshPtr = std::shared_ptr<const Mesh>;

// Builds meshes out of parts (content code: riders, bikes, cars, scenery from primitives).
class MeshBuilder {
public:
    explicit MeshBuilder(std::string name = "mesh");
    // Appends `part` moved by the transform (translation x rotation x scale), painted
    // with `tint` (multiplied into its vertex colours). Normals follow the rotation and
    // the inverse scale; a mirroring scale flips the winding so faces stay outward.
    MeshBuilder& add(const Mesh& part, Vec3 position = {}, Quat rotation = {}, Vec3 scale = Vec3::one(),
                     Color tint = Color::white());
    MeshBuilder& add(const MeshPtr& part, Vec3 position = {}, Quat rotation = {}, Vec3 scale = Vec3::one(),
                     Color tint = Color::white());
    // One triangle (clockwise seen from the front), flat normal.
    MeshBuilder& triangle(Vec3 a, Vec3 b, Vec3 c, Color color = Color::white());
    // A quad a-b-c-d (clockwise seen from the front), flat normal.
    MeshBuilder& quad(Vec3 a, Vec3 b, Vec3 c, Vec3 d, Color color = Color::white());
    // The stand-in for copies where a pixel spans at least `fromPixelSize` metres.
    MeshBuilder& lod(std::shared_ptr<const Mesh> far, float fromPixelSize);
    Mesh& mesh() { return mesh_; }
    MeshPtr build();  // the builder is empty afterwards

private:
    Mesh mesh_;
};

}  // namespace kr
