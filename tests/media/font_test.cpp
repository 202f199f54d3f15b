/*
 * Runs font lookup and face opening against the fonts installed on the machine, so families such
 * as Arial and DejaVu Sans must resolve there. A FontSpec goes through findFontFile or FontFinder
 * to a file, a FontFace opens it, and the fields FreeType fills in on the handle show what was
 * really loaded. Files that must be refused are written to a scratch folder, and the FontError
 * text is checked for the path and the cause.
 */
#include "engine/media/font.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <utility>

namespace engine {
namespace {

using ::testing::AllOf;
using ::testing::HasSubstr;

struct LookupCase {
    const char* name;
    FontSpec font;
    // style_flags has one bit for bold and no scale of weights, so a Black face is expected to set
    // it as well.
    bool bold;
    bool italic;
};

class FontLookup : public ::testing::TestWithParam<LookupCase> {};

// The weight and slant must reach fontconfig: a Black request that came back as the regular
// face would still "find a font".
TEST_P(FontLookup, FindsAnOutlineFaceOfTheRequestedStyle) {
    const LookupCase& c = GetParam();
    const std::filesystem::path file = findFontFile(c.font);
    ASSERT_TRUE(std::filesystem::is_regular_file(file)) << file;

    FontFace face(file);
    ASSERT_NE(face.handle(), nullptr);
    // A bitmap-only face would open too, but it has no outlines to scale to other sizes.
    EXPECT_TRUE(FT_IS_SCALABLE(face.handle())) << file;
    EXPECT_EQ((face.handle()->style_flags & FT_STYLE_FLAG_BOLD) != 0, c.bold) << file;
    EXPECT_EQ((face.handle()->style_flags & FT_STYLE_FLAG_ITALIC) != 0, c.italic) << file;
}

INSTANTIATE_TEST_SUITE_P(
    Fonts, FontLookup,
    ::testing::Values(LookupCase{"ArialBlack", {"Arial", 12, FontWeight::Black}, true, false},
                      LookupCase{"ArialItalic",
                                 {"Arial", 12, FontWeight::Regular, FontSlant::Italic},
                                 false,
                                 true},
                      LookupCase{"DefaultSans", {}, false, false},
                      LookupCase{"DefaultSansBold", {"", 20, FontWeight::Bold}, true, false}),
    [](const auto& instance) { return std::string(instance.param.name); });

TEST(FontLookup, OneFinderServesManyLookups) {
    FontFinder finder;
    const FontLocation regular = finder.locate({"DejaVu Sans"});
    const FontLocation bold = finder.locate({"DejaVu Sans", 12, FontWeight::Bold});
    // Equal paths would mean that the second lookup ignored the weight or repeated the first
    // answer.
    EXPECT_NE(regular.file, bold.file);
    EXPECT_NO_THROW(FontFace{regular});
}

TEST(FontDescription, NamesFamilyAndStyleForMessages) {
    // The size of 12 stays out of the text, and Regular is dropped when a slant is named, as the
    // last case shows.
    EXPECT_EQ(describeFont({"Arial", 12, FontWeight::Black}), "\"Arial\" (Black)");
    EXPECT_EQ(describeFont({"Arial", 12, FontWeight::Bold, FontSlant::Italic}),
              "\"Arial\" (Bold Italic)");
    EXPECT_EQ(describeFont({"", 12, FontWeight::Regular, FontSlant::Italic}),
              "the default sans-serif font (Italic)");
}

// Gives each test a scratch folder. The process id in its name keeps test processes running side
// by side apart; tests within one process reuse the path in turn, which works because TearDown
// removes the folder and its contents.
class FontFileErrors : public ::testing::Test {
  protected:
    void SetUp() override {
        dir_ = std::filesystem::temp_directory_path() /
               ("tubrix-font-test-" + std::to_string(::getpid()));
        std::filesystem::create_directories(dir_);
    }
    void TearDown() override { std::filesystem::remove_all(dir_); }

    std::filesystem::path dir_;
};

// What stands where a font was found: each is refused at once with the file named, and none
// blocks (a FIFO waits for a writer when opened as a plain file is).
struct NotAFontCase {
    const char* name;
    // A plain function pointer is enough because the lambdas in the table capture nothing.
    void (*make)(const std::filesystem::path& file);
    const char* said;
};

// clang-format off
const NotAFontCase kNotFonts[] = {
    {"missing", [](const std::filesystem::path&) {}, "missing"},
    {"fifo", [](const std::filesystem::path& f) { ASSERT_EQ(::mkfifo(f.c_str(), 0600), 0); }, "cannot be read"},
    {"folder", [](const std::filesystem::path& f) { std::filesystem::create_directory(f); }, "cannot be read"},
    {"cut short", [](const std::filesystem::path& f) {
        std::ifstream whole(findFontFile({"DejaVu Sans"}), std::ios::binary);
        // Keeping the first 4096 bytes gives a file that begins like a real font but lacks most of
        // its data.
        std::string head(4096, '\0');
        whole.read(head.data(), static_cast<std::streamsize>(head.size()));
        std::ofstream(f, std::ios::binary) << head;
    }, ""},
};
// clang-format on

TEST_F(FontFileErrors, WhatIsNotAFontFileIsRefusedAndNamed) {
    for (const NotAFontCase& c : kNotFonts) {
        const auto file = dir_ / (std::string(c.name) + ".ttf");
        c.make(file);
        try {
            FontFace face(file);
            // Non-fatal, unlike FAIL, so the remaining cases still run.
            ADD_FAILURE() << c.name << ": opened";
        } catch (const FontError& e) {
            EXPECT_THAT(e.what(), AllOf(HasSubstr(file.string()), HasSubstr(c.said))) << c.name;
        }
    }
}

TEST_F(FontFileErrors, FileThatIsNotAFontIsNamed) {
    const auto file = dir_ / "notes.ttf";
    // The temporary stream closes at the end of the statement, so the text is written out before
    // the face opens the file.
    std::ofstream(file) << "these are not the glyphs you are looking for\n";
    try {
        FontFace face(file);
        FAIL() << "opened a text file as a font";
    } catch (const FontError& e) {
        EXPECT_THAT(e.what(), AllOf(HasSubstr(file.string()), HasSubstr("not a font")));
    }
}

// Replacing an open face must release the old face before the library that owns it.
TEST(FontFaceOwnership, MovedFacesStayUsable) {
    FontFace a(findFontFile({"DejaVu Sans"}));
    FontFace b(findFontFile({"DejaVu Sans", 12, FontWeight::Bold}));
    // Copied before the move, since b's path cannot be relied on afterwards.
    const std::filesystem::path boldFile = b.file();
    a = std::move(b);
    EXPECT_EQ(a.file(), boldFile);
    a.setPixelSize(32);
    EXPECT_EQ(a.handle()->size->metrics.y_ppem, 32);

    FontFace c(std::move(a));
    // A point is 1/72 inch, so the size is 24 * 96 / 72 = 32 pixels per em.
    c.setCharSize(24.0f, 96);
    EXPECT_EQ(c.handle()->size->metrics.y_ppem, 32);  // 24 pt at 96 dpi
}

}  // namespace
}  // namespace engine
