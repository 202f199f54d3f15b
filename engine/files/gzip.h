#pragma once

// gzip's format (RFC 1952), which a player's own tools read too (zcat, gzip -d): for files the
// game keeps that are text at heart but would be large as text.

#include <cstddef>
#include <string>
#include <string_view>

namespace engine {

// `bytes` compressed as one gzip member, the same bytes for the same input.
std::string gzipped(std::string_view bytes);

// Whether `bytes` begin as a gzip member does.
bool looksGzipped(std::string_view bytes);

enum class GunzipEnding {
    Whole,     // one whole member, its checksum and length right, nothing after it
    TooLarge,  // it holds more than the limit: `bytes` is empty
    Damaged,   // not gzip, cut short, a checksum wrong or bytes after the member
};

struct Gunzipped {
    std::string bytes;
    GunzipEnding ending = GunzipEnding::Whole;
};

// What one gzip member holds, never more than `limit` bytes of it: a small file that would
// inflate to gigabytes stops at the limit.
Gunzipped gunzipped(std::string_view bytes, std::size_t limit);

}  // namespace engine
