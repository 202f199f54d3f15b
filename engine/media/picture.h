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
    // A copy is another picture with an id of its own; a move hands the id over and leaves the
    // emptied picture a new one.
    Picture(const Picture& other);
    Picture& operator=(const Picture& other);
    Picture(Picture&& other) noexcept;
    Picture& operator=(Picture&& other) noexcept;

    // Names this picture for as long as the program runs, never reused: what a renderer keys
    // the texture it uploaded by (an address may be reused by the next picture made).
    std::uint64_t id() const { return id_; }

    // Colours are 0xAARRGGBB, as everywhere in the game.
    std::uint32_t pixel(int x, int y) const;
    void setPixel(int x, int y, std::uint32_t argb);
    bool empty() const { return width == 0 || height == 0; }

  private:
    static std::uint64_t nextId();
    std::uint64_t id_ = nextId();
};

// Thrown with a message that names the file and says what is wrong with it.
class PictureError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

Picture loadPicture(const std::filesystem::path& file);

// The next smaller mip level: half the size (rounded down, at least 1), each pixel the mean of
// the 2 x 2 block it stands for. An odd last row or column is left out; an axis 1 pixel wide
// stays 1 wide and is averaged along the other axis only.
Picture halved(const Picture& picture);
void savePicture(const Picture& picture, const std::filesystem::path& file);

}  // namespace engine
