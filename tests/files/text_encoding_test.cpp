#include "engine/files/text_encoding.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using engine::TextEncoding;
using Lines = std::vector<std::string>;
const std::string kAscii = "ANSI_X3.4-1968";

TEST(SplitLines, CutsAtEveryKindOfLineEndWithoutATrailingEmptyLine) {
    struct Cas {
        const char* text;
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
    };
    for (const Cas& c : cas) EXPECT_EQ(engine::splitLines(c.text), c.lines) << c.text;
}

TEST(DecodeText, AMarkSelectsItsEncodingAndIsSkipped) {
    struct Cas {
        std::string bytes;
        TextEncoding encoding;
        std::string text;
    };
    const Cas cas[] = {
        {"12\r\n", TextEncoding::System, "12\r\n"},
        {"\xEF\xBB\xBF"
         "12\r\n",
         TextEncoding::Utf8WithMark, "12\r\n"},
        {std::string("\xFF\xFE"
                     "1\0"
                     "2\0",
                     6),
         TextEncoding::Utf16LE, "12"},
        {std::string("\xFE\xFF\0"
                     "1\0"
                     "2",
                     6),
         TextEncoding::Utf16BE, "12"},
        {"\xEF\xBB\xBF"
         "caf\xC3\xA9",
         TextEncoding::Utf8WithMark, "caf\xC3\xA9"},
    };
    for (const Cas& c : cas) {
        const engine::DecodedText d = engine::decodeText(c.bytes, kAscii);
        EXPECT_EQ(d.encoding, c.encoding);
        EXPECT_EQ(d.utf8, c.text);
        EXPECT_TRUE(d.problem.empty()) << d.problem;
    }
}

TEST(DecodeText, StopsAtBytesTheEncodingCannotHoldAndSaysWhere) {
    struct Cas {
        std::string bytes;
        std::string codeset, kept;
    };
    const Cas cas[] = {
        {"12\r\n\xE9t\xE9", kAscii, "12\r\n"},  // Latin-1 bytes in ASCII
        {"12\r\n\xFF\xFF", "UTF-8", "12\r\n"},  // not UTF-8
        {std::string("\xFF\xFE"
                     "1\0"
                     "2",
                     5),
         kAscii, "1"},  // half a UTF-16 unit
    };
    for (const Cas& c : cas) {
        const engine::DecodedText d = engine::decodeText(c.bytes, c.codeset);
        EXPECT_EQ(d.utf8, c.kept);
        EXPECT_FALSE(d.problem.empty());
    }
    EXPECT_EQ(engine::decodeText("caf\xE9", "ISO-8859-1").utf8, "caf\xC3\xA9");
}

TEST(EncodeText, WritesTheMarkOfItsEncodingAndTheSystemsOnlyForUtf8) {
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
    for (const Cas& c : cas) EXPECT_EQ(engine::encodeText("7\r\n", c.encoding, c.codeset), c.bytes);
    EXPECT_THROW(engine::encodeText("caf\xC3\xA9", TextEncoding::System, kAscii),
                 std::runtime_error);
}

}  // namespace
