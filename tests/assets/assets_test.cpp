// The committed pictures are what the scene's materials are drawn with; these cases pin the
// properties the scene relies on (sizes, opacity, where the light lines and squares fall).
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <string>

#include "engine/media/picture.h"

namespace {

const std::filesystem::path kAssets = TUBRIX_ASSET_DIR;

// Colours are compared as whole 32-bit values, with no tolerance. The top byte is the alpha, which
// the other cases read with >> 24, so both of these are fully opaque.
constexpr std::uint32_t kTunnelBlue = 0xFF1668C2u;
constexpr std::uint32_t kLineBlue = 0xFF369BEDu;

struct SizeCase {
    const char* file;
    int width;
    int height;
};

class PictureSize : public testing::TestWithParam<SizeCase> {};

// The size checks are fatal, so a picture of the wrong size stops before its pixels are read. The
// pixel check is fatal too: a clear title card gives one message with the first bad position, not
// 640 * 360 = 230400 of them.
TEST_P(PictureSize, HasItsSizeAndIsFullyOpaque) {
    const SizeCase& c = GetParam();
    const engine::Picture p = engine::loadPicture(kAssets / c.file);
    ASSERT_EQ(p.width, c.width);
    ASSERT_EQ(p.height, c.height);
    for (int y = 0; y < p.height; ++y)
        for (int x = 0; x < p.width; ++x)
            ASSERT_EQ(p.pixel(x, y) >> 24, 0xFFu) << c.file << " at " << x << "," << y;
}

// Each SizeCase becomes a test of its own, so one bad picture does not hide the results of the
// others.
INSTANTIATE_TEST_SUITE_P(Assets, PictureSize,
                         testing::Values(SizeCase{"ball.png", 200, 200},
                                         SizeCase{"chequer.png", 128, 32},
                                         SizeCase{"tunnel.png", 20, 200},
                                         SizeCase{"title-card.png", 640, 360}));

// Square, clear outside the rounded corners, opaque over the word in the middle.
TEST(Icons, AreSquareWithClearCornersAndAnOpaqueMiddle) {
    for (const int size : {48, 128, 256}) {
        const engine::Picture p =
            engine::loadPicture(kAssets / "icons" / ("tubrix-" + std::to_string(size) + ".png"));
        // Fatal, because the reads below take their coordinates from the expected size: for 48
        // they are (0, 0), (47, 47) and (24, 24).
        ASSERT_EQ(p.width, size);
        ASSERT_EQ(p.height, size);
        EXPECT_EQ(p.pixel(0, 0) >> 24, 0u) << size;
        EXPECT_EQ(p.pixel(size - 1, size - 1) >> 24, 0u) << size;
        EXPECT_EQ(p.pixel(size / 2, size / 2) >> 24, 0xFFu) << size;
    }
}

TEST(TunnelPicture, HasALightLineOnEveryFifthRowAndBlueElsewhere) {
    const engine::Picture p = engine::loadPicture(kAssets / "tunnel.png");
    int lines = 0;
    for (int y = 0; y < p.height; ++y) {
        // Row 0 is left out although 0 % 5 is 0; the light rows are 5, 10 and so on up to 195.
        const bool line = y > 0 && y % 5 == 0;
        lines += line;
        for (int x = 0; x < p.width; ++x)
            ASSERT_EQ(p.pixel(x, y), line ? kLineBlue : kTunnelBlue) << x << "," << y;
    }
    // The colours are already checked above, so this count depends on the height alone: 39 holds
    // for 196 to 200 rows. It also keeps a picture without rows from passing.
    EXPECT_EQ(lines, 39);
}

TEST(ChequerPicture, AlternatesEightPixelSquaresInFourRows) {
    const engine::Picture p = engine::loadPicture(kAssets / "chequer.png");
    // Sample square centres: away from the black separating lines between rows.
    for (int row = 0; row < 4; ++row) {
        // 16 squares of 8 pixels fill the width of 128, and 4 rows of 8 the height of 32. The last
        // centre sampled is (15 * 8 + 4, 3 * 8 + 4) = (124, 28).
        for (int col = 0; col < 16; ++col) {
            const std::uint32_t px = p.pixel(col * 8 + 4, row * 8 + 4);
            // The neighbour wraps round: column 15 is compared with column 0, which must differ
            // too because the number of columns is even. Rows are not compared with each other.
            const std::uint32_t other = p.pixel(((col + 1) % 16) * 8 + 4, row * 8 + 4);
            EXPECT_NE(px, other) << "square " << col << "," << row << " matches its neighbour";
        }
    }
}

TEST(TitleCard, IsTunnelBlueAtTheEdgesWithAWhiteWordInTheMiddle) {
    const engine::Picture p = engine::loadPicture(kAssets / "title-card.png");
    EXPECT_EQ(p.pixel(0, 0), kTunnelBlue);
    EXPECT_EQ(p.pixel(639, 359), kTunnelBlue);
    EXPECT_EQ(p.pixel(320, 40), kTunnelBlue);

    // The bounds start inside out, so the first white pixel sets all four. With no white at all,
    // left stays at 640 and right at -1, and the checks below fail.
    int left = p.width, right = -1, top = p.height, bottom = -1;
    for (int y = 0; y < p.height; ++y) {
        for (int x = 0; x < p.width; ++x) {
            // Exact white only: a pixel blended with the blue at a letter's edge does not widen
            // the bounds.
            if (p.pixel(x, y) != 0xFFFFFFFFu) continue;
            left = std::min(left, x);
            right = std::max(right, x);
            top = std::min(top, y);
            bottom = std::max(bottom, y);
        }
    }
    // The word spans roughly pixels 113 to 528 across and 145 to 211 down.
    EXPECT_NEAR(left, 113, 12);
    EXPECT_NEAR(right, 528, 12);
    EXPECT_NEAR(top, 145, 8);
    EXPECT_NEAR(bottom, 211, 8);
}

TEST(LoadPicture, NamesTheFileWhenItIsMissingOrNotAPicture) {
    const auto dir = std::filesystem::temp_directory_path() / "tubrix-assets-test";
    std::filesystem::create_directories(dir);
    const auto garbage = dir / "garbage.png";
    {
        // The file is closed before it is loaded, since the bytes may sit in the stream's buffer
        // until then.
        std::FILE* f = std::fopen(garbage.c_str(), "wb");
        ASSERT_NE(f, nullptr);
        std::fputs("not a png at all", f);
        std::fclose(f);
    }
    for (const auto& file : {dir / "absent.png", garbage}) {
        try {
            engine::loadPicture(file);
            // Reached only when loadPicture returns normally. It records the failure without
            // leaving the loop, so the other file is still tried.
            ADD_FAILURE() << "no error for " << file;
        } catch (const engine::PictureError& e) {
            // Looks for the bare file name, so the message is free to give the whole path or only
            // its end.
            EXPECT_NE(std::string(e.what()).find(file.filename().string()), std::string::npos)
                << e.what();
        }
    }
    std::filesystem::remove_all(dir);
}

}  // namespace
