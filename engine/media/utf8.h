#pragma once

#include <string>
#include <string_view>

namespace engine {

// The code points of a UTF-8 string. A byte that does not start a well-formed sequence counts
// as one U+FFFD, so text read from anywhere still measures and draws.
std::u32string decodeUtf8(std::string_view text);

}  // namespace engine
