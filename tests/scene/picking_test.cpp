// Rays from the play camera into a small copy of the player's group: the paddle is found under
// the pointer, with the ray in its own frame, and clicks and drags go where the player means.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/scene/camera.h"
#include "engine/scene/shapes.h"
#include "engine/scene/viewport3d.h"

using namespace engine;

namespace {

// At 640 x 360 with a 60-degree camera two units behind it, one unit at the paddle's depth is
// 180 / (2 tan 30) = 155.9 pixels.
constexpr float kPixelsPerUnit = 155.88457f;

// The camera and the paddle are both children of the player node at z = -23, so in the world the
// eye stands at z = -25, the paddle at -23 and the wall at 0. The paddle is therefore 2 units from
// the eye and the wall 25, and the wall lies behind the paddle for a ray through the centre.
class PlayerGroup : public testing::Test {
  protected:
    PlayerGroup() {
        viewport.setSize(640, 360);
        Dummy& player = viewport.scene().add<Dummy>("player");
        player.setPosition({0, 0, -23});
        Camera& camera = player.add<Camera>("camera");
        camera.setPosition({0, 0, -2});
        camera.setAngleOfView(60);
        viewport.camera = &camera;
        paddle = &player.add<StrokeCube>("paddle");
        paddle->setSize({0.75f, 0.75f, 0.07f});
        paddle->autoCapture = true;
        wall = &viewport.scene().add<Plane>("wall");
        wall->setPosition({0, 0, 0});
        // The wall must be this wide for the tests that leave the paddle. At its depth a unit is
        // only about 12.5 pixels, so x = 600 lands 22.5 units right of centre, still on it, while
        // x = 5000 lands about 375 units out, past its edge at 100.
        wall->setSize({200, 200, 0.001f});

        // Only the paddle records pointer events. The wall has no handlers, so a press there adds
        // nothing to the journal except a possible viewport click.
        paddle->onMouseDown = record("down");
        paddle->onMouseMove = record("move");
        paddle->onMouseUp = record("up");
        viewport.onClick = [this] { events.push_back("viewport click"); };
    }
    // The label is captured by value because the handler runs long after this call has returned.
    // Each event overwrites lastEvent, so it must be read before the next pointer call.
    PointerHandler record(std::string what) {
        return [this, what](Node& sender, const PointerEvent& e) {
            events.push_back(what + " " + sender.name());
            lastEvent = e;
        };
    }
    // Holds only at the paddle's depth: 0.25 units gives 320 + 39 = 359 pixels.
    static float pixelX(float unitsRightOfCentre) {
        return 320.0f + unitsRightOfCentre * kPixelsPerUnit;
    }

    Viewport3D viewport;
    StrokeCube* paddle = nullptr;
    Plane* wall = nullptr;
    std::vector<std::string> events;
    PointerEvent lastEvent;
};

TEST_F(PlayerGroup, FindsTheNearestShownHittableNodeUnderThePointer) {
    struct Case {
        const char* what;
        float unitsRight;
        bool paddleHits, paddleShown;
        const char* expected;
    };
    // The paddle's half width is 0.375, so 0.36 and 0.40 straddle its edge. Its front face is
    // slightly nearer the eye than its centre, but at 1.965 units the two rays are still at 0.354
    // and 0.393, on the same sides of the edge.
    const Case cases[] = {
        {"centre", 0.0f, true, true, "paddle"},
        {"just inside the paddle's edge", 0.36f, true, true, "paddle"},
        {"just outside it", 0.40f, true, true, "wall"},
        {"paddle not hit-testable", 0.0f, false, true, "wall"},
        {"paddle hidden", 0.0f, true, false, "wall"},
    };
    for (const Case& c : cases) {
        // Both flags are set for every case because all cases share one paddle.
        paddle->hitTest = c.paddleHits;
        paddle->setVisible(c.paddleShown);
        const auto hit = viewport.hitTest(pixelX(c.unitsRight), 180);
        ASSERT_TRUE(hit) << c.what;
        EXPECT_EQ(hit->node->name(), c.expected) << c.what;
    }
    // The last case left the paddle hidden, and the distance check below needs it back.
    paddle->hitTest = true;
    paddle->setVisible(true);
    const auto hit = viewport.hitTest(320, 180);
    // The distance is measured to the front face, half the 0.07 depth before the centre.
    EXPECT_NEAR(hit->distance, 2.0f - 0.035f, 1e-4f);
}

TEST_F(PlayerGroup, HandsThePaddleTheRayInItsOwnFrame) {
    viewport.pointerDown(pixelX(0.25f), 180, MouseButton::Left, {});
    ASSERT_EQ(events, std::vector<std::string>{"down paddle"});
    EXPECT_NEAR(lastEvent.rayOrigin.x, 0.0f, 1e-5f);
    // In the paddle's frame the eye is at z = -2; a ray left in world coordinates would start at
    // -25.
    EXPECT_NEAR(lastEvent.rayOrigin.z, -2.0f, 1e-5f);
    // Two units along the ray's z the pointer is a quarter unit right of the paddle's centre.
    const Vec3 at =
        lastEvent.rayOrigin + lastEvent.rayDirection * (2.0f / lastEvent.rayDirection.z);
    EXPECT_NEAR(at.x, 0.25f, 1e-4f);
    EXPECT_NEAR(at.y, 0.0f, 1e-4f);
    // The direction has length 1, so its z is only about 0.992 here. That is why the step above
    // divides by z instead of going 2 units along the ray.
    EXPECT_NEAR(glm::length(lastEvent.rayDirection), 1.0f, 1e-5f);
}

// The move ends 280 pixels right and 150 pixels off vertically, about 1.8 and 0.96 units at the
// paddle's depth, so only the capture can still bring events to it.
TEST_F(PlayerGroup, CapturedPaddleKeepsTheDragWhenThePointerLeavesIt) {
    viewport.pointerDown(320, 180, MouseButton::Left, {});
    viewport.pointerMove(600, 30, {});
    viewport.pointerUp(600, 30, MouseButton::Left, {});
    EXPECT_EQ(events, (std::vector<std::string>{"down paddle", "move paddle", "up paddle"}))
        << "no click either: the press and the release were over different things";
    events.clear();
    viewport.pointerMove(600, 30, {});
    EXPECT_TRUE(events.empty()) << "the capture ends with the release";
}

// A click needs the press and the release over the same thing. In the paddle-to-wall case the
// capture still hands the release to the paddle, yet that must not count as a click on it.
TEST_F(PlayerGroup, ClickGoesToTheNodeItsHandlerOrElseTheViewport) {
    struct Case {
        const char* what;
        float pressX, releaseX;
        bool paddleHasClick;
        const char* expected;  // nullptr: no click at all
    };
    const Case cases[] = {
        {"on the paddle with a handler", 320, 320, true, "paddle click"},
        {"on the paddle without one", 320, 320, false, "viewport click"},
        {"on the wall", 600, 600, false, "viewport click"},
        {"from the paddle to the wall", 320, 600, true, nullptr},
        {"on empty space", 5000, 5000, false, "viewport click"},
    };
    for (const Case& c : cases) {
        events.clear();
        // Without this reset, the handler from an earlier case would still answer in the next one.
        paddle->onClick = nullptr;
        if (c.paddleHasClick) paddle->onClick = [this](Node&) { events.push_back("paddle click"); };
        viewport.pointerDown(c.pressX, 180, MouseButton::Left, {});
        viewport.pointerUp(c.releaseX, 180, MouseButton::Left, {});
        // The journal also holds the paddle's down and up events, so only the clicks are compared.
        std::vector<std::string> clicks;
        for (const std::string& e : events)
            if (e.find("click") != std::string::npos) clicks.push_back(e);
        if (c.expected)
            EXPECT_EQ(clicks, std::vector<std::string>{c.expected}) << c.what;
        else
            EXPECT_TRUE(clicks.empty()) << c.what;
    }
}

}  // namespace
