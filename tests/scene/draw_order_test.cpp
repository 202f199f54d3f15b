// The traversal decides what the player sees in front of what, and when the contact handlers
// run: these cases pin its order and its render callbacks.
#include "engine/scene/draw_order.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/scene/proxy_object.h"
#include "engine/scene/shapes.h"
#include "engine/scene/viewport3d.h"

using namespace engine;

namespace {

// Writes down every drawn node and every render callback, in the order they happen.
struct Journal final : Renderer {
    std::vector<std::string> events;
    std::vector<DrawItem> items;
    void beginFrame(const FrameSetup&) override {}
    void draw(const DrawItem& item) override {
        events.push_back("draw " + item.node->name());
        items.push_back(item);
    }
    void endFrame(const DissolveEffect&) override {}
};

void journalRenders(Node& node, Journal& journal) {
    node.onRender = [&journal](Node& sender, RenderContext&) {
        journal.events.push_back("render " + sender.name());
    };
}

class Traversal : public testing::Test {
  protected:
    Traversal() {
        // The design camera sits at the origin's -z side looking along +z.
        viewport.setUsingDesignCamera(true);
    }
    template <class T>
    T& place(Node& parent, const char* name, Vec3 at) {
        T& node = parent.add<T>(name);
        node.setPosition(at);
        journalRenders(node, journal);
        return node;
    }
    std::vector<std::string> paint() {
        journal.events.clear();
        viewport.runFrame(journal);
        return journal.events;
    }

    Viewport3D viewport;
    Journal journal;
};

using Events = std::vector<std::string>;

TEST_F(Traversal, RendersEachNodeRightAfterItsGeometryAndBeforeItsChildren) {
    Sphere& parent = place<Sphere>(viewport.scene(), "parent", {0, 0, 0});
    place<Sphere>(parent, "child", {0, 0, 0});
    place<Dummy>(parent, "group", {0, 0, 0});
    EXPECT_EQ(paint(), (Events{"draw parent", "render parent", "draw child", "render child",
                               "render group"}));
}

TEST_F(Traversal, SkipsAHiddenNodeWithItsWholeSubtree) {
    Sphere& hidden = place<Sphere>(viewport.scene(), "hidden", {0, 0, 0});
    place<Sphere>(hidden, "inside", {0, 0, 0});
    place<Sphere>(viewport.scene(), "shown", {0, 0, 0});
    hidden.setVisible(false);
    EXPECT_EQ(paint(), (Events{"draw shown", "render shown"}));
    hidden.setVisible(true);
    EXPECT_EQ(paint().size(), 6u);
}

TEST_F(Traversal, ProxyDrawsItsSourceWithItsOwnPlacementAndIsTheSender) {
    RectangleBox& model = place<RectangleBox>(viewport.scene(), "model", {6, -3, 0});
    model.setSize({4, 4, 1});
    ProxyObject& proxy = place<ProxyObject>(viewport.scene(), "proxy", {0, 0, 10});
    proxy.setSourceObject(&model);
    proxy.setSize({1, 2, 0.5f});
    place<Sphere>(proxy, "child", {0, 0, 0});

    const Events events = paint();
    EXPECT_EQ(std::count(events.begin(), events.end(), "render model"), 1)
        << "the model's callback runs for the model only, not for its proxy";
    const auto drawn = std::find(events.begin(), events.end(), "draw proxy");
    ASSERT_NE(drawn, events.end());
    EXPECT_EQ(*(drawn + 1), "render proxy");
    EXPECT_EQ(*(drawn + 2), "draw child");

    for (const DrawItem& item : journal.items) {
        if (item.node != &proxy) continue;
        EXPECT_EQ(item.geometry, &model);
        const Vec4 corner = item.model * Vec4(0.5f, 0.5f, 0.5f, 1.0f);  // unit mesh corner
        EXPECT_FLOAT_EQ(corner.x, 0.5f);
        EXPECT_FLOAT_EQ(corner.y, 1.0f);
        EXPECT_FLOAT_EQ(corner.z, 10.25f);
    }
}

TEST_F(Traversal, HiddenProxyOrSourceDecideApart) {
    Sphere& model = place<Sphere>(viewport.scene(), "model", {0, 0, 0});
    ProxyObject& proxy = place<ProxyObject>(viewport.scene(), "proxy", {0, 0, 0});
    proxy.setSourceObject(&model);
    model.setVisible(false);
    EXPECT_EQ(paint(), (Events{"draw proxy", "render proxy"}));
}

// The eye of the design camera is 20 units from the origin; siblings are ordered by the whole
// units of that distance, farther first, opaque before translucent, then grouped by material.
TEST_F(Traversal, OrdersSiblingsOpaqueFirstThenFartherFirstThenByMaterial) {
    LitMaterial red, blue;
    struct Row {
        const char* name;
        float z;
        const Material* material;
        float opacity;
    };
    const Row rows[] = {
        {"near-red", 0.0f, &red, 1},    // about 20 units
        {"far-blue", 10.0f, &blue, 1},  // about 30
        {"near-blue", 0.3f, &blue, 1},  // same whole unit as near-red
        {"near-red-2", 0.6f, &red, 1},  // same whole unit, red again: joins red's group
        {"glass", 30.0f, &red, 0.5f},   // farthest, but translucent
        {"far-red", 10.2f, &red, 1},    // same unit as far-blue
    };
    for (const Row& row : rows) {
        Sphere& s = place<Sphere>(viewport.scene(), row.name, {0, 0, row.z});
        s.setMaterial(row.material);
        s.setOpacity(row.opacity);
    }
    Events draws;
    for (const std::string& e : paint())
        if (e.rfind("draw ", 0) == 0) draws.push_back(e.substr(5));
    // Red comes first among the siblings, so red leads every group of equal distance.
    EXPECT_EQ(draws,
              (Events{"far-red", "far-blue", "near-red", "near-red-2", "near-blue", "glass"}));
}

TEST_F(Traversal, ARenderCallbackMayHideALaterSibling) {
    Sphere& first = place<Sphere>(viewport.scene(), "first", {0, 0, 5});
    Sphere& second = place<Sphere>(viewport.scene(), "second", {0, 0, 0});
    first.onRender = [&](Node&, RenderContext&) { second.setVisible(false); };
    EXPECT_EQ(paint(), (Events{"draw first"}));
}

}  // namespace
