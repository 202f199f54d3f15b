#pragma once

#include <cstdint>
#include <filesystem>
#include <stdexcept>
#include <vector>

namespace engine {

// An 8-bit RGBA image, rows from the top, as the pictures of the game are stored.
struct Picture {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba;  // width * height * 4 bytes

    Picture() = default;
    Picture(int w, int h, std::uint32_t argb = 0xFF000000u);

    // Colours are 0xAARRGGBB, as everywhere in the game.
    std::uint32_t pixel(int x, int y) const;
    void setPixel(int x, int y, std::uint32_t argb);
    bool empty() const { return width == 0 || height == 0; }
};

// Thrown with a message that names the file and says what is wrong with it.
class PictureError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

Picture loadPicture(const std::filesystem::path& file);

// The next smaller mip level: half the size (rounded down, at least 1), each pixel the mean of
// the 2 x 2 block it stands for, or of the pixels there are at an odd last row or column.
Picture halved(const Picture& picture);
void savePicture(const Picture& picture, const std::filesystem::path& file);

}  // namespace engine
