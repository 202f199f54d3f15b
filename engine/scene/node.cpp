/*
 * Keeps a tree of owned nodes, with a cached world matrix in each and one observer told of
 * changes. Setters for position, angle and scale go through transformChanged(), which marks the
 * cached matrices of the node and its subtree stale; size, visibility and opacity leave the
 * matrices alone and only report through changed(). The matrices are rebuilt on demand in
 * absoluteMatrix(), parents first. floatProperty() exposes the same setters by path, so animated
 * values take the same route.
 */
#include "engine/scene/node.h"

#include <cmath>
#include <glm/gtc/matrix_transform.hpp>

namespace engine {

namespace {
constexpr Vec3 kAxes[3] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}};
}

Node::Node(std::string name) : name_(std::move(name)) {}

Node::~Node() = default;

Node& Node::adopt(std::unique_ptr<Node> child) {
    // The parent is set first, so that the notification sent by transformChanged() already climbs
    // to the new root.
    child->parent_ = this;
    child->transformChanged();
    children_.push_back(std::move(child));
    changed();
    return *children_.back();
}

std::unique_ptr<Node> Node::detach(Node& child) {
    for (auto it = children_.begin(); it != children_.end(); ++it) {
        if (it->get() != &child) continue;
        std::unique_ptr<Node> owned = std::move(*it);
        children_.erase(it);
        // Cleared before transformChanged(), which then notifies the detached subtree's own root;
        // the changed() below tells the tree it left.
        owned->parent_ = nullptr;
        owned->transformChanged();
        changed();
        return owned;
    }
    return nullptr;
}

Node* Node::findByName(std::string_view name) {
    if (name_ == name) return this;
    for (auto& child : children_)
        if (Node* found = child->findByName(name)) return found;
    return nullptr;
}

void Node::setPosition(Vec3 position) {
    if (position == position_) return;
    position_ = position;
    transformChanged();
}

void Node::setRotationAngleX(float degrees) {
    setAngle(0, degrees);
}
void Node::setRotationAngleY(float degrees) {
    setAngle(1, degrees);
}
void Node::setRotationAngleZ(float degrees) {
    setAngle(2, degrees);
}

void Node::setAngle(int axis, float degrees) {
    // Whole turns drop out of the step: going from 0 to 370 turns by 10 degrees, and from 90 to
    // 450 by none, though 450 is what gets stored.
    const float delta = std::fmod(degrees - rotationAngle_[axis], 360.0f);
    rotationAngle_[axis] = degrees;
    // Turns about different axes do not commute, so bringing the angles back to 0 one by one can
    // leave a tilt; resetting here removes it along with accumulated rounding.
    if (rotationAngle_ == Vec3(0.0f))
        orientation_ = kIdentityQuat;
    else if (delta != 0.0f)
        orientation_ = glm::normalize(orientation_ * turnAbout(kAxes[axis], delta));
    transformChanged();
}

void Node::setScale(Vec3 scale) {
    if (scale == scale_) return;
    scale_ = scale;
    transformChanged();
}

void Node::setSize(Vec3 size) {
    if (size == size_) return;
    size_ = size;
    changed();
}

void Node::setVisible(bool visible) {
    if (visible == visible_) return;
    visible_ = visible;
    changed();
}

void Node::setOpacity(float opacity) {
    if (opacity == opacity_) return;
    opacity_ = opacity;
    changed();
}

float Node::absoluteOpacity() const {
    return parent_ ? parent_->absoluteOpacity() * opacity_ : opacity_;
}

bool Node::visibleInTree() const {
    for (const Node* n = this; n; n = n->parent_)
        if (!n->visible_) return false;
    return true;
}

Mat4 Node::localMatrix() const {
    return glm::translate(Mat4(1.0f), position_) * glm::mat4_cast(orientation_) *
           glm::scale(Mat4(1.0f), scale_);
}

const Mat4& Node::absoluteMatrix() const {
    if (absoluteDirty_) {
        // The recursion cleans every ancestor before this node, so a clean node never sits below a
        // dirty one. transformChanged() relies on this when it stops at a dirty node.
        absolute_ = parent_ ? parent_->absoluteMatrix() * localMatrix() : localMatrix();
        absoluteDirty_ = false;
    }
    return absolute_;
}

Vec3 Node::absolutePosition() const {
    return Vec3(absoluteMatrix()[3]);
}

Vec3 Node::absoluteToLocal(Vec3 world) const {
    return Vec3(glm::inverse(absoluteMatrix()) * Vec4(world, 1.0f));
}

Vec3 Node::absoluteDirectionToLocal(Vec3 world) const {
    return Vec3(glm::inverse(absoluteMatrix()) * Vec4(world, 0.0f));
}

void Node::transformChanged() {
    // A dirty node's whole subtree is dirty already, so the walk stops there.
    if (!absoluteDirty_) {
        absoluteDirty_ = true;
        for (auto& child : children_) child->transformChanged();
    }
    changed();
}

void Node::changed() {
    const Node* root = this;
    while (root->parent_) root = root->parent_;
    // Only the root's observer is consulted; one set on a node further down stays silent while
    // that node has a parent.
    if (root->observer_) root->observer_->sceneChanged();
}

FloatProperty Node::floatProperty(std::string_view path) {
    auto vectorComponent = [&](auto getter, auto setter, int i) -> FloatProperty {
        return {[this, getter, i] { return (this->*getter)()[i]; },
                [this, getter, setter, i](float v) {
                    // The whole vector is read afresh on each write, so properties driving X and Y
                    // of the same node do not overwrite each other.
                    Vec3 value = (this->*getter)();
                    value[i] = v;
                    (this->*setter)(value);
                }};
    };
    const std::string_view components = "XYZ";
    for (int i = 0; i < 3; ++i) {
        const std::string suffix = std::string(".") + components[i];
        if (path == "Position" + suffix)
            return vectorComponent(&Node::position, &Node::setPosition, i);
        if (path == "Scale" + suffix) return vectorComponent(&Node::scale, &Node::setScale, i);
        if (path == "RotationAngle" + suffix)
            return {[this, i] { return rotationAngle_[i]; },
                    [this, i](float v) { setAngle(i, v); }};
    }
    const char* sizes[] = {"Width", "Height", "Depth"};
    for (int i = 0; i < 3; ++i)
        if (path == sizes[i]) return vectorComponent(&Node::size, &Node::setSize, i);
    if (path == "Opacity") return {[this] { return opacity_; }, [this](float v) { setOpacity(v); }};
    return {};
}

}  // namespace engine
