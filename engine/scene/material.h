#pragma once

#include <cstdint>

#include "engine/media/picture.h"

namespace engine {

// A material is shared by reference: changing its colours changes every object drawn with it.
// Its kind tells a renderer which of the classes below it is, without a chain of casts.
class Material {
  public:
    enum class Kind : std::uint8_t { Lit, Color, Texture };

    virtual ~Material() = default;
    Kind kind() const { return kind_; }

  protected:
    explicit Material(Kind kind) : kind_(kind) {}

  private:
    Kind kind_;
};

// Lit by the scene's lights: ambient, diffuse, specular with shininess, emissive, and an
// optional picture that tints the ambient and diffuse terms.
class LitMaterial final : public Material {
  public:
    LitMaterial() : Material(Kind::Lit) {}

    std::uint32_t diffuse() const { return diffuse_; }
    std::uint32_t ambient() const { return ambient_; }
    std::uint32_t emissive() const { return emissive_; }
    std::uint32_t specular() const { return specular_; }
    float shininess() const { return shininess_; }
    const Picture* texture() const { return texture_; }

    void setDiffuse(std::uint32_t c) { diffuse_ = c; }
    void setAmbient(std::uint32_t c) { ambient_ = c; }
    void setEmissive(std::uint32_t c) { emissive_ = c; }
    void setSpecular(std::uint32_t c) { specular_ = c; }
    void setShininess(float s) { shininess_ = s; }
    void setTexture(const Picture* picture) { texture_ = picture; }

  private:
    std::uint32_t diffuse_ = 0xFFFFFFFFu;
    std::uint32_t ambient_ = 0xFF202020u;
    std::uint32_t emissive_ = 0x00000000u;
    std::uint32_t specular_ = 0xFF606060u;
    float shininess_ = 30.0f;
    const Picture* texture_ = nullptr;
};

// One flat colour that ignores the lights.
class ColorMaterial final : public Material {
  public:
    explicit ColorMaterial(std::uint32_t color = 0xFFFFFFFFu)
        : Material(Kind::Color), color_(color) {}
    std::uint32_t color() const { return color_; }
    void setColor(std::uint32_t c) { color_ = c; }

  private:
    std::uint32_t color_;
};

// A picture shown as it is, without lighting.
class TextureMaterial final : public Material {
  public:
    explicit TextureMaterial(const Picture* picture = nullptr)
        : Material(Kind::Texture), texture_(picture) {}
    const Picture* texture() const { return texture_; }
    void setTexture(const Picture* picture) { texture_ = picture; }

  private:
    const Picture* texture_;
};

}  // namespace engine
