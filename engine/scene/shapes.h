#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "engine/media/font.h"
#include "engine/media/mesh.h"
#include "engine/scene/material.h"
#include "engine/scene/node.h"

namespace engine {

// A node that draws a mesh. Most meshes are built once at unit size and stretched to the node's
// width, height and depth when drawn; text is laid out at the node's size instead.
class Shape3D : public Node {
  public:
    using Node::Node;

    bool drawsGeometry() const override { return true; }
    // Names this shape for as long as the program runs, never reused: what a renderer keys the
    // mesh it uploaded by (the address of a shape freed at one level start may be the next
    // shape's).
    std::uint64_t id() const { return id_; }
    const Mesh& mesh() const;
    std::uint64_t meshVersion() const { return meshVersion_; }
    // True when the mesh already has the node's size and must not be stretched again.
    virtual bool meshHasNodeSize() const { return false; }

    const Material* material(MaterialSlot slot = MaterialSlot::Main) const {
        return materials_[static_cast<std::size_t>(slot)];
    }
    void setMaterial(const Material* material) { setMaterial(MaterialSlot::Main, material); }
    void setMaterial(MaterialSlot slot, const Material* material);

    // Stroke cubes draw lines in a colour instead of a material.
    virtual std::optional<std::uint32_t> lineColor() const { return std::nullopt; }

    // The same surface cut finer, where lighting at the vertices needs vertices near a light
    // that is not directional to show where it shines; null where the usual mesh is enough.
    virtual const Mesh* meshForLocalLights() const { return nullptr; }

  protected:
    virtual Mesh buildMesh() const = 0;
    void meshChanged();

  private:
    static std::uint64_t nextId();
    std::uint64_t id_ = nextId();
    std::array<const Material*, 3> materials_{};
    mutable std::optional<Mesh> mesh_;
    mutable Vec3 meshSize_{0.0f};
    mutable std::uint64_t meshVersion_ = 0;
};

// The twelve edges of its box, drawn as thin lines in its colour at its absolute opacity.
class StrokeCube final : public Shape3D {
  public:
    using Shape3D::Shape3D;
    std::uint32_t color() const { return color_; }
    void setColor(std::uint32_t argb);
    std::optional<std::uint32_t> lineColor() const override { return color_; }
    ColorProperty colorProperty(std::string_view path) override;

  protected:
    Mesh buildMesh() const override;

  private:
    std::uint32_t color_ = 0xFFFFFFFFu;
};

// A rectangle in its own x-y plane, seen from both sides, carrying one copy of its picture.
class Plane final : public Shape3D {
  public:
    using Shape3D::Shape3D;
    const Mesh* meshForLocalLights() const override;

  protected:
    Mesh buildMesh() const override;

  private:
    mutable std::optional<Mesh> grid_;
};

// A latitude-longitude sphere round its y axis.
class Sphere final : public Shape3D {
  public:
    using Shape3D::Shape3D;
    void setSubdivisions(int axes, int height);

  protected:
    Mesh buildMesh() const override;

  private:
    int axes_ = 16;
    int height_ = 12;
};

// A flat round disc in its own x-z plane.
class Disk final : public Shape3D {
  public:
    using Shape3D::Shape3D;
    void setSubdivisions(int axes, int cap);

  protected:
    Mesh buildMesh() const override;

  private:
    int axes_ = 12;
    int cap_ = 1;
};

// A rectangle in the x-y plane extruded over the depth, with front, back and shaft materials:
// a box with square corners, all the game's obstacles need.
class RectangleBox final : public Shape3D {
  public:
    using Shape3D::Shape3D;

  protected:
    Mesh buildMesh() const override;
};

// A one-line text laid out in a font inside the node's box and extruded over its depth.
class Text3D final : public Shape3D {
  public:
    using Shape3D::Shape3D;
    const std::string& text() const { return text_; }
    void setText(std::string text);
    const FontSpec& font() const { return font_; }
    void setFont(FontSpec font);
    void setFlatness(float flatness);
    // Its font is looked up in `finder`'s configuration instead of one loaded for the purpose.
    void shareFonts(FontFinder finder);
    bool meshHasNodeSize() const override { return true; }

  protected:
    Mesh buildMesh() const override;

  private:
    std::string text_;
    FontSpec font_;
    float flatness_ = 1.0f;
    std::optional<FontFinder> finder_;
};

}  // namespace engine
