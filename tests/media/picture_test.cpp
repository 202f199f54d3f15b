// The mip levels the renderer uploads: each the mean of the pixels it stands for, down to 1 x 1
// whatever the picture's shape.
#include "engine/media/picture.h"

#include <gtest/gtest.h>

namespace {

using engine::Picture;

Picture row(std::initializer_list<std::uint32_t> pixels) {
    Picture p(static_cast<int>(pixels.size()), 1);
    int x = 0;
    for (std::uint32_t c : pixels) p.setPixel(x++, 0, c);
    return p;
}

TEST(MipLevel, AveragesEachTwoByTwoBlockChannelByChannel) {
    Picture p(4, 2);
    // The left block: two white, two black pixels, half transparent; the right block all red.
    p.setPixel(0, 0, 0xFFFFFFFFu);
    p.setPixel(1, 1, 0x00FFFFFFu);
    p.setPixel(1, 0, 0x00000000u);
    p.setPixel(0, 1, 0xFF000000u);
    for (int x : {2, 3})
        for (int y : {0, 1}) p.setPixel(x, y, 0xFFFF0000u);
    const Picture half = engine::halved(p);
    ASSERT_EQ(half.width, 2);
    ASSERT_EQ(half.height, 1);
    EXPECT_EQ(half.pixel(0, 0), 0x80808080u);
    EXPECT_EQ(half.pixel(1, 0), 0xFFFF0000u);
}

TEST(MipLevel, NarrowAndOddPicturesShrinkToOnePixel) {
    struct Case {
        int width, height, levels;  // levels below the picture down to 1 x 1
    };
    for (const Case c : {Case{20, 200, 7}, Case{640, 360, 9}, Case{1, 1, 0}, Case{3, 1, 1}}) {
        Picture level(c.width, c.height, 0xFF336699u);
        int levels = 0;
        while (level.width > 1 || level.height > 1) {
            const Picture next = engine::halved(level);
            EXPECT_EQ(next.width, std::max(level.width / 2, 1));
            EXPECT_EQ(next.height, std::max(level.height / 2, 1));
            EXPECT_EQ(next.pixel(next.width - 1, next.height - 1), 0xFF336699u)
                << "a flat colour stays itself at every level";
            level = next;
            ++levels;
        }
        EXPECT_EQ(levels, c.levels) << c.width << "x" << c.height;
    }
    EXPECT_EQ(engine::halved(row({0xFF000000u, 0xFFFFFFFFu, 0xFF0000FFu})).pixel(0, 0), 0xFF808080u)
        << "an odd last column is left out of the smaller level";
}

}  // namespace
