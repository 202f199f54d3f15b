#include "engine/files/text_encoding.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using engine::TextEncoding;
using Lines = std::vector<std::string>;
const std::string kAscii = "ANSI_X3.4-1968";

std::vector<std::string> texts(const engine::DecodedLines& d) {
    std::vector<std::string> out;
    for (const engine::TextLine& line : d.lines) out.push_back(line.utf8);
    return out;
}

TEST(DecodeLines, CutsAtEveryKindOfLineEndWithoutATrailingEmptyLine) {
    struct Cas {
        std::string bytes;
        Lines lines;
    };
    const Cas cas[] = {
        {"12\r\n30\r\n", {"12", "30"}},
        {"12\n30\n", {"12", "30"}},
        {"12\r30\r", {"12", "30"}},
        {"12\r\n30", {"12", "30"}},
        {"12\n\n30\n", {"12", "", "30"}},
        {"12\r\r\n30", {"12", "", "30"}},
        {"", {}},
        {"\r\n", {""}},
        // In UTF-16 a line end is a whole unit: the 0A inside U+010A is no line end.
        {std::string("\xFF\xFE"
                     "1\0\r\0\n\0\x0A\x01\r\0",
                     10),
         {"1", "\xC4\x8A"}},
        {std::string("\xFE\xFF\0"
                     "1\0\n\0"
                     "2",
                     8),
         {"1", "2"}},
    };
    for (const Cas& c : cas)
        EXPECT_EQ(texts(engine::decodeLines(c.bytes, kAscii)), c.lines) << c.bytes;
}

TEST(DecodeLines, AMarkSelectsItsEncodingAndIsSkipped) {
    struct Cas {
        std::string bytes;
        TextEncoding encoding;
        Lines lines;
    };
    const Cas cas[] = {
        {"12\r\n", TextEncoding::System, {"12"}},
        {"\xEF\xBB\xBF"
         "12\r\n",
         TextEncoding::Utf8WithMark,
         {"12"}},
        {std::string("\xFF\xFE"
                     "1\0"
                     "2\0",
                     6),
         TextEncoding::Utf16LE,
         {"12"}},
        {std::string("\xFE\xFF\0"
                     "1\0"
                     "2",
                     6),
         TextEncoding::Utf16BE,
         {"12"}},
        {"\xEF\xBB\xBF"
         "caf\xC3\xA9",
         TextEncoding::Utf8WithMark,
         {"caf\xC3\xA9"}},
    };
    for (const Cas& c : cas) {
        const engine::DecodedLines d = engine::decodeLines(c.bytes, kAscii);
        EXPECT_EQ(d.encoding, c.encoding);
        EXPECT_EQ(texts(d), c.lines);
    }
    EXPECT_EQ(texts(engine::decodeLines("caf\xE9", "ISO-8859-1")), Lines{"caf\xC3\xA9"});
}

// UTF-16 that lost its mark used to read as a few lines full of NULs, each an unlocked level.
// Only a NUL in every unit, always on the same side, shows it; anything else stays the
// system's text.
TEST(DecodeLines, UnmarkedUtf16IsToldByANulInEveryUnit) {
    struct Cas {
        std::string bytes;
        TextEncoding encoding;
        bool markMissing;
        Lines lines;
    };
    const Cas cas[] = {
        {std::string("7\0\r\0\n\0"
                     "9\0\r\0\n\0",
                     12),
         TextEncoding::Utf16LE,
         true,
         {"7", "9"}},
        {std::string("\0"
                     "7\0\n\0"
                     "1\0"
                     "2",
                     8),
         TextEncoding::Utf16BE,
         true,
         {"7", "12"}},
        {std::string("\xE9\0t\0\xE9\0", 6), TextEncoding::Utf16LE, true, {"\xC3\xA9t\xC3\xA9"}},
        // Cut after half a unit: the half is a line of its own that does not decode.
        {std::string("7\0\n\0"
                     "9",
                     5),
         TextEncoding::Utf16LE,
         true,
         {"7", "9"}},
        // NULs on both sides, or nothing but NULs: no order shows, so no UTF-16.
        {std::string("7\0\0"
                     "9",
                     4),
         TextEncoding::System,
         false,
         {std::string("7\0\0"
                      "9",
                      4)}},
        {std::string("\0\0\0\0", 4), TextEncoding::System, false, {std::string("\0\0\0\0", 4)}},
        // A character beyond U+00FF has no NUL: the text is not taken for UTF-16.
        {std::string("7\0\x01\x01", 4),
         TextEncoding::System,
         false,
         {std::string("7\0\x01\x01", 4)}},
        {"79\r\n", TextEncoding::System, false, {"79"}},
        {"7", TextEncoding::System, false, {"7"}},
        // The game's own rewrite of NULs in the system's codeset: its CR LF is on both sides.
        {std::string("\0\0\0\0\0\r\n", 7),
         TextEncoding::System,
         false,
         {std::string("\0\0\0\0\0", 5)}},
    };
    for (const Cas& c : cas) {
        const engine::DecodedLines d = engine::decodeLines(c.bytes, kAscii);
        EXPECT_EQ(d.encoding, c.encoding) << c.bytes.size();
        EXPECT_EQ(d.markMissing, c.markMissing) << c.bytes.size();
        EXPECT_EQ(texts(d), c.lines) << c.bytes.size();
    }
}

// One bad byte used to end the text there: the lines after it were lost, and the damaged line
// read as the number before the byte.
TEST(DecodeLines, ALineThatDoesNotDecodeIsKeptAsItsBytesAndSpoilsNoOther) {
    struct Cas {
        std::string bytes;
        std::string codeset;
        std::vector<engine::TextLine> lines;
    };
    const Cas cas[] = {
        {"12\r\n3\xFF"
         "4\r\n56\r\n",
         "UTF-8",
         {{"12", "12", true},
          {"3\xFF"
           "4",
           "3\xC3\xBF"
           "4",
           false},
          {"56", "56", true}}},
        {"12\n\xE9t\xE9\n30",
         kAscii,
         {{"12", "12", true}, {"\xE9t\xE9", "\xC3\xA9t\xC3\xA9", false}, {"30", "30", true}}},
        {std::string("\xFF\xFE"
                     "1\0\n\0"
                     "2",
                     7),
         kAscii,
         {{std::string("1\0", 2), "1", true}, {"2", "2", false}}},  // half a unit at the end
        // An LF byte inside a unit is no line end, and the text shown does not make it one.
        {std::string("\xFF\xFE"
                     "\x0A\xD8"
                     "2",
                     5),
         kAscii,
         {{"\x0A\xD8"
           "2",
           "\xEF\xBF\xBD\xC3\x98"
           "2",
           false}}},
    };
    for (const Cas& c : cas)
        EXPECT_EQ(engine::decodeLines(c.bytes, c.codeset).lines, c.lines) << c.bytes;
}

TEST(EncodeText, TheMarkIsThatOfTheEncodingAndTheSystemsOnlyForUtf8) {
    struct Cas {
        TextEncoding encoding;
        std::string codeset, bytes;
    };
    const Cas cas[] = {
        {TextEncoding::System, kAscii, "7\r\n"},
        {TextEncoding::System, "UTF-8",
         "\xEF\xBB\xBF"
         "7\r\n"},
        {TextEncoding::Utf8WithMark, kAscii,
         "\xEF\xBB\xBF"
         "7\r\n"},
        {TextEncoding::Utf16LE, kAscii,
         std::string("\xFF\xFE"
                     "7\0\r\0\n\0",
                     8)},
        {TextEncoding::Utf16BE, kAscii,
         std::string("\xFE\xFF\0"
                     "7\0\r\0\n",
                     8)},
    };
    for (const Cas& c : cas)
        EXPECT_EQ(engine::byteOrderMark(c.encoding, c.codeset) +
                      engine::encodeText("7\r\n", c.encoding, c.codeset),
                  c.bytes);
    EXPECT_THROW(engine::encodeText("caf\xC3\xA9", TextEncoding::System, kAscii),
                 std::runtime_error);
}

}  // namespace
