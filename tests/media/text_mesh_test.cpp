/*
 * Checks the solid letters from buildExtrudedText by measuring the mesh instead of comparing it
 * with stored data. Helpers take one material part out as triangles and derive cap area, bounding
 * box and whether a point lies on ink; the tests combine these to judge fit, winding, wall
 * direction and curve detail. The box is centred on the origin with x to the right, y down and the
 * front cap at negative z. Arial, DejaVu Sans, Nimbus Sans and Liberation Sans are looked up on
 * the machine.
 */
#include "engine/media/text_mesh.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <stdexcept>
#include <string>
#include <vector>

namespace engine {
namespace {

const FontSpec kArialBlack{"Arial", 12, FontWeight::Black};
const Vec3 kBox{10.0f, 3.0f, 0.5f};
constexpr float kTiny = 1e-4f;

using Triangle = std::array<Vec3, 3>;

// The result refers into the mesh, so the mesh must outlive it. A missing slot throws, which fails
// the calling test instead of passing as an empty part.
const MeshPart& part(const Mesh& mesh, MaterialSlot slot) {
    for (const MeshPart& p : mesh.parts)
        if (p.slot == slot) return p;
    throw std::logic_error("mesh has no such part");
}

std::vector<Triangle> triangles(const Mesh& mesh, MaterialSlot slot) {
    const auto& indices = part(mesh, slot).indices;
    std::vector<Triangle> out;
    // Written as i + 2 < size because size() - 2 would wrap round to a huge unsigned number for an
    // empty part.
    for (std::size_t i = 0; i + 2 < indices.size(); i += 3)
        out.push_back({mesh.vertices[indices[i]].position, mesh.vertices[indices[i + 1]].position,
                       mesh.vertices[indices[i + 2]].position});
    return out;
}

// Twice the signed area in x, y (y down, so negative is counter-clockwise seen from -z).
double signedArea2(const Triangle& t) {
    // The products are taken in double to limit rounding when they nearly cancel. For (0,0),
    // (1,0), (0,1) the result is 1 * 1 - 0 * 0 = 1, twice the area of 0.5.
    return double(t[1].x - t[0].x) * (t[2].y - t[0].y) -
           double(t[1].y - t[0].y) * (t[2].x - t[0].x);
}

// Adds magnitudes, so front and back caps give comparable sums despite their opposite winding.
// Overlapping triangles would be counted twice.
double capArea(const Mesh& mesh, MaterialSlot slot) {
    double sum = 0;
    for (const Triangle& t : triangles(mesh, slot)) sum += std::abs(signedArea2(t)) / 2;
    return sum;
}

// Tests p against the front triangles by barycentric weights: three smaller signed areas, each
// divided by the whole. Dividing by the signed whole cancels the winding, so inside means no
// negative weight in either direction. At the centroid all three weights are 1/3.
bool insideCap(const Mesh& mesh, Vec2 p) {
    for (const Triangle& t : triangles(mesh, MaterialSlot::Front)) {
        const double whole = signedArea2(t);
        // This local name hides the part function above for the rest of the loop body.
        const auto part = [&](Vec3 a, Vec3 b) {
            return (double(b.x - a.x) * (p.y - a.y) - double(b.y - a.y) * (p.x - a.x)) / whole;
        };
        const double u = part(t[1], t[2]), v = part(t[2], t[0]), w = part(t[0], t[1]);
        // The small negative tolerance counts points on an edge as inside, so rounding opens no
        // gap between neighbouring triangles.
        if (u >= -1e-9 && v >= -1e-9 && w >= -1e-9) return true;
    }
    return false;
}

struct Extent {
    // The limits start inverted so that the first vertex replaces both. A mesh without vertices
    // keeps them and gets a size of -2e9 per axis, so check for ink before trusting an extent.
    Vec3 low{1e9f}, high{-1e9f};
    Vec3 size() const { return high - low; }
};

Extent extent(const Mesh& mesh) {
    Extent e;
    for (const Vertex& v : mesh.vertices) {
        e.low = glm::min(e.low, v.position);
        e.high = glm::max(e.high, v.position);
    }
    return e;
}

TEST(ExtrudedText, PartsAreTheThreeSlotsWithValidTriangles) {
    const Mesh mesh = buildExtrudedText("Tubrix", kArialBlack, kBox);
    EXPECT_EQ(mesh.primitive, Primitive::Triangles);
    ASSERT_EQ(mesh.parts.size(), 3u);
    EXPECT_EQ(mesh.parts[0].slot, MaterialSlot::Front);
    EXPECT_EQ(mesh.parts[1].slot, MaterialSlot::Back);
    EXPECT_EQ(mesh.parts[2].slot, MaterialSlot::Shaft);
    for (const MeshPart& p : mesh.parts) {
        EXPECT_FALSE(p.indices.empty());
        EXPECT_EQ(p.indices.size() % 3, 0u);
        // The helpers index the vertices without a bounds check, so an index past the end must
        // stop the test here.
        for (std::uint32_t i : p.indices) ASSERT_LT(i, mesh.vertices.size());
    }
}

TEST(ExtrudedText, FillsTheBoxWithoutLeavingIt) {
    const Mesh mesh = buildExtrudedText("Tubrix", kArialBlack, kBox);
    const Extent e = extent(mesh);
    EXPECT_GE(e.low.x, -kBox.x / 2 - kTiny);
    EXPECT_LE(e.high.x, kBox.x / 2 + kTiny);
    EXPECT_GE(e.low.y, -kBox.y / 2 - kTiny);
    EXPECT_LE(e.high.y, kBox.y / 2 + kTiny);
    EXPECT_NEAR(e.low.z, -kBox.z / 2, kTiny);
    EXPECT_NEAR(e.high.z, kBox.z / 2, kTiny);

    // Either the height is 80 % of the box, or the width had to be fitted.
    const Vec3 size = e.size();
    // For this box the target height is 0.8 * 3 = 2.4. If the text at that height is wider than
    // 10, it is shrunk to a width of 10 and ends up lower than 2.4.
    const bool heightFits = std::abs(size.y - 0.8f * kBox.y) < 1e-3f && size.x <= kBox.x + kTiny;
    const bool widthFits = std::abs(size.x - kBox.x) < 1e-3f && size.y <= 0.8f * kBox.y + kTiny;
    EXPECT_TRUE(heightFits || widthFits) << size.x << " x " << size.y;

    EXPECT_NEAR(e.low.x + e.high.x, 0.0f, 1e-3f);
    EXPECT_NEAR(e.low.y + e.high.y, 0.0f, 1e-3f);
}

TEST(ExtrudedText, NarrowBoxFitsTheWidth) {
    const Vec3 narrow{2.0f, 3.0f, 0.5f};
    const Vec3 size = extent(buildExtrudedText("Tubrix", kArialBlack, narrow)).size();
    EXPECT_NEAR(size.x, narrow.x, 1e-3f);
    // Six letters in a width of 2 cannot reach the target height of 2.4, so the width has to be
    // the limit.
    EXPECT_LT(size.y, 0.8f * narrow.y);
}

TEST(ExtrudedText, CapsSitOnTheirFacesWithBoxUvs) {
    const Mesh mesh = buildExtrudedText("Tubrix", kArialBlack, kBox);
    const struct {
        MaterialSlot slot;
        float z;
        Vec3 normal;
    } faces[] = {{MaterialSlot::Front, -kBox.z / 2, {0, 0, -1}},
                 {MaterialSlot::Back, kBox.z / 2, {0, 0, 1}}};
    for (const auto& face : faces) {
        for (std::uint32_t i : part(mesh, face.slot).indices) {
            const Vertex& v = mesh.vertices[i];
            ASSERT_FLOAT_EQ(v.position.z, face.z);
            ASSERT_EQ(v.normal, face.normal);
            // The texture spans the box, not the ink: x = -5 gives 0, x = 0 gives 0.5 and x = 5
            // gives 1.
            ASSERT_NEAR(v.uv.x, (v.position.x + kBox.x / 2) / kBox.x, 1e-5f);
            ASSERT_NEAR(v.uv.y, (v.position.y + kBox.y / 2) / kBox.y, 1e-5f);
        }
    }
}

// The renderer culls by winding, so each cap must turn the way the header promises.
TEST(ExtrudedText, CapsAreWoundCounterClockwiseFromOutsideAndMatch) {
    const Mesh mesh = buildExtrudedText("Tubrix", kArialBlack, kBox);
    for (const Triangle& t : triangles(mesh, MaterialSlot::Front)) ASSERT_LT(signedArea2(t), 0.0);
    // The back is seen from +z, where x, y appears mirrored, so counter-clockwise from outside has
    // the opposite sign.
    for (const Triangle& t : triangles(mesh, MaterialSlot::Back)) ASSERT_GT(signedArea2(t), 0.0);

    const double front = capArea(mesh, MaterialSlot::Front);
    EXPECT_GT(front, 0.1 * kBox.x * kBox.y);  // bold letters cover a good part of the box
    EXPECT_NEAR(capArea(mesh, MaterialSlot::Back), front, 1e-6 * front);
}

TEST(ExtrudedText, ReadsUprightFromTheFront) {
    // An "L": the stem on the left, the foot at the bottom (+y, since y points down).
    const Mesh mesh = buildExtrudedText("L", {"DejaVu Sans"}, kBox);
    const Extent e = extent(mesh);
    const Vec3 s = e.size();
    // Takes fractions of the ink's bounding box, (0, 0) at top left and (1, 1) at bottom right, so
    // the probes do not depend on how the letter was scaled.
    const auto at = [&](float fx, float fy) {
        return Vec2(e.low.x + fx * s.x, e.low.y + fy * s.y);
    };
    EXPECT_TRUE(insideCap(mesh, at(0.05f, 0.05f))) << "top of the stem";
    EXPECT_TRUE(insideCap(mesh, at(0.95f, 0.97f))) << "end of the foot";
    // A mirrored L would have its stem here and an upside-down one its foot, so this probe catches
    // both.
    EXPECT_FALSE(insideCap(mesh, at(0.95f, 0.05f))) << "empty top right";
}

struct ShaftCase {
    // Becomes part of the test name, so GoogleTest needs it unique within the suite and made of
    // letters and digits.
    const char* name;
    FontSpec font;
    const char* text;
};

class ExtrudedShaft : public ::testing::TestWithParam<ShaftCase> {};

// TrueType and CFF fonts wind their contours oppositely, and holes the other way again; in all
// of them the side walls must face away from the ink.
TEST_P(ExtrudedShaft, FacesAwayFromTheInk) {
    const Mesh mesh = buildExtrudedText(GetParam().text, GetParam().font, kBox);
    const auto& indices = part(mesh, MaterialSlot::Shaft).indices;
    ASSERT_FALSE(indices.empty());
    // A wall quad is two triangles stored one after the other, and the loop below steps through
    // them six indices at a time.
    ASSERT_EQ(indices.size() % 6, 0u);
    // Small against a letter's stroke but well above float rounding, so the probes land just
    // beside the wall.
    const float step = 1e-3f;
    for (std::size_t i = 0; i < indices.size(); i += 6) {
        const Vertex& a = mesh.vertices[indices[i]];
        const Vec3 n = a.normal;
        ASSERT_NEAR(n.z, 0.0f, 1e-6f);
        ASSERT_NEAR(glm::length(n), 1.0f, 1e-5f);

        // Two corners occur twice among the six indices. They are opposite ends of the diagonal,
        // so their mean is the quad's centre and the average is not pulled aside.
        Vec3 centre(0);
        for (std::size_t k = 0; k < 6; ++k) {
            const Vertex& v = mesh.vertices[indices[i + k]];
            ASSERT_EQ(v.normal, n) << "a quad is flat-shaded";
            centre += v.position / 6.0f;
        }
        // Dropping z puts the centre on the middle of an outline segment, where the ink test in x,
        // y applies.
        const Vec2 mid(centre);
        ASSERT_FALSE(insideCap(mesh, mid + step * Vec2(n))) << "quad " << i / 6;
        ASSERT_TRUE(insideCap(mesh, mid - step * Vec2(n))) << "quad " << i / 6;

        for (std::size_t k = 0; k < 6; k += 3) {
            const Vec3 p0 = mesh.vertices[indices[i + k]].position;
            const Vec3 p1 = mesh.vertices[indices[i + k + 1]].position;
            const Vec3 p2 = mesh.vertices[indices[i + k + 2]].position;
            // The cross product gives the direction the winding faces, and a positive dot product
            // means it agrees with the stored normal.
            ASSERT_GT(glm::dot(glm::cross(p1 - p0, p2 - p0), n), 0.0f) << "CCW from outside";
        }
    }
}

TEST_P(ExtrudedShaft, RunsFromFrontToBackAndRoundTheContour) {
    const Mesh mesh = buildExtrudedText(GetParam().text, GetParam().font, kBox);
    for (std::uint32_t i : part(mesh, MaterialSlot::Shaft).indices) {
        const Vertex& v = mesh.vertices[i];
        ASSERT_GE(v.uv.x, 0.0f);
        ASSERT_LE(v.uv.x, 1.0f);
        // The sign of z is enough to tell the two rims apart, at -0.25 and 0.25 for this box.
        if (v.position.z < 0)
            ASSERT_EQ(v.uv.y, 0.0f);
        else
            ASSERT_EQ(v.uv.y, 1.0f);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Fonts, ExtrudedShaft,
    ::testing::Values(ShaftCase{"ArialBlackI", kArialBlack, "I"},
                      ShaftCase{"ArialBlackTubrix", kArialBlack, "Tubrix"},
                      ShaftCase{"TrueTypeO", {"DejaVu Sans"}, "O"},
                      ShaftCase{"CffO", {"Nimbus Sans"}, "O"},
                      ShaftCase{"CffBoldA", {"Nimbus Sans", 12, FontWeight::Bold}, "A"}),
    [](const auto& instance) { return std::string(instance.param.name); });

class CurveFlattening : public ::testing::TestWithParam<ShaftCase> {};

// Counts the straight segments of the flattened outline, as each one raises a single wall quad.
std::size_t shaftQuads(const Mesh& mesh) {
    return part(mesh, MaterialSlot::Shaft).indices.size() / 6;
}

// Joining only the outline's points would cut an O's area by a tenth or more; flattened curves
// stay close to the finest flattening, and a finer flatness only adds segments.
TEST_P(CurveFlattening, FollowsTheCurves) {
    const FontSpec& font = GetParam().font;
    const Mesh coarse = buildExtrudedText(GetParam().text, font, kBox, 1.0f);
    const Mesh fine = buildExtrudedText(GetParam().text, font, kBox, 0.05f);
    const Mesh straight = buildExtrudedText("I", font, kBox, 1.0f);

    EXPECT_GT(shaftQuads(coarse), 4 * shaftQuads(straight));
    EXPECT_GT(shaftQuads(fine), shaftQuads(coarse));
    EXPECT_LT(shaftQuads(coarse), 200u) << "flatness 1 should stay modest";
    const double area = capArea(coarse, MaterialSlot::Front);
    EXPECT_NEAR(area, capArea(fine, MaterialSlot::Front), 0.01 * area);
}

INSTANTIATE_TEST_SUITE_P(Fonts, CurveFlattening,
                         ::testing::Values(ShaftCase{"TrueType", {"DejaVu Sans"}, "O"},
                                           ShaftCase{"Cff", {"Nimbus Sans"}, "O"}),
                         [](const auto& instance) { return std::string(instance.param.name); });

TEST(ExtrudedText, AccentedLettersDecodeAsOneGlyph) {
    // Read byte by byte, "é" would be the two glyphs "Ã©", wider than tall.
    for (const char* text : {"\u00e9", "e\u0301"}) {
        // The loop covers both spellings of the letter, one code point and an e followed by the
        // combining accent U+0301. Both must come out as a single accented letter.
        const Mesh mesh = buildExtrudedText(text, kArialBlack, kBox);
        ASSERT_FALSE(part(mesh, MaterialSlot::Front).indices.empty()) << text;
        const Vec3 size = extent(mesh).size();
        EXPECT_LT(size.x, size.y) << text;
        EXPECT_NEAR(size.y, 0.8f * kBox.y, 1e-3f) << text;
    }
    // The accent adds ink above the x-height, so the "e" itself comes out smaller.
    const Mesh plain = buildExtrudedText("e", kArialBlack, kBox);
    const Mesh accented = buildExtrudedText("\u00e9", kArialBlack, kBox);
    // Both meshes are scaled to the same height of 2.4, so the accent's share of it leaves less
    // for the e and narrows it.
    EXPECT_LT(extent(accented).size().x, extent(plain).size().x);
}

TEST(ExtrudedText, TextWithoutInkGivesThreeEmptyParts) {
    for (const char* text : {"", "   ", "\t\n", "\u6f22"}) {
        // The last string is a character the font lacks. It gets no placeholder box here, whereas
        // shapeLine keeps the face's missing glyph.
        const Mesh mesh = buildExtrudedText(text, {"Liberation Sans"}, kBox);
        EXPECT_TRUE(mesh.vertices.empty()) << text;
        // The three slots exist even without ink, so code that looks up a part still finds it.
        ASSERT_EQ(mesh.parts.size(), 3u);
        for (const MeshPart& p : mesh.parts) EXPECT_TRUE(p.indices.empty()) << text;
    }
}

TEST(ExtrudedText, MissingGlyphIsSkipped) {
    const FontSpec font{"Liberation Sans"};
    // The skipped character must take no room either: a gap would move the letters and the
    // positions would differ.
    const Mesh with = buildExtrudedText("I\u6f22I", font, kBox);
    const Mesh without = buildExtrudedText("II", font, kBox);
    ASSERT_EQ(with.vertices.size(), without.vertices.size());
    for (std::size_t i = 0; i < with.vertices.size(); ++i)
        ASSERT_EQ(with.vertices[i].position, without.vertices[i].position);
}

TEST(ExtrudedText, AnOpenFaceGivesTheSameMeshAsTheFontItWasFoundFor) {
    const FontSpec font{"DejaVu Sans", 12, FontWeight::Bold};
    FontFace face(findFontFile(font));
    face.setPixelSize(7);  // the mesh must not depend on a rasteriser's size
    const Mesh fromFace = buildExtrudedText("Ab", face, kBox);
    const Mesh fromFont = buildExtrudedText("Ab", font, kBox);
    ASSERT_EQ(fromFace.vertices.size(), fromFont.vertices.size());
    for (std::size_t i = 0; i < fromFace.vertices.size(); ++i)
        ASSERT_EQ(fromFace.vertices[i].position, fromFont.vertices[i].position);
}

TEST(ExtrudedText, RejectsBoxesAndFlatnessItCannotUse) {
    // NaN has its own case because comparisons with it are false, so a test such as height <= 0
    // would let it through. A depth of 0 is missing from the list because it is accepted.
    const struct {
        Vec3 box;
        float flatness;
    } cases[] = {{{0, 3, 1}, 1},    {{10, 0, 1}, 1}, {{10, 3, -1}, 1},
                 {{10, NAN, 1}, 1}, {{10, 3, 1}, 0}, {{10, 3, 1}, -2}};
    for (const auto& c : cases)
        EXPECT_THROW(buildExtrudedText("I", kArialBlack, c.box, c.flatness), std::invalid_argument)
            << c.box.x << " " << c.box.y << " " << c.box.z << " / " << c.flatness;
}

TEST(ExtrudedText, FlatBoxHasCapsButNoShaft) {
    // With no depth both caps lie in one plane and walls would have no area, so the shaft part is
    // present but empty.
    const Mesh mesh = buildExtrudedText("O", {"DejaVu Sans"}, {10, 3, 0});
    EXPECT_FALSE(part(mesh, MaterialSlot::Front).indices.empty());
    EXPECT_TRUE(part(mesh, MaterialSlot::Shaft).indices.empty());
}

}  // namespace
}  // namespace engine
