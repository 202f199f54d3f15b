// A renderer keeps what it uploads under the id of the shape or picture it came from. Levels
// come and go, shapes are made and freed; one id must always name one mesh, and a shape made
// where a freed one lay must not pass for it.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <set>
#include <tuple>
#include <vector>

#include "engine/scene/shapes.h"
#include "form_fixture.h"

namespace {

using tubrix_test::FormeMontree;

// What each drawn id's mesh looked like the first time, and every draw that disagreed.
struct MeshJournal final : engine::Renderer {
    using Shape = std::tuple<std::size_t, std::size_t, engine::Primitive>;
    std::map<std::uint64_t, Shape> seen;
    std::vector<std::uint64_t> mismatches;
    long draws = 0;

    void beginFrame(const engine::FrameSetup&) override {}
    void endFrame(const engine::DissolveEffect&) override {}
    void draw(const engine::DrawItem& item) override {
        const engine::Mesh& mesh = item.geometry->mesh();
        const Shape shape{mesh.vertices.size(), mesh.parts.size(), mesh.primitive};
        const auto [at, fresh] = seen.emplace(item.geometry->id(), shape);
        if (!fresh && at->second != shape) mismatches.push_back(item.geometry->id());
        ++draws;
    }
};

class MeshIdentity : public FormeMontree {};

TEST_F(MeshIdentity, OneIdNamesOneMeshAsLevelsAreBuiltAndTornDown) {
    MeshJournal journal;
    for (int niveau : {7, 3, 7, 10, 3}) {
        form.jeu = ejMenu;
        form.btnNiveau[static_cast<std::size_t>(niveau - 1)]->click();
        tick(250);  // past the dissolve, into play
        form.affichage3D.runFrame(journal);
    }
    EXPECT_GT(journal.draws, 0);
    EXPECT_TRUE(journal.mismatches.empty()) << journal.mismatches.size() << " draws disagreed";
}

TEST(ShapeId, AShapeMadeWhereAFreedOneLayHasAnIdOfItsOwn) {
    engine::Node root("root");
    std::set<std::uint64_t> ids;
    std::set<const void*> addresses;
    constexpr int kShapes = 200;
    for (int i = 0; i < kShapes; ++i) {
        engine::Shape3D& shape = i % 2 ? static_cast<engine::Shape3D&>(root.add<engine::Sphere>())
                                       : root.add<engine::RectangleBox>();
        ids.insert(shape.id());
        addresses.insert(&shape);
        root.detach(shape);  // freed at once: the next one may well take its place
    }
    // With the usual allocator the addresses repeat (AddressSanitizer holds freed memory back,
    // so there they may all differ); the ids never do.
    EXPECT_EQ(ids.size(), static_cast<std::size_t>(kShapes))
        << addresses.size() << " addresses for " << kShapes << " shapes";
}

TEST(PictureId, ACopyIsAnotherPictureAndAMoveHandsTheIdOver) {
    engine::Picture original(4, 4, 0xFF102030u);
    const std::uint64_t id = original.id();
    const engine::Picture copy = original;
    EXPECT_NE(copy.id(), id);
    engine::Picture moved = std::move(original);
    EXPECT_EQ(moved.id(), id);
    EXPECT_NE(original.id(), id) << "the emptied picture must not keep the id it handed over";
    engine::Picture assigned(1, 1);
    assigned = moved;
    EXPECT_NE(assigned.id(), moved.id());
}

}  // namespace
