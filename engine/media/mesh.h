#pragma once

#include <cstdint>
#include <vector>

#include "engine/math/math.h"

namespace engine {

struct Vertex {
    Vec3 position;
    Vec3 normal;
    Vec2 uv;
};

enum class Primitive : std::uint8_t { Triangles, Lines };

// Which of a shape's materials a part of its mesh is drawn with. Extruded shapes have three
// (front face, back face, the band between them); every other shape has only Main.
enum class MaterialSlot : std::uint8_t { Main = 0, Front = 0, Back = 1, Shaft = 2 };

struct MeshPart {
    MaterialSlot slot = MaterialSlot::Main;
    std::vector<std::uint32_t> indices;
};

// Geometry on the CPU side, in the shape's own frame (x right, y down, z away from the viewer).
// The renderer uploads it once per version and keeps the GPU copy.
//
// A closed mesh is the surface of a solid, every triangle wound counter-clockwise seen from
// outside (the cross product of its first two edges points out), so a renderer may cull the
// faces turned away from the eye.
struct Mesh {
    Primitive primitive = Primitive::Triangles;
    bool closed = false;
    std::vector<Vertex> vertices;
    std::vector<MeshPart> parts;
};

}  // namespace engine
