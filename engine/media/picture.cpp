/*
 * Holds RGBA images in memory, shrinks them, and moves them to and from PNG files through libpng's
 * simplified API. Bytes lie in R, G, B, A order with no row padding, so loading and saving hand
 * the vector straight to libpng. Ids come from one process-wide counter: construction and copying
 * draw a new one, while setPixel leaves the id unchanged. File failures surface as PictureError.
 */
#include "engine/media/picture.h"

#include <png.h>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <memory>
#include <string>
#include <utility>

namespace engine {

namespace {

// unique_ptr skips its deleter for a null pointer, so a failed fopen never reaches fclose.
struct FileCloser {
    void operator()(std::FILE* f) const { std::fclose(f); }
};
using File = std::unique_ptr<std::FILE, FileCloser>;

std::string describe(const std::filesystem::path& file) {
    return "\"" + file.string() + "\"";
}

}  // namespace

// The atomic increment gives concurrent callers different values. Counting starts at 1.
std::uint64_t Picture::nextId() {
    static std::atomic<std::uint64_t> last{0};
    return ++last;
}

// id_ is left out of the initialiser list on purpose: its default initialiser then draws a fresh
// id.
Picture::Picture(const Picture& other)
    : width(other.width), height(other.height), rgba(other.rgba) {}

// New contents need a new id, or a texture keyed by the old one would pass for them.
// Self-assignment changes nothing and keeps the id.
Picture& Picture::operator=(const Picture& other) {
    if (this == &other) return *this;
    width = other.width;
    height = other.height;
    rgba = other.rgba;
    id_ = nextId();
    return *this;
}

// A moved-from vector has unspecified contents, so it is cleared to match the zeroed size.
Picture::Picture(Picture&& other) noexcept
    : width(std::exchange(other.width, 0)),
      height(std::exchange(other.height, 0)),
      rgba(std::move(other.rgba)),
      id_(std::exchange(other.id_, nextId())) {
    other.rgba.clear();
}

Picture& Picture::operator=(Picture&& other) noexcept {
    if (this == &other) return *this;
    width = std::exchange(other.width, 0);
    height = std::exchange(other.height, 0);
    rgba = std::move(other.rgba);
    other.rgba.clear();
    id_ = std::exchange(other.id_, nextId());
    return *this;
}

Picture::Picture(int w, int h, std::uint32_t argb) : width(w), height(h) {
    // Both factors are widened first, so the product is not computed in int.
    rgba.resize(static_cast<std::size_t>(w) * static_cast<std::size_t>(h) * 4);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) setPixel(x, y, argb);
}

// Bytes 11 22 33 FF (hex) read back as 0xFF112233. Coordinates are not checked; the caller keeps
// them inside the picture.
std::uint32_t Picture::pixel(int x, int y) const {
    const std::uint8_t* p = &rgba[(static_cast<std::size_t>(y) * width + x) * 4];
    return std::uint32_t{p[3]} << 24 | std::uint32_t{p[0]} << 16 | std::uint32_t{p[1]} << 8 |
           std::uint32_t{p[2]};
}

void Picture::setPixel(int x, int y, std::uint32_t argb) {
    std::uint8_t* p = &rgba[(static_cast<std::size_t>(y) * width + x) * 4];
    p[0] = static_cast<std::uint8_t>(argb >> 16);
    p[1] = static_cast<std::uint8_t>(argb >> 8);
    p[2] = static_cast<std::uint8_t>(argb);
    p[3] = static_cast<std::uint8_t>(argb >> 24);
}

Picture halved(const Picture& picture) {
    Picture half(std::max(picture.width / 2, 1), std::max(picture.height / 2, 1));
    for (int y = 0; y < half.height; ++y) {
        for (int x = 0; x < half.width; ++x) {
            // Both source pixels along an axis, or the one there is when that axis is 1 wide.
            const int x1 = std::min(2 * x + 1, picture.width - 1);
            // With height 5, half.height is 2 and y = 1 reads rows 2 and 3. With height 1, y1 is
            // clamped to 0.
            const int y1 = std::min(2 * y + 1, picture.height - 1);
            for (int channel = 0; channel < 4; ++channel) {
                int sum = 0;
                // A clamped axis reads the same pixel twice, so the sum still holds four samples
                // and the divisor stays 4.
                for (const int sy : {2 * y, y1})
                    for (const int sx : {2 * x, x1})
                        sum +=
                            picture.rgba[(static_cast<std::size_t>(sy) * picture.width + sx) * 4 +
                                         channel];
                // Adding 2 rounds to nearest: a sum of 7 gives 2, not 1. The largest sum, 1020,
                // gives 255 and fits the byte.
                half.rgba[(static_cast<std::size_t>(y) * half.width + x) * 4 + channel] =
                    static_cast<std::uint8_t>((sum + 2) / 4);
            }
        }
    }
    return half;
}

Picture loadPicture(const std::filesystem::path& file) {
    File f(std::fopen(file.c_str(), "rb"));
    if (!f) throw PictureError("cannot open the picture " + describe(file));

    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_stdio(&image, f.get()))
        throw PictureError("the picture " + describe(file) + " is not a readable PNG file (" +
                           image.message + ")");
    // Set after the header is read, since that fills in the file's own format; libpng then
    // converts to 8-bit RGBA. PNG_IMAGE_SIZE depends on it too.
    image.format = PNG_FORMAT_RGBA;
    Picture picture;
    picture.width = static_cast<int>(image.width);
    picture.height = static_cast<int>(image.height);
    picture.rgba.resize(PNG_IMAGE_SIZE(image));
    if (!png_image_finish_read(&image, nullptr, picture.rgba.data(), 0, nullptr)) {
        std::string reason = image.message;
        png_image_free(&image);
        throw PictureError("the picture " + describe(file) + " is damaged (" + reason + ")");
    }
    if (picture.empty()) throw PictureError("the picture " + describe(file) + " is empty");
    return picture;
}

void savePicture(const Picture& picture, const std::filesystem::path& file) {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    image.width = static_cast<png_uint_32>(picture.width);
    image.height = static_cast<png_uint_32>(picture.height);
    image.format = PNG_FORMAT_RGBA;
    if (!png_image_write_to_file(&image, file.c_str(), 0, picture.rgba.data(), 0, nullptr))
        throw PictureError("cannot write the picture " + describe(file) + " (" + image.message +
                           ")");
}

}  // namespace engine
