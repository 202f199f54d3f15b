#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/animation_host.h"
#include "engine/math/math.h"
#include "engine/scene/pointer.h"

namespace engine {

class Node;
struct RenderContext;

// Told when something drawn has changed, so the window repaints only when it must.
class SceneObserver {
  public:
    virtual ~SceneObserver() = default;
    virtual void sceneChanged() = 0;
};

using RenderHandler = std::function<void(Node& sender, RenderContext& context)>;
using ClickHandler = std::function<void(Node& sender)>;
using PointerHandler = std::function<void(Node& sender, const PointerEvent& event)>;

// A node of the 3D scene. Parents own their children; a node's absolute transform is its local
// one (scale, then orientation, then translation) followed by its parent's. The size (width,
// height, depth) is the extent of the node's own shape and scales neither its frame nor its
// children.
class Node : public AnimationHost {
  public:
    explicit Node(std::string name = {});
    ~Node() override;

    const std::string& name() const { return name_; }

    // The tree.
    Node* parent() const { return parent_; }
    const std::vector<std::unique_ptr<Node>>& children() const { return children_; }
    template <class T, class... Args>
    T& add(Args&&... args) {
        auto child = std::make_unique<T>(std::forward<Args>(args)...);
        T& ref = *child;
        adopt(std::move(child));
        return ref;
    }
    Node& adopt(std::unique_ptr<Node> child);
    std::unique_ptr<Node> detach(Node& child);
    void setObserver(SceneObserver* observer) { observer_ = observer; }  // on a root only
    Node* findByName(std::string_view name);

    // Placement.
    Vec3 position() const { return position_; }
    void setPosition(Vec3 position);
    void setPositionX(float x) { setPosition({x, position_.y, position_.z}); }
    void setPositionY(float y) { setPosition({position_.x, y, position_.z}); }
    void setPositionZ(float z) { setPosition({position_.x, position_.y, z}); }

    // Changing one angle by d composes a turn of d about the node's own axis onto the current
    // orientation, so repeated changes of all three tumble the node; all three at 0 restore the
    // unrotated orientation.
    Vec3 rotationAngle() const { return rotationAngle_; }
    void setRotationAngleX(float degrees);
    void setRotationAngleY(float degrees);
    void setRotationAngleZ(float degrees);
    Quat orientation() const { return orientation_; }

    Vec3 scale() const { return scale_; }
    void setScale(Vec3 scale);

    float width() const { return size_.x; }
    float height() const { return size_.y; }
    float depth() const { return size_.z; }
    Vec3 size() const { return size_; }
    void setWidth(float w) { setSize({w, size_.y, size_.z}); }
    void setHeight(float h) { setSize({size_.x, h, size_.z}); }
    void setDepth(float d) { setSize({size_.x, size_.y, d}); }
    void setSize(Vec3 size);

    bool visible() const { return visible_; }
    void setVisible(bool visible);
    float opacity() const { return opacity_; }
    void setOpacity(float opacity);
    float absoluteOpacity() const;
    // Shown, and every ancestor shown.
    bool visibleInTree() const;

    int tag = 0;
    bool hitTest = true;
    bool autoCapture = false;

    // Frames.
    Mat4 localMatrix() const;
    const Mat4& absoluteMatrix() const;
    Vec3 absolutePosition() const;           // the origin in world coordinates
    Vec3 absoluteToLocal(Vec3 world) const;  // the inverse of the absolute transform
    Vec3 absoluteDirectionToLocal(Vec3 world) const;

    // What the node draws; none for groups, cameras and lights.
    virtual bool drawsGeometry() const { return false; }

    // "Position.X", "Position.Y", "Position.Z", "RotationAngle.X" ... "Scale.Z", "Width",
    // "Height", "Depth", "Opacity".
    FloatProperty floatProperty(std::string_view path) override;

    RenderHandler onRender;
    ClickHandler onClick;
    PointerHandler onMouseDown;
    PointerHandler onMouseMove;
    PointerHandler onMouseUp;

  protected:
    void changed();  // something drawn changed

  private:
    void setAngle(int axis, float degrees);
    void transformChanged();

    std::string name_;
    Node* parent_ = nullptr;
    SceneObserver* observer_ = nullptr;
    std::vector<std::unique_ptr<Node>> children_;

    Vec3 position_{0.0f};
    Vec3 rotationAngle_{0.0f};
    Quat orientation_ = kIdentityQuat;
    Vec3 scale_{1.0f};
    Vec3 size_{1.0f};
    bool visible_ = true;
    float opacity_ = 1.0f;

    mutable Mat4 absolute_{1.0f};
    mutable bool absoluteDirty_ = true;
};

// An invisible group.
class Dummy final : public Node {
  public:
    using Node::Node;
};

}  // namespace engine
