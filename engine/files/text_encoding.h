#pragma once

// Text in the encodings a results file may come in: a byte-order mark of UTF-8, UTF-16 LE or
// UTF-16 BE, or none and the system's code page (the locale's codeset), unless a NUL in every
// other byte shows UTF-16 that lost its mark. Inside the game text is UTF-8.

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

// One line of a text, as the file holds it and as the game shows it.
struct TextLine {
    std::string raw;  // its bytes, without the line end
    // A line that does not decode is read as ISO-8859-1, which every byte is: it still counts
    // as a line, and `raw` keeps it as it was.
    std::string utf8;
    bool decoded = true;

    bool operator==(const TextLine&) const = default;
};

struct DecodedLines {
    std::vector<TextLine> lines;
    TextEncoding encoding = TextEncoding::System;
    // UTF-16 without its mark, told by the NUL in every unit: the byte order is the side the
    // NULs are on (an ASCII character's high byte).
    bool markMissing = false;
};

// The locale's codeset, as nl_langinfo reports it once the program has set its locale.
std::string systemCodeset();

// The text cut into lines at CR LF, lone CR and lone LF (a line end at the very end adds no
// empty line), each decoded on its own, so one bad byte spoils only its own line.
DecodedLines decodeLines(std::string_view bytes, const std::string& systemCodeset);

// Bytes per code unit: 2 in UTF-16, 1 otherwise.
std::size_t unitWidth(TextEncoding encoding);
// Whether `bytes` (after any mark) end with a whole CR or LF unit of their encoding: a text cut
// part-way does not.
bool endsWithLineEnd(std::string_view bytes, TextEncoding encoding);

// The mark a text in `encoding` begins with; none for the system's codeset unless it is UTF-8.
std::string byteOrderMark(TextEncoding encoding, const std::string& systemCodeset);
// Text without the mark. Throws std::runtime_error when it cannot be written in that encoding.
std::string encodeText(std::string_view utf8, TextEncoding encoding,
                       const std::string& systemCodeset);

}  // namespace engine
