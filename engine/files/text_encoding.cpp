#include "engine/files/text_encoding.h"

#include <iconv.h>
#include <langinfo.h>

#include <cerrno>
#include <optional>
#include <stdexcept>

namespace engine {

namespace {

constexpr std::string_view kUtf8Mark = "\xEF\xBB\xBF";
constexpr std::string_view kUtf16LEMark = "\xFF\xFE";
constexpr std::string_view kUtf16BEMark = "\xFE\xFF";

bool isUtf8(const std::string& codeset) {
    return codeset == "UTF-8" || codeset == "utf8";
}

// One iconv conversion, opened once and reset for each piece of text.
class Converter {
  public:
    Converter(const char* from, const char* to) : cd_(iconv_open(to, from)) {
        if (cd_ == reinterpret_cast<iconv_t>(-1))
            throw std::runtime_error(std::string("the encoding ") + from + " is not known here");
    }
    ~Converter() { iconv_close(cd_); }
    Converter(const Converter&) = delete;
    Converter& operator=(const Converter&) = delete;

    // False when `in` holds a sequence that is invalid or cut short.
    bool convert(std::string_view in, std::string& out) {
        iconv(cd_, nullptr, nullptr, nullptr, nullptr);
        out.clear();
        char* inPtr = const_cast<char*>(in.data());
        std::size_t inLeft = in.size();
        char buffer[4096];
        while (inLeft > 0) {
            char* outPtr = buffer;
            std::size_t outLeft = sizeof buffer;
            const std::size_t r = iconv(cd_, &inPtr, &inLeft, &outPtr, &outLeft);
            out.append(buffer, sizeof buffer - outLeft);
            if (r == static_cast<std::size_t>(-1) && errno != E2BIG) return false;
        }
        return true;
    }

  private:
    iconv_t cd_;
};

// A line that does not decode, shown as ISO-8859-1. In UTF-16 its bytes may hold a CR or an
// LF byte inside a unit: shown as U+FFFD, so the text never holds a line end the file did not.
std::string latin1ToUtf8(std::string_view bytes) {
    std::string out;
    for (const char c : bytes) {
        const auto b = static_cast<unsigned char>(c);
        if (b == '\r' || b == '\n') {
            out += "\xEF\xBF\xBD";
        } else if (b < 0x80) {
            out += c;
        } else {
            out += static_cast<char>(0xC0 | (b >> 6));
            out += static_cast<char>(0x80 | (b & 0x3F));
        }
    }
    return out;
}

// How the bytes after the mark are cut into code units.
struct Units {
    std::size_t width = 1;
    bool bigEndian = false;

    unsigned at(std::string_view bytes, std::size_t i) const {
        const auto b = [&](std::size_t k) { return static_cast<unsigned char>(bytes[k]); };
        if (width == 1) return b(i);
        return bigEndian ? (b(i) << 8) | b(i + 1) : b(i) | (b(i + 1) << 8);
    }
};

// The raw lines, cut at CR LF, lone CR and lone LF code units.
std::vector<std::string_view> rawLines(std::string_view bytes, Units units) {
    std::vector<std::string_view> lines;
    std::size_t start = 0;
    std::size_t i = 0;
    for (; i + units.width <= bytes.size(); i += units.width) {
        const unsigned unit = units.at(bytes, i);
        if (unit != '\r' && unit != '\n') continue;
        lines.push_back(bytes.substr(start, i - start));
        const std::size_t next = i + units.width;
        if (unit == '\r' && next + units.width <= bytes.size() && units.at(bytes, next) == '\n')
            i = next;
        start = i + units.width;
    }
    if (start < bytes.size()) lines.push_back(bytes.substr(start));
    return lines;
}

// UTF-16 that lost its mark: every byte on one side, even offsets or odd ones, is NUL (the
// high byte of an ASCII character, first in big-endian order), and some byte is not (a text of
// NULs alone shows no order). No text in an 8-bit codeset looks like this, and none the game
// writes can: a CR LF pair puts a non-NUL byte on each side.
std::optional<Units> utf16ByItsNuls(std::string_view bytes) {
    if (bytes.size() < 2) return std::nullopt;  // not one whole unit
    bool nulEven = true, nulOdd = true;
    for (std::size_t i = 0; i < bytes.size(); ++i)
        (i % 2 == 0 ? nulEven : nulOdd) &= bytes[i] == '\0';
    if (nulEven == nulOdd) return std::nullopt;  // both: NULs alone; neither: no UTF-16
    return Units{2, nulEven};
}

}  // namespace

std::string systemCodeset() {
    const char* codeset = nl_langinfo(CODESET);
    return codeset && codeset[0] ? codeset : "ANSI_X3.4-1968";
}

DecodedLines decodeLines(std::string_view bytes, const std::string& codeset) {
    DecodedLines decoded;
    const char* from = codeset.c_str();
    Units units;
    if (bytes.starts_with(kUtf8Mark)) {
        decoded.encoding = TextEncoding::Utf8WithMark;
        bytes.remove_prefix(kUtf8Mark.size());
        from = "UTF-8";
    } else if (bytes.starts_with(kUtf16LEMark)) {
        decoded.encoding = TextEncoding::Utf16LE;
        bytes.remove_prefix(kUtf16LEMark.size());
        from = "UTF-16LE";
        units.width = 2;
    } else if (bytes.starts_with(kUtf16BEMark)) {
        decoded.encoding = TextEncoding::Utf16BE;
        bytes.remove_prefix(kUtf16BEMark.size());
        from = "UTF-16BE";
        units = {2, true};
    } else if (const std::optional<Units> utf16 = utf16ByItsNuls(bytes)) {
        units = *utf16;
        decoded.encoding = units.bigEndian ? TextEncoding::Utf16BE : TextEncoding::Utf16LE;
        decoded.markMissing = true;
        from = units.bigEndian ? "UTF-16BE" : "UTF-16LE";
    }
    Converter converter(from, "UTF-8");
    for (const std::string_view raw : rawLines(bytes, units)) {
        TextLine line{std::string(raw), {}, true};
        if (!converter.convert(raw, line.utf8)) {
            line.utf8 = latin1ToUtf8(raw);
            line.decoded = false;
        }
        decoded.lines.push_back(std::move(line));
    }
    return decoded;
}

std::size_t unitWidth(TextEncoding encoding) {
    return encoding == TextEncoding::Utf16LE || encoding == TextEncoding::Utf16BE ? 2 : 1;
}

bool endsWithLineEnd(std::string_view bytes, TextEncoding encoding) {
    const Units units{unitWidth(encoding), encoding == TextEncoding::Utf16BE};
    if (bytes.size() < units.width || bytes.size() % units.width != 0) return false;
    const unsigned last = units.at(bytes, bytes.size() - units.width);
    return last == '\r' || last == '\n';
}

std::string byteOrderMark(TextEncoding encoding, const std::string& codeset) {
    switch (encoding) {
        case TextEncoding::System:
            return isUtf8(codeset) ? std::string(kUtf8Mark) : std::string();
        case TextEncoding::Utf8WithMark:
            return std::string(kUtf8Mark);
        case TextEncoding::Utf16LE:
            return std::string(kUtf16LEMark);
        case TextEncoding::Utf16BE:
            return std::string(kUtf16BEMark);
    }
    return {};
}

std::string encodeText(std::string_view utf8, TextEncoding encoding, const std::string& codeset) {
    const char* to = codeset.c_str();
    switch (encoding) {
        case TextEncoding::System:
            break;
        case TextEncoding::Utf8WithMark:
            to = "UTF-8";
            break;
        case TextEncoding::Utf16LE:
            to = "UTF-16LE";
            break;
        case TextEncoding::Utf16BE:
            to = "UTF-16BE";
            break;
    }
    std::string body;
    if (!Converter("UTF-8", to).convert(utf8, body))
        throw std::runtime_error(std::string("the text cannot be written in ") + to);
    return body;
}

}  // namespace engine
