/*
 * Checks how scene nodes turn their angles, scale and position into orientations and matrices, and
 * what vertices and indices the built-in shapes generate. Angle setters act one after another on
 * the orientation reached so far, so the order of calls is part of each expected result. Local
 * placements then combine down the parent chain into absolute ones, which are cached and must
 * follow later changes to an ancestor. The mesh cases read the shapes' geometry directly, without
 * a viewport or renderer.
 */
#include <gtest/gtest.h>

#include <glm/gtc/matrix_access.hpp>

#include "engine/scene/shapes.h"

using namespace engine;

namespace {

// The tolerance is absolute and applies to each component. Around 48, neighbouring floats are
// already about 4e-6 apart, so the default leaves room for only a few rounding steps there.
void expectNear(Vec3 actual, Vec3 expected, float tolerance = 1e-5f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

// q and -q are the same turn; compare the turns.
void expectSameTurn(Quat actual, Quat expected) {
    // For unit quaternions the dot product is the cosine of half the angle between the two turns,
    // so 1e-6 still accepts a difference of about 0.16 degrees.
    EXPECT_NEAR(std::abs(glm::dot(actual, expected)), 1.0f, 1e-6f)
        << "got (" << actual.x << ", " << actual.y << ", " << actual.z << ", " << actual.w << ")";
}

TEST(Orientation, TurningAboutXThenYStandsAWallUpright) {
    Plane wall;
    wall.setRotationAngleX(90);
    wall.setRotationAngleY(90);
    // Turning about x and then about the turned y axis gives 0.5 in all four components, the same
    // turn as this negated form. Turning about the fixed y axis instead would flip the sign of z
    // and bring the dot product down to 0.5.
    expectSameTurn(wall.orientation(), Quat(-0.5f, -0.5f, -0.5f, -0.5f));  // w, x, y, z
    const Mat4 m = wall.localMatrix();
    // A w of 0 makes this a direction, so the node's position cannot affect the result.
    expectNear(Vec3(m * Vec4(1, 0, 0, 0)), {0, 1, 0});  // its width runs down y
    expectNear(Vec3(m * Vec4(0, 1, 0, 0)), {0, 0, 1});  // its height runs along the tunnel
}

TEST(Orientation, TurningAboutXLaysAPlaneFlat) {
    Plane floor;
    floor.setRotationAngleX(90);
    const Mat4 m = floor.localMatrix();
    expectNear(Vec3(m * Vec4(1, 0, 0, 0)), {1, 0, 0});
    expectNear(Vec3(m * Vec4(0, 1, 0, 0)), {0, 0, 1});
}

// Setting an angle applies only its difference from the previous value. Turns about the same axis
// add up, so 30 and then 20 more must equal 50 at once.
TEST(Orientation, AChangeComposesATurnAboutTheNodesOwnAxis) {
    Dummy a, b;
    a.setRotationAngleX(90);
    a.setRotationAngleY(30);
    a.setRotationAngleY(50);  // +20 about the already turned y axis
    b.setRotationAngleX(90);
    b.setRotationAngleY(50);
    expectSameTurn(a.orientation(), b.orientation());
}

TEST(Orientation, ChangesAreTakenModulo360) {
    Dummy a;
    a.setRotationAngleX(340);
    Dummy b;
    b.setRotationAngleX(-20);
    expectSameTurn(a.orientation(), b.orientation());
    // The angle reads back as it was set, not reduced to -20.
    EXPECT_FLOAT_EQ(a.rotationAngle().x, 340.0f);
}

// Every pass turns by 3, 4 and -3 degrees about axes the earlier passes have already moved, so the
// result depends on the whole path and not just on the final angles.
TEST(Orientation, SmallChangesOfAllThreeAnglesTumbleAndAllZeroRestores) {
    Dummy ball;
    for (int i = 1; i <= 50; ++i) {
        ball.setRotationAngleZ(3.0f * i);
        ball.setRotationAngleX(4.0f * i);
        ball.setRotationAngleY(-3.0f * i);
    }
    // A tumble is not the turn the three final angles would give applied once each.
    Dummy once;
    once.setRotationAngleZ(150);
    once.setRotationAngleX(200);
    once.setRotationAngleY(-150);
    // A dot product below 0.999 means the two orientations are more than 5 degrees apart.
    EXPECT_LT(std::abs(glm::dot(ball.orientation(), once.orientation())), 0.999f);

    // These single turns of -200, 150 and -150 degrees need not unwind the fifty small passes. The
    // orientation has to return to identity once all three angles are zero, which happens only at
    // the last call.
    ball.setRotationAngleX(0);
    ball.setRotationAngleY(0);
    ball.setRotationAngleZ(0);
    expectSameTurn(ball.orientation(), kIdentityQuat);
}

// The numbers tell the orders apart: moving before turning would put the grandchild at (0, 3, 47).
TEST(Transforms, ScaleThenTurnThenMoveThenTheParent) {
    Dummy parent;
    parent.setPosition({0, 3, 50});
    auto& child = parent.add<Dummy>();
    child.setPosition({1, 0, 0});
    child.setRotationAngleY(90);
    child.setScale({2, 2, 2});
    auto& grandchild = child.add<Dummy>();
    grandchild.setPosition({1, 0, 0});
    // (1,0,0) scaled by 2, turned +90 about y goes to -z, then moved by (1,0,0) and (0,3,50).
    expectNear(grandchild.absolutePosition(), {1, 3, 48});
}

// Unlike scale, size must stay out of the matrix children inherit, or the child would land at (10,
// 10, 10).
TEST(Transforms, SizeScalesNeitherTheFrameNorTheChildren) {
    Dummy parent;
    parent.setSize({10, 10, 10});
    auto& child = parent.add<Dummy>();
    child.setPosition({1, 1, 1});
    expectNear(child.absolutePosition(), {1, 1, 1});
}

TEST(Transforms, MovingAParentMovesTheCachedAbsoluteOfItsSubtree) {
    Dummy root;
    auto& group = root.add<Dummy>();
    auto& leaf = group.add<Dummy>();
    leaf.setPosition({0, 0, 1});
    // This read fills the cache, so the next check fails if moving the root does not reach a node
    // two levels down.
    expectNear(leaf.absolutePosition(), {0, 0, 1});
    root.setPosition({5, 0, 0});
    expectNear(leaf.absolutePosition(), {5, 0, 1});
    group.setPositionZ(-23);
    expectNear(leaf.absolutePosition(), {5, 0, -22});
}

TEST(Transforms, AbsoluteToLocalUndoesEveryAncestor) {
    Dummy scene;
    scene.setPosition({0, 3, 50});
    auto& zone = scene.add<Dummy>();
    auto& box = zone.add<Dummy>();
    box.setPosition({1, -0.5f, 10});
    box.setRotationAngleZ(45);
    box.setScale({2, 1, 1});
    const Vec3 local{0.3f, 0.2f, -0.1f};
    // The uneven scale together with the turn makes the order of undoing matter. The point becomes
    // (0.6, 0.2, -0.1) scaled, about (0.283, 0.566, -0.1) turned, and about (1.283, 3.066, 59.9)
    // in the world.
    const Vec3 world = Vec3(box.absoluteMatrix() * Vec4(local, 1));
    expectNear(box.absoluteToLocal(world), local);
    expectNear(zone.absoluteToLocal(Vec3(0, 3, 50)), {0, 0, 0});
}

TEST(Transforms, OpacityMultipliesDownTheTree) {
    Dummy root;
    root.setOpacity(0.5f);
    auto& child = root.add<Dummy>();
    child.setOpacity(0.8f);
    EXPECT_FLOAT_EQ(child.absoluteOpacity(), 0.4f);
}

TEST(Properties, PathsReachPositionScaleAndAngles) {
    Dummy node;
    node.floatProperty("Position.X").set(2.5f);
    node.floatProperty("Scale.Y").set(3.0f);
    node.floatProperty("RotationAngle.Z").set(90.0f);
    EXPECT_EQ(node.position(), Vec3(2.5f, 0, 0));
    EXPECT_EQ(node.scale(), Vec3(1, 3, 1));
    EXPECT_FLOAT_EQ(node.floatProperty("RotationAngle.Z").get(), 90.0f);
    // An unknown path gives a property that tests false, so a caller can check it before using it.
    EXPECT_FALSE(node.floatProperty("Nonsense"));
}

TEST(Meshes, StrokeCubeHasTwelveEdges) {
    StrokeCube cube;
    EXPECT_EQ(cube.mesh().primitive, Primitive::Lines);
    // Each edge is a separate line with two indices: 12 x 2 = 24.
    EXPECT_EQ(cube.mesh().parts.at(0).indices.size(), 24u);
}

TEST(Meshes, PlaneMapsItsPictureLeftToRightAndTopToBottom) {
    Plane plane;
    for (const Vertex& v : plane.mesh().vertices) {
        // The mesh spans -0.5 to 0.5 whatever the node's size, so adding 0.5 gives 0 to 1. The v
        // coordinate grows with y, so the picture's first row lies at y = -0.5.
        EXPECT_NEAR(v.uv.x, v.position.x + 0.5f, 1e-6f);
        EXPECT_NEAR(v.uv.y, v.position.y + 0.5f, 1e-6f);
    }
}

TEST(Meshes, SphereHasOneRingOfVerticesPerSubdivisionPlusOne) {
    Sphere sphere;
    sphere.setSubdivisions(24, 24);
    EXPECT_EQ(sphere.mesh().vertices.size(), 25u * 25u);
    for (const Vertex& v : sphere.mesh().vertices)
        EXPECT_NEAR(glm::length(v.position), 0.5f, 1e-5f);
}

TEST(Meshes, BoxHasFrontBackAndShaftParts) {
    RectangleBox box;
    const Mesh& mesh = box.mesh();
    // This stops the test on a wrong count, since the lines below index the parts. Their order
    // matters as well as their number.
    ASSERT_EQ(mesh.parts.size(), 3u);
    EXPECT_EQ(mesh.parts[0].slot, MaterialSlot::Front);
    EXPECT_EQ(mesh.parts[1].slot, MaterialSlot::Back);
    EXPECT_EQ(mesh.parts[2].slot, MaterialSlot::Shaft);
    // The shaft is four sides of two triangles, six indices each.
    EXPECT_EQ(mesh.parts[2].indices.size(), 4u * 6u);
}

}  // namespace
