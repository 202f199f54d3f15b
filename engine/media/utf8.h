#pragma once

#include <string>
#include <string_view>

namespace engine {

// The code points of a UTF-8 string. A byte that does not start a well-formed sequence counts
// as one U+FFFD, so text read from anywhere still measures and draws.
std::u32string decodeUtf8(std::string_view text);

// Appends the UTF-8 bytes of code point `cp` (U+FFFD for a surrogate or beyond U+10FFFF).
void appendUtf8(std::string& out, char32_t cp);

}  // namespace engine
