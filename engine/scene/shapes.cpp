#include "engine/scene/shapes.h"

#include <atomic>
#include <cmath>
#include <glm/gtc/constants.hpp>

#include "engine/media/text_mesh.h"

namespace engine {

namespace {

std::uint32_t index(const Mesh& mesh) {
    return static_cast<std::uint32_t>(mesh.vertices.size());
}

// Appends a quad a-b-c-d (in order round its edge) with one normal and the usual 0..1 mapping,
// wound counter-clockwise seen from the side its normal points to.
void addQuad(Mesh& mesh, MeshPart& part, const std::array<Vec3, 4>& corners, Vec3 normal) {
    const std::uint32_t first = index(mesh);
    const Vec2 uvs[4] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    for (int i = 0; i < 4; ++i) mesh.vertices.push_back({corners[i], normal, uvs[i]});
    const bool alongNormal =
        glm::dot(glm::cross(corners[1] - corners[0], corners[2] - corners[0]), normal) > 0.0f;
    const auto order = alongNormal ? std::array<std::uint32_t, 6>{0, 1, 2, 0, 2, 3}
                                   : std::array<std::uint32_t, 6>{0, 2, 1, 0, 3, 2};
    for (std::uint32_t i : order) part.indices.push_back(first + i);
}

// A grid of `across` by `down` cells over the unit square in the x-y plane, facing -z. u runs
// from the left edge (x -0.5) to the right, v from the top edge (y -0.5) down.
Mesh planeGrid(int across, int down) {
    Mesh mesh;
    MeshPart face;
    for (int j = 0; j <= down; ++j) {
        for (int i = 0; i <= across; ++i) {
            const Vec2 uv{static_cast<float>(i) / static_cast<float>(across),
                          static_cast<float>(j) / static_cast<float>(down)};
            mesh.vertices.push_back({Vec3(uv.x - 0.5f, uv.y - 0.5f, 0), {0, 0, -1}, uv});
        }
    }
    for (int j = 0; j < down; ++j) {
        for (int i = 0; i < across; ++i) {
            const auto corner = static_cast<std::uint32_t>(j * (across + 1) + i);
            const auto below = corner + static_cast<std::uint32_t>(across) + 1;
            face.indices.insert(face.indices.end(),
                                {corner, below + 1, corner + 1, corner, below, below + 1});
        }
    }
    mesh.parts.push_back(std::move(face));
    return mesh;
}

}  // namespace

std::uint64_t Shape3D::nextId() {
    static std::atomic<std::uint64_t> last{0};
    return ++last;
}

const Mesh& Shape3D::mesh() const {
    if (!mesh_ || (meshHasNodeSize() && meshSize_ != size())) {
        mesh_ = buildMesh();
        meshSize_ = size();
        ++meshVersion_;
    }
    return *mesh_;
}

void Shape3D::setMaterial(MaterialSlot slot, const Material* material) {
    materials_[static_cast<std::size_t>(slot)] = material;
    changed();
}

void Shape3D::meshChanged() {
    mesh_.reset();
    changed();
}

void StrokeCube::setColor(std::uint32_t argb) {
    if (argb == color_) return;
    color_ = argb;
    changed();
}

ColorProperty StrokeCube::colorProperty(std::string_view path) {
    if (path != "Color") return {};
    return {[this] { return color_; }, [this](std::uint32_t c) { setColor(c); }};
}

Mesh StrokeCube::buildMesh() const {
    Mesh mesh;
    mesh.primitive = Primitive::Lines;
    for (int i = 0; i < 8; ++i) {
        const Vec3 corner{(i & 1) ? 0.5f : -0.5f, (i & 2) ? 0.5f : -0.5f, (i & 4) ? 0.5f : -0.5f};
        mesh.vertices.push_back({corner, Vec3(0.0f), Vec2(0.0f)});
    }
    MeshPart edges;
    // Corners differ by one bit along each edge: join every corner to its neighbour along x, y, z.
    for (std::uint32_t i = 0; i < 8; ++i)
        for (std::uint32_t bit : {1u, 2u, 4u})
            if (!(i & bit)) edges.indices.insert(edges.indices.end(), {i, i | bit});
    mesh.parts.push_back(std::move(edges));
    return mesh;
}

Mesh Plane::buildMesh() const {
    // One quad. Every level lights the tunnel with a directional light along it, which gives
    // its faces the same light all over (none at all, as they lie along the light), so a finer
    // grid only costs a software rasteriser its thin slivers. The back face is lit by the
    // renderer with the normal turned round.
    return planeGrid(1, 1);
}

const Mesh* Plane::meshForLocalLights() const {
    // Fine enough along a long tunnel floor for a point light to show where it shines.
    if (!grid_) grid_ = planeGrid(8, 50);
    return &*grid_;
}

void Sphere::setSubdivisions(int axes, int height) {
    axes_ = std::max(axes, 3);
    height_ = std::max(height, 2);
    meshChanged();
}

Mesh Sphere::buildMesh() const {
    Mesh mesh;
    MeshPart part;
    for (int ring = 0; ring <= height_; ++ring) {
        const float v = static_cast<float>(ring) / static_cast<float>(height_);
        const float polar = v * glm::pi<float>();  // 0 at the top (y -0.5)
        for (int seg = 0; seg <= axes_; ++seg) {
            const float u = static_cast<float>(seg) / static_cast<float>(axes_);
            const float azimuth = u * glm::two_pi<float>();
            const Vec3 n{std::sin(polar) * std::cos(azimuth), -std::cos(polar),
                         std::sin(polar) * std::sin(azimuth)};
            mesh.vertices.push_back({n * 0.5f, n, {u, v}});
        }
    }
    const auto row = static_cast<std::uint32_t>(axes_ + 1);
    for (std::uint32_t ring = 0; ring < static_cast<std::uint32_t>(height_); ++ring)
        for (std::uint32_t seg = 0; seg < static_cast<std::uint32_t>(axes_); ++seg) {
            const std::uint32_t a = ring * row + seg, b = a + 1, c = a + row, d = c + 1;
            part.indices.insert(part.indices.end(), {a, c, b, b, c, d});
        }
    mesh.parts.push_back(std::move(part));
    mesh.closed = true;
    return mesh;
}

void Disk::setSubdivisions(int axes, int cap) {
    axes_ = std::max(axes, 3);
    cap_ = std::max(cap, 1);
    meshChanged();
}

Mesh Disk::buildMesh() const {
    Mesh mesh;
    MeshPart part;
    const Vec3 up{0, -1, 0};  // y points down, so the disc faces upwards
    mesh.vertices.push_back({Vec3(0.0f), up, {0.5f, 0.5f}});
    for (int ring = 1; ring <= cap_; ++ring) {
        const float r = 0.5f * static_cast<float>(ring) / static_cast<float>(cap_);
        for (int seg = 0; seg < axes_; ++seg) {
            const float a =
                glm::two_pi<float>() * static_cast<float>(seg) / static_cast<float>(axes_);
            const Vec3 p{r * std::cos(a), 0.0f, r * std::sin(a)};
            mesh.vertices.push_back({p, up, {p.x + 0.5f, p.z + 0.5f}});
        }
    }
    const auto n = static_cast<std::uint32_t>(axes_);
    auto at = [n](std::uint32_t ring, std::uint32_t seg) { return 1 + (ring - 1) * n + seg % n; };
    for (std::uint32_t seg = 0; seg < n; ++seg)
        part.indices.insert(part.indices.end(), {0, at(1, seg), at(1, seg + 1)});
    for (std::uint32_t ring = 2; ring <= static_cast<std::uint32_t>(cap_); ++ring)
        for (std::uint32_t seg = 0; seg < n; ++seg) {
            const std::uint32_t a = at(ring - 1, seg), b = at(ring - 1, seg + 1), c = at(ring, seg),
                                d = at(ring, seg + 1);
            part.indices.insert(part.indices.end(), {a, c, b, b, c, d});
        }
    mesh.parts.push_back(std::move(part));
    return mesh;
}

Mesh RectangleBox::buildMesh() const {
    Mesh mesh;
    MeshPart front{MaterialSlot::Front, {}}, back{MaterialSlot::Back, {}},
        shaft{MaterialSlot::Shaft, {}};
    const float h = 0.5f;
    addQuad(mesh, front, {Vec3(-h, -h, -h), {h, -h, -h}, {h, h, -h}, {-h, h, -h}}, {0, 0, -1});
    addQuad(mesh, back, {Vec3(h, -h, h), {-h, -h, h}, {-h, h, h}, {h, h, h}}, {0, 0, 1});
    addQuad(mesh, shaft, {Vec3(-h, -h, h), {h, -h, h}, {h, -h, -h}, {-h, -h, -h}}, {0, -1, 0});
    addQuad(mesh, shaft, {Vec3(-h, h, -h), {h, h, -h}, {h, h, h}, {-h, h, h}}, {0, 1, 0});
    addQuad(mesh, shaft, {Vec3(-h, -h, h), {-h, -h, -h}, {-h, h, -h}, {-h, h, h}}, {-1, 0, 0});
    addQuad(mesh, shaft, {Vec3(h, -h, -h), {h, -h, h}, {h, h, h}, {h, h, -h}}, {1, 0, 0});
    mesh.parts = {std::move(front), std::move(back), std::move(shaft)};
    mesh.closed = true;
    return mesh;
}

void Text3D::setText(std::string text) {
    text_ = std::move(text);
    meshChanged();
}

void Text3D::setFont(FontSpec font) {
    font_ = std::move(font);
    meshChanged();
}

void Text3D::setFlatness(float flatness) {
    flatness_ = flatness;
    meshChanged();
}

void Text3D::shareFonts(FontFinder finder) {
    finder_ = std::move(finder);
}

Mesh Text3D::buildMesh() const {
    if (!finder_ || text_.empty()) return buildExtrudedText(text_, font_, size(), flatness_);
    FontFace face(finder_->locate(font_));
    return buildExtrudedText(text_, face, size(), flatness_);
}

}  // namespace engine
