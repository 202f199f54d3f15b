#pragma once

// Text in the encodings a results file may come in: a byte-order mark of UTF-8, UTF-16 LE or
// UTF-16 BE, or none and the system's code page (the locale's codeset). Inside the game text
// is UTF-8.

#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class TextEncoding {
    System,        // no mark: the system's codeset (written with the UTF-8 mark when that is UTF-8)
    Utf8WithMark,  // EF BB BF
    Utf16LE,       // FF FE
    Utf16BE,       // FE FF
};

struct DecodedText {
    std::string utf8;
    TextEncoding encoding = TextEncoding::System;
    // Empty when every byte decoded; otherwise what went wrong, and `utf8` holds the text
    // before the first byte that could not be read.
    std::string problem;
};

// The locale's codeset, as nl_langinfo reports it once the program has set its locale.
std::string systemCodeset();

DecodedText decodeText(std::string_view bytes, const std::string& systemCodeset);
// Throws std::runtime_error when the text cannot be written in that encoding.
std::string encodeText(std::string_view utf8, TextEncoding encoding,
                       const std::string& systemCodeset);

// Lines cut at CR LF, lone CR and lone LF; a line end at the very end adds no empty line.
std::vector<std::string> splitLines(std::string_view text);

}  // namespace engine
