#include "engine/scene/draw_order.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/scene/proxy_object.h"
#include "engine/scene/shapes.h"

namespace engine {

namespace {

const Shape3D* geometryOf(const Node& node) {
    if (const auto* proxy = dynamic_cast<const ProxyObject*>(&node)) return proxy->sourceObject();
    if (node.drawsGeometry()) return static_cast<const Shape3D*>(&node);
    return nullptr;
}

// What a node is grouped by: its main material, or for line shapes the absence of one.
const void* materialKey(const Node& node) {
    const Shape3D* shape = geometryOf(node);
    return shape ? static_cast<const void*>(shape->material()) : nullptr;
}

void drawNode(Node& node, RenderContext& context, RenderCallbacks callbacks) {
    if (const Shape3D* shape = geometryOf(node)) {
        DrawItem item;
        item.node = &node;
        item.geometry = shape;
        item.model = shape->meshHasNodeSize() ? node.absoluteMatrix()
                                              : glm::scale(node.absoluteMatrix(), node.size());
        item.opacity = node.absoluteOpacity();
        context.renderer.draw(item);
    }
    if (callbacks == RenderCallbacks::Run && node.onRender) node.onRender(node, context);
    // The callback may have hidden the node; its children then stay undrawn too.
    if (node.visible()) drawChildren(node, context, callbacks);
}

}  // namespace

std::vector<Node*> drawOrder(const Node& parent, Vec3 eye) {
    struct Entry {
        Node* node;
        bool translucent;
        long distance;
        std::size_t group;
        std::size_t index;
    };
    std::vector<Entry> entries;
    std::vector<const void*> groups;
    const auto& children = parent.children();
    for (std::size_t i = 0; i < children.size(); ++i) {
        Node& child = *children[i];
        if (!child.visible()) continue;
        const void* key = materialKey(child);
        auto found = std::find(groups.begin(), groups.end(), key);
        if (found == groups.end()) found = groups.insert(groups.end(), key);
        const float distance = glm::length(child.absolutePosition() - eye);
        entries.push_back({&child, child.absoluteOpacity() < 1.0f,
                           static_cast<long>(std::floor(distance)),
                           static_cast<std::size_t>(found - groups.begin()), i});
    }
    std::sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) {
        if (a.translucent != b.translucent) return !a.translucent;
        if (a.distance != b.distance) return a.distance > b.distance;
        if (a.group != b.group) return a.group < b.group;
        return a.index < b.index;
    });
    std::vector<Node*> order;
    order.reserve(entries.size());
    for (const Entry& e : entries) order.push_back(e.node);
    return order;
}

void drawChildren(const Node& parent, RenderContext& context, RenderCallbacks callbacks) {
    // A callback may detach or destroy a later sibling, so the order is fixed up front and a
    // node is drawn only while it is still a child of `parent`.
    for (Node* child : drawOrder(parent, context.frame.view.eye())) {
        const auto& now = parent.children();
        const bool stillThere =
            std::any_of(now.begin(), now.end(), [&](const auto& c) { return c.get() == child; });
        if (stillThere && child->visible()) drawNode(*child, context, callbacks);
    }
}

}  // namespace engine
