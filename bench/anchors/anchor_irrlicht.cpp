// anchor-irrlicht: the game's tunnel as level 10 starts, drawn by Irrlicht 1.8 through its
// OpenGL driver in a 640 x 360 window. The same nodes, sizes, materials, light, camera and
// pictures as the game's scene, in Irrlicht's ordinary way (fixed-function lighting at the
// vertices, its own scene graph, culling and sorting), so that the game's frame costs can be
// read against those of a well-known engine drawing the same picture.
#include <GL/gl.h>
#include <irrlicht.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <stdexcept>
#include <string>
#include <vector>

#include "bench/anchors/level.h"
#include "bench/anchors/modes.h"
#include "bench/anchors/x11_wait.h"
#include "harness/measures.h"
#include "levels/couleurs.h"

using namespace irr;

namespace {

constexpr const char* kName = "anchor-irrlicht";

// The game's named colours are alpha-RGB, as Irrlicht's SColor takes them.
using namespace couleurs;
constexpr u32 kGrey20 = 0xFF202020;  // the ball's diffuse colour
constexpr u32 kGrey60 = 0xFF606060;  // the specular colour of the game's lit materials

// The planes as 8 x 50 grids, as the game drew them before it drew one quad per plane: the
// reference stays what a stock engine does with such a tunnel.
constexpr u32 kPlaneAcross = 8;
constexpr u32 kPlaneAlong = 50;

// The game's frame has y pointing down, Irrlicht's up; x and z are the same.
core::vector3df at(float x, float y, float z) {
    return {x, -y, z};
}

// Each bonus cube in its kind's colour, as the game's models have them.
u32 bonusColour(anchor::BonusKind kind) {
    switch (kind) {
        case anchor::BonusKind::Enlarge:
            return claLimegreen;
        case anchor::BonusKind::Shrink:
            return claRed;
        default:
            return claDeepskyblue;
    }
}
constexpr float kBonusSize = 0.2f;

// Irrlicht's log goes to standard output, which carries the figures: send it to standard error.
class LogToStandardError final : public IEventReceiver {
  public:
    bool OnEvent(const SEvent& event) override {
        if (event.EventType != EET_LOG_TEXT_EVENT) return false;
        std::fprintf(stderr, "%s: %s\n", kName, event.LogEvent.Text);
        return true;
    }
};

// The twelve edges of a box in one colour, one draw of 12 lines, as the game's stroke cubes.
// Irrlicht 1.8's mesh buffers only hold triangles, hence a node of its own.
class WireBox final : public scene::ISceneNode {
  public:
    WireBox(scene::ISceneNode* parent, scene::ISceneManager* manager, core::vector3df position,
            core::vector3df size, u32 colour)
        : ISceneNode(parent, manager, -1, position) {
        const core::vector3df half = size * 0.5f;
        for (u16 i = 0; i < 8; ++i) {
            const core::vector3df corner((i & 1) ? half.X : -half.X, (i & 2) ? half.Y : -half.Y,
                                         (i & 4) ? half.Z : -half.Z);
            vertices_[i] = video::S3DVertex(corner, core::vector3df(0, 0, 0), video::SColor(colour),
                                            core::vector2df(0, 0));
        }
        // Corners differ by one bit along each edge: join each to its neighbour on x, y and z.
        u32 n = 0;
        for (u16 i = 0; i < 8; ++i)
            for (u16 bit : {1, 2, 4})
                if (!(i & bit)) {
                    indices_[n++] = i;
                    indices_[n++] = static_cast<u16>(i | bit);
                }
        box_ = core::aabbox3df(-half, half);
        material_.Lighting = false;
    }

    void OnRegisterSceneNode() override {
        if (IsVisible) SceneManager->registerNodeForRendering(this);
        ISceneNode::OnRegisterSceneNode();
    }

    void render() override {
        video::IVideoDriver* driver = SceneManager->getVideoDriver();
        driver->setMaterial(material_);
        driver->setTransform(video::ETS_WORLD, AbsoluteTransformation);
        driver->drawVertexPrimitiveList(vertices_, 8, indices_, 12, video::EVT_STANDARD,
                                        scene::EPT_LINES, video::EIT_16BIT);
    }

    const core::aabbox3df& getBoundingBox() const override { return box_; }
    u32 getMaterialCount() const override { return 1; }
    video::SMaterial& getMaterial(u32) override { return material_; }

  private:
    video::S3DVertex vertices_[8];
    u16 indices_[24] = {};
    core::aabbox3df box_;
    video::SMaterial material_;
};

// Every filled surface is pushed back a hair, as the game does, so that the wire edges lying
// on the tunnel's corners and on the blocks win the depth test instead of flickering.
void behindLines(video::SMaterial& material) {
    material.PolygonOffsetFactor = 1;
    material.PolygonOffsetDirection = video::EPO_BACK;
}

// Lit at the vertices by Irrlicht's fixed-function lighting. The diffuse colour is the
// vertices' own (Irrlicht's default colour material), so only the other terms are set here.
video::SMaterial litMaterial(u32 ambient, u32 emissive, u32 specular, float shininess,
                             video::ITexture* picture) {
    video::SMaterial m;
    m.AmbientColor = ambient;
    m.EmissiveColor = emissive;
    m.SpecularColor = specular;
    m.Shininess = shininess;
    m.setTexture(0, picture);
    behindLines(m);
    return m;
}

video::SMaterial unlitMaterial(video::ITexture* picture) {
    video::SMaterial m;
    m.Lighting = false;
    m.setTexture(0, picture);
    behindLines(m);
    return m;
}

// Where the axes of Irrlicht's hill plane (made in its x-z plane, facing +y, u along x and v
// along z) are turned to, so that each plane faces into the tunnel with its stripes across it.
struct Orientation {
    core::vector3df x, y, z;
};
const Orientation kFacingUp{{1, 0, 0}, {0, 1, 0}, {0, 0, 1}};
const Orientation kFacingDown{{-1, 0, 0}, {0, -1, 0}, {0, 0, 1}};
const Orientation kFacingRight{{0, -1, 0}, {1, 0, 0}, {0, 0, 1}};
const Orientation kFacingLeft{{0, 1, 0}, {-1, 0, 0}, {0, 0, 1}};
// Facing the camera, the picture's top up and its left on the left.
const Orientation kFacingBack{{1, 0, 0}, {0, 0, -1}, {0, 1, 0}};

core::vector3df turned(const Orientation& o, const core::vector3df& v) {
    return o.x * v.X + o.y * v.Y + o.z * v.Z;
}

// A flat plane `across` by `along`, tessellated as the game's, from Irrlicht's hill-plane
// generator (height 0), turned by `o` (a rotation, so the winding still faces the right way).
scene::IMesh* planeMesh(scene::ISceneManager* manager, float across, float along,
                        const Orientation& o, const video::SMaterial& material, u32 colour) {
    scene::IMesh* mesh = manager->getGeometryCreator()->createPlaneMesh(
        core::dimension2df(across / kPlaneAcross, along / kPlaneAlong),
        core::dimension2du(kPlaneAcross, kPlaneAlong));
    scene::IMeshBuffer* buffer = mesh->getMeshBuffer(0);
    auto* vertices = static_cast<video::S3DVertex*>(buffer->getVertices());
    for (u32 i = 0; i < buffer->getVertexCount(); ++i) {
        vertices[i].Pos = turned(o, vertices[i].Pos);
        vertices[i].Normal = turned(o, vertices[i].Normal);
        vertices[i].Color = colour;
    }
    buffer->recalculateBoundingBox();
    buffer->getMaterial() = material;
    mesh->setBoundingBox(buffer->getBoundingBox());
    mesh->setHardwareMappingHint(scene::EHM_STATIC);
    return mesh;
}

// Appends a quad of the given corners with one normal, wound so that Irrlicht sees its front
// from the side the normal points to.
void addQuad(scene::SMeshBuffer& buffer, const core::vector3df (&corners)[4],
             const core::vector3df& normal, u32 colour) {
    const u16 first = static_cast<u16>(buffer.Vertices.size());
    const core::vector2df uvs[4] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    for (int i = 0; i < 4; ++i)
        buffer.Vertices.push_back(video::S3DVertex(corners[i], normal, colour, uvs[i]));
    const bool alongNormal =
        (corners[1] - corners[0]).crossProduct(corners[2] - corners[0]).dotProduct(normal) > 0;
    const u16 order[2][6] = {{0, 2, 1, 0, 3, 2}, {0, 1, 2, 0, 2, 3}};
    for (u16 i : order[alongNormal]) buffer.Indices.push_back(static_cast<u16>(first + i));
}

// A unit box in three buffers (the face towards the player, the one away from it, the four
// sides), each one draw, as the game's block model; the nodes stretch it to each block's size.
scene::SMesh* blockMesh(const video::SMaterial& material, u32 colour) {
    auto* mesh = new scene::SMesh;
    const float h = 0.5f;
    struct Face {
        core::vector3df normal, a, b;  // a and b span the face
        int buffer;
    };
    const Face faces[] = {
        {{0, 0, -1}, {1, 0, 0}, {0, 1, 0}, 0}, {{0, 0, 1}, {1, 0, 0}, {0, 1, 0}, 1},
        {{0, 1, 0}, {1, 0, 0}, {0, 0, 1}, 2},  {{0, -1, 0}, {1, 0, 0}, {0, 0, 1}, 2},
        {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}, 2},  {{-1, 0, 0}, {0, 1, 0}, {0, 0, 1}, 2},
    };
    scene::SMeshBuffer* buffers[3];
    for (auto*& b : buffers) {
        b = new scene::SMeshBuffer;
        b->Material = material;
    }
    for (const Face& f : faces) {
        const core::vector3df c = f.normal * h;
        const core::vector3df corners[4] = {c - f.a * h - f.b * h, c + f.a * h - f.b * h,
                                            c + f.a * h + f.b * h, c - f.a * h + f.b * h};
        addQuad(*buffers[f.buffer], corners, f.normal, colour);
    }
    for (auto* b : buffers) {
        b->recalculateBoundingBox();
        mesh->addMeshBuffer(b);
        b->drop();
    }
    mesh->recalculateBoundingBox();
    mesh->setHardwareMappingHint(scene::EHM_STATIC);
    return mesh;
}

// The ball's shadow: a flat disc of 24 sectors facing up.
scene::SMesh* discMesh(float radius, const video::SMaterial& material, u32 colour) {
    auto* buffer = new scene::SMeshBuffer;
    buffer->Material = material;
    const core::vector3df up(0, 1, 0);
    buffer->Vertices.push_back(video::S3DVertex({0, 0, 0}, up, colour, {0.5f, 0.5f}));
    constexpr int kSectors = 24;
    for (int i = 0; i < kSectors; ++i) {
        const float a = 2.0f * core::PI * static_cast<float>(i) / kSectors;
        const core::vector3df p(radius * std::cos(a), 0, radius * std::sin(a));
        buffer->Vertices.push_back(video::S3DVertex(
            p, up, colour, {0.5f + p.X / (2 * radius), 0.5f + p.Z / (2 * radius)}));
    }
    for (u16 i = 0; i < kSectors; ++i) {
        const u16 a = static_cast<u16>(1 + i), b = static_cast<u16>(1 + (i + 1) % kSectors);
        const core::vector3df& pa = buffer->Vertices[a].Pos;
        const core::vector3df& pb = buffer->Vertices[b].Pos;
        const bool alongNormal = pa.crossProduct(pb).dotProduct(up) > 0;
        buffer->Indices.push_back(0);
        buffer->Indices.push_back(alongNormal ? a : b);
        buffer->Indices.push_back(alongNormal ? b : a);
    }
    buffer->recalculateBoundingBox();
    auto* mesh = new scene::SMesh;
    mesh->addMeshBuffer(buffer);
    buffer->drop();
    mesh->recalculateBoundingBox();
    mesh->setHardwareMappingHint(scene::EHM_STATIC);
    return mesh;
}

class TunnelScene final : public anchor::Program {
  public:
    explicit TunnelScene(const anchor::Options& options) {
        SIrrlichtCreationParameters params;
        params.DriverType = video::EDT_OPENGL;
        params.WindowSize = core::dimension2du(640, 360);
        params.Bits = 32;
        params.ZBufferBits = 24;  // the game's depth buffer
        params.Vsync = false;     // frames back to back
        params.AntiAlias = static_cast<u8>(options.samples);
        params.EventReceiver = &log_;
        device_ = createDeviceEx(params);
        if (!device_) throw std::runtime_error("Irrlicht could not open an OpenGL window");
        device_->setWindowCaption(L"anchor-irrlicht");
        driver_ = device_->getVideoDriver();
        manager_ = device_->getSceneManager();
        display_ = driver_->getExposedVideoData().OpenGLLinux.X11Display;
        glGetIntegerv(GL_SAMPLES, &samples_);
        build(options.assetDirectory.empty() ? std::string(ANCHOR_ASSET_DIR)
                                             : options.assetDirectory);
    }

    ~TunnelScene() override { device_->drop(); }

    void paint() override {
        // The game spins its bonus cubes a little each time it paints them.
        for (scene::ISceneNode* cube : bonuses_)
            cube->setRotation(cube->getRotation() + core::vector3df(4, -3, 3));
        driver_->beginScene(true, true, video::SColor(claBlack));
        manager_->drawAll();
        driver_->endScene();
    }

    bool waitForEvents(double seconds) override {
        if (!device_->run()) return false;
        if (seconds <= 0) return true;
        anchor::waitForX11(display_, seconds);
        return device_->run();
    }

    std::string extraKeys() const override { return " gl_samples=" + std::to_string(samples_); }

    // The frame is drawn once more and read from the back buffer before its swap: Irrlicht's
    // own createScreenShot reads the front buffer, which Mesa under Xvfb leaves black.
    bool saveScreenshot(const std::string& path) override {
        const core::dimension2du size = driver_->getScreenSize();
        const u32 row = size.Width * 3;
        std::vector<u8> bottomUp(static_cast<std::size_t>(row) * size.Height);
        driver_->beginScene(true, true, video::SColor(claBlack));
        manager_->drawAll();
        glReadBuffer(GL_BACK);
        glPixelStorei(GL_PACK_ALIGNMENT, 1);
        glReadPixels(0, 0, static_cast<GLsizei>(size.Width), static_cast<GLsizei>(size.Height),
                     GL_RGB, GL_UNSIGNED_BYTE, bottomUp.data());
        driver_->endScene();
        video::IImage* shot = driver_->createImage(video::ECF_R8G8B8, size);
        if (!shot) return false;
        auto* topDown = static_cast<u8*>(shot->lock());
        for (u32 y = 0; y < size.Height; ++y)
            std::copy_n(&bottomUp[static_cast<std::size_t>(size.Height - 1 - y) * row], row,
                        &topDown[static_cast<std::size_t>(y) * row]);
        shot->unlock();
        const bool written = driver_->writeImageToFile(shot, path.c_str());
        shot->drop();
        return written;
    }

  private:
    video::ITexture* picture(const std::string& directory, const char* file) {
        const std::string path = directory + "/" + file;
        video::ITexture* texture = driver_->getTexture(path.c_str());
        if (!texture) throw std::runtime_error("the picture " + path + " could not be loaded");
        return texture;
    }

    void addMesh(scene::IMesh* mesh, scene::ISceneNode* parent, core::vector3df position,
                 core::vector3df scale = {1, 1, 1}) {
        manager_->addMeshSceneNode(mesh, parent, -1, position, {0, 0, 0}, scale);
    }

    // The scene graph keeps the node alive; the pointer is only for moving it.
    WireBox* addWireBox(scene::ISceneNode* parent, core::vector3df position, core::vector3df size,
                        u32 colour) {
        auto* box = new WireBox(parent, manager_, position, size, colour);
        box->drop();
        return box;
    }

    // The scene as the game shows it once level 10 has started: the tunnel (4 x 2 x 100, its
    // end wall 50 ahead of its centre), the player group at the start line with the camera
    // 2 behind it, the ball 1 ahead of the paddle, the blocks and bonuses of the level.
    void build(const std::string& assets) {
        driver_->setTextureCreationFlag(video::ETCF_ALWAYS_32_BIT, true);
        driver_->setTextureCreationFlag(video::ETCF_CREATE_MIP_MAPS, true);
        video::ITexture* tunnel = picture(assets, "tunnel.png");
        video::ITexture* titleCard = picture(assets, "title-card.png");
        video::ITexture* ball = picture(assets, "ball.png");
        video::ITexture* chequer = picture(assets, "chequer.png");

        // Level 10 gives its light colour to the tunnel as ambient and emissive; the ambient
        // term is lit by the classic global ambient of 0.2, as the game's shader has it.
        manager_->setAmbientLight(video::SColorf(0.2f, 0.2f, 0.2f, 1.0f));
        const anchor::Level level10 = anchor::level(10);
        const u32 tint = level10.light;
        const video::SMaterial tunnelMaterial = litMaterial(tint, tint, kGrey60, 30, tunnel);
        const video::SMaterial endMaterial = litMaterial(tint, tint, kGrey60, 30, titleCard);
        const video::SMaterial blockMaterial = [] {
            video::SMaterial m = litMaterial(claDarkblue, claBlack, claDarkviolet, 20, nullptr);
            m.NormalizeNormals = true;  // one unit box stretched to every block's size
            return m;
        }();

        scene::ISceneNode* tunnelFrame = manager_->addEmptySceneNode();
        tunnelFrame->setPosition(at(0, 3, 50));

        struct Face {
            float across, along;
            const Orientation& orientation;
            core::vector3df position;
            const video::SMaterial& material;
        };
        const Face faces[] = {
            {4, 100, kFacingUp, at(0, 0.999f, 0), tunnelMaterial},      // floor
            {2, 100, kFacingRight, at(-1.999f, 0, 0), tunnelMaterial},  // left wall
            {2, 100, kFacingLeft, at(1.999f, 0, 0), tunnelMaterial},    // right wall
            {4, 100, kFacingDown, at(0, -0.999f, 0), tunnelMaterial},   // ceiling
            {4, 2, kFacingBack, at(0, 0, 49.999f), endMaterial},        // end wall
        };
        for (const Face& f : faces) {
            scene::IMesh* mesh =
                planeMesh(manager_, f.across, f.along, f.orientation, f.material, claWhite);
            addMesh(mesh, tunnelFrame, f.position);
            mesh->drop();
        }
        // The finish strip (its picture shown unlit) and the start strip (a flat colour), on the
        // floor; level 10 ends at 47 and starts at 0.
        scene::IMesh* finish =
            planeMesh(manager_, 4, 0.5f, kFacingUp, unlitMaterial(chequer), claWhite);
        addMesh(finish, tunnelFrame, at(0, 0.998f, level10.finish));
        finish->drop();
        scene::IMesh* start =
            planeMesh(manager_, 4, 0.5f, kFacingUp, unlitMaterial(nullptr), claSnow);
        addMesh(start, tunnelFrame, at(0, 0.998f, 0));
        start->drop();

        // The tunnel's outline and the paddle: wire boxes in white.
        addWireBox(tunnelFrame, at(0, 0, 0), {4, 2, 100}, claWhite);
        addWireBox(tunnelFrame, at(0, 0, 0), {0.75f, 0.75f, 0.07f}, claWhite);

        // The ball, 1 ahead of the paddle, 24 x 24 like the game's sphere, and its shadow.
        scene::IMeshSceneNode* ballNode =
            manager_->addSphereSceneNode(0.125f, 24, tunnelFrame, -1, at(0, 0, 1));
        ballNode->getMesh()->setHardwareMappingHint(scene::EHM_STATIC);
        ballNode->getMaterial(0) = litMaterial(kGrey20, claBlack, kGrey60, 30, ball);
        scene::SMesh* shadow = discMesh(0.125f, unlitMaterial(nullptr), claBlack);
        addMesh(shadow, tunnelFrame, at(0, 0.998f, 1));
        shadow->drop();

        scene::SMesh* block = blockMesh(blockMaterial, claSteelblue);
        for (const anchor::LevelBlock& b : level10.blocks)
            addMesh(block, tunnelFrame, at(b.x, b.y, b.z), {b.width, b.height, b.depth});
        for (const anchor::LevelBonus& c : level10.bonuses)
            bonuses_.push_back(addWireBox(tunnelFrame, at(c.x, c.y, c.z),
                                          {kBonusSize, kBonusSize, kBonusSize},
                                          bonusColour(c.kind)));
        // The models the game copies its blocks and bonuses from stay in its scene, outside the
        // tunnel where the camera never sees them, and are drawn (and clipped) every frame; here
        // too, since Irrlicht's default culling tests against the whole frustum's bounding box.
        addMesh(block, tunnelFrame, at(6.3509645f, -2.9456432f, 0), {4, 4, 1});
        block->drop();
        for (u32 colour : {claLimegreen, claRed, claDeepskyblue})
            addWireBox(tunnelFrame, at(12, 0, 0), {1, 1, 1}, colour);

        // One light, as in play: directional, white, shining down the tunnel (+z) from the
        // player group.
        scene::ILightSceneNode* light =
            manager_->addLightSceneNode(tunnelFrame, at(0, 0, 0), video::SColorf(1, 1, 1), 100);
        light->setLightType(video::ELT_DIRECTIONAL);

        // The camera 2 behind the player group, looking down the tunnel with 60 degrees of view
        // from top to bottom, near and far planes as the game's.
        scene::ICameraSceneNode* camera =
            manager_->addCameraSceneNode(nullptr, at(0, 3, 48), at(0, 3, 49));
        camera->setFOV(60.0f * core::DEGTORAD);
        camera->setAspectRatio(640.0f / 360.0f);
        camera->setNearValue(1.0f);
        camera->setFarValue(1000.0f);
    }

    LogToStandardError log_;
    IrrlichtDevice* device_ = nullptr;
    video::IVideoDriver* driver_ = nullptr;
    scene::ISceneManager* manager_ = nullptr;
    void* display_ = nullptr;
    GLint samples_ = 0;
    std::vector<scene::ISceneNode*> bonuses_;  // held by the scene graph
};

}  // namespace

int main(int argc, char** argv) {
    const std::int64_t mainStartUs = bench::bootTimeUs();
    auto options = anchor::parseArguments(argc, argv);
    if (!options) return anchor::usage(kName);
    options->mainStartUs = mainStartUs;
    return anchor::run(kName, *options,
                       [](const anchor::Options& o) { return std::make_unique<TunnelScene>(o); });
}
