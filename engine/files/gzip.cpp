#include "engine/files/gzip.h"

#include <zlib.h>

#include <algorithm>
#include <limits>
#include <stdexcept>

namespace engine {

namespace {

// 15 bits of window, plus 16: a gzip header and trailer rather than zlib's.
constexpr int kGzipWindow = 15 + 16;
constexpr std::size_t kChunk = 16 * 1024;
// What zlib takes in one call (its counts are unsigned int).
constexpr std::size_t kMostAtOnce = std::numeric_limits<uInt>::max();

Bytef* input(std::string_view bytes) {
    // zlib's input is not const before 1.2.9's ZLIB_CONST; it never writes to it.
    return reinterpret_cast<Bytef*>(const_cast<char*>(bytes.data()));
}

}  // namespace

std::string gzipped(std::string_view bytes) {
    if (bytes.size() > kMostAtOnce) throw std::length_error("too much to compress at once");
    z_stream z{};
    if (deflateInit2(&z, Z_DEFAULT_COMPRESSION, Z_DEFLATED, kGzipWindow, 9, Z_DEFAULT_STRATEGY) !=
        Z_OK)
        throw std::bad_alloc();
    std::string out(deflateBound(&z, static_cast<uLong>(bytes.size())), '\0');
    z.next_in = input(bytes);
    z.avail_in = static_cast<uInt>(bytes.size());
    z.next_out = reinterpret_cast<Bytef*>(out.data());
    z.avail_out = static_cast<uInt>(out.size());
    const int fin = deflate(&z, Z_FINISH);
    out.resize(z.total_out);
    deflateEnd(&z);
    if (fin != Z_STREAM_END) throw std::logic_error("deflateBound was too small");
    return out;
}

bool looksGzipped(std::string_view bytes) {
    return bytes.size() >= 2 && static_cast<unsigned char>(bytes[0]) == 0x1f &&
           static_cast<unsigned char>(bytes[1]) == 0x8b;
}

Gunzipped gunzipped(std::string_view bytes, std::size_t limit) {
    if (bytes.size() > kMostAtOnce) return {{}, GunzipEnding::TooLarge};
    Gunzipped result;
    z_stream z{};
    if (inflateInit2(&z, kGzipWindow) != Z_OK) throw std::bad_alloc();
    z.next_in = input(bytes);
    z.avail_in = static_cast<uInt>(bytes.size());
    int status = Z_OK;
    while (status == Z_OK) {
        // One byte past the limit tells a member that holds exactly the limit from a larger one.
        const std::size_t room = std::min(kChunk, limit + 1 - result.bytes.size());
        const std::size_t before = result.bytes.size();
        result.bytes.resize(before + room);
        z.next_out = reinterpret_cast<Bytef*>(result.bytes.data() + before);
        z.avail_out = static_cast<uInt>(room);
        status = inflate(&z, Z_NO_FLUSH);
        result.bytes.resize(before + room - z.avail_out);
        if (result.bytes.size() > limit) {
            inflateEnd(&z);
            return {{}, GunzipEnding::TooLarge};
        }
    }
    inflateEnd(&z);
    if (status != Z_STREAM_END || z.avail_in != 0) return {{}, GunzipEnding::Damaged};
    return result;
}

}  // namespace engine
