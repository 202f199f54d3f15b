#include <gtest/gtest.h>

#include "engine/media/font.h"
#include "engine/scene/shapes.h"

namespace engine {
namespace {

// Letters looked up in a configuration the caller loaded are the letters a configuration of
// their own would give: the same face, at the node's size, with the same flatness.
TEST(Text3D, LettersFromASharedFontConfigurationAreTheSame) {
    auto letters = [](std::optional<FontFinder> finder) {
        Text3D text("letters");
        text.setSize({10, 3, 0.5f});
        text.setText("Tubrix");
        text.setFont({"DejaVu Sans", 11, FontWeight::Bold});
        text.setFlatness(0.5f);
        if (finder) text.shareFonts(*finder);
        return text.mesh();
    };
    const Mesh own = letters(std::nullopt);
    const Mesh shared = letters(FontFinder());
    ASSERT_FALSE(own.vertices.empty());
    ASSERT_EQ(shared.vertices.size(), own.vertices.size());
    for (std::size_t i = 0; i < own.vertices.size(); ++i)
        ASSERT_EQ(shared.vertices[i].position, own.vertices[i].position) << "vertex " << i;
    ASSERT_EQ(shared.parts.size(), own.parts.size());
    for (std::size_t i = 0; i < own.parts.size(); ++i)
        EXPECT_EQ(shared.parts[i].indices, own.parts[i].indices) << "part " << i;
}

}  // namespace
}  // namespace engine
