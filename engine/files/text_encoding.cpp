#include "engine/files/text_encoding.h"

#include <iconv.h>
#include <langinfo.h>

#include <cerrno>
#include <stdexcept>

namespace engine {

namespace {

constexpr std::string_view kUtf8Mark = "\xEF\xBB\xBF";
constexpr std::string_view kUtf16LEMark = "\xFF\xFE";
constexpr std::string_view kUtf16BEMark = "\xFE\xFF";

bool isUtf8(const std::string& codeset) {
    return codeset == "UTF-8" || codeset == "utf8";
}

// Converts as far as the input allows; `stoppedAt` tells where it stopped when it could not
// go on (an invalid or incomplete sequence), or is npos.
std::string convert(std::string_view in, const char* from, const char* to, std::size_t& stoppedAt) {
    stoppedAt = std::string_view::npos;
    iconv_t cd = iconv_open(to, from);
    if (cd == reinterpret_cast<iconv_t>(-1))
        throw std::runtime_error(std::string("the encoding ") + from + " is not known here");
    std::string out;
    char* inPtr = const_cast<char*>(in.data());
    std::size_t inLeft = in.size();
    char buffer[4096];
    while (inLeft > 0) {
        char* outPtr = buffer;
        std::size_t outLeft = sizeof buffer;
        const std::size_t r = iconv(cd, &inPtr, &inLeft, &outPtr, &outLeft);
        out.append(buffer, sizeof buffer - outLeft);
        if (r == static_cast<std::size_t>(-1) && errno != E2BIG) {
            stoppedAt = in.size() - inLeft;
            break;
        }
    }
    iconv_close(cd);
    return out;
}

}  // namespace

std::string systemCodeset() {
    const char* codeset = nl_langinfo(CODESET);
    return codeset && codeset[0] ? codeset : "ANSI_X3.4-1968";
}

DecodedText decodeText(std::string_view bytes, const std::string& codeset) {
    DecodedText decoded;
    const char* from = codeset.c_str();
    if (bytes.starts_with(kUtf8Mark)) {
        decoded.encoding = TextEncoding::Utf8WithMark;
        bytes.remove_prefix(kUtf8Mark.size());
        from = "UTF-8";
    } else if (bytes.starts_with(kUtf16LEMark)) {
        decoded.encoding = TextEncoding::Utf16LE;
        bytes.remove_prefix(kUtf16LEMark.size());
        from = "UTF-16LE";
    } else if (bytes.starts_with(kUtf16BEMark)) {
        decoded.encoding = TextEncoding::Utf16BE;
        bytes.remove_prefix(kUtf16BEMark.size());
        from = "UTF-16BE";
    }
    std::size_t stoppedAt = 0;
    decoded.utf8 = convert(bytes, from, "UTF-8", stoppedAt);
    if (stoppedAt != std::string_view::npos)
        decoded.problem = "bytes that are not valid " + std::string(from) + " text from byte " +
                          std::to_string(stoppedAt) + " on";
    return decoded;
}

std::string encodeText(std::string_view utf8, TextEncoding encoding, const std::string& codeset) {
    std::string mark;
    const char* to = codeset.c_str();
    switch (encoding) {
        case TextEncoding::System:
            if (isUtf8(codeset)) mark = kUtf8Mark;
            break;
        case TextEncoding::Utf8WithMark:
            mark = kUtf8Mark;
            to = "UTF-8";
            break;
        case TextEncoding::Utf16LE:
            mark = kUtf16LEMark;
            to = "UTF-16LE";
            break;
        case TextEncoding::Utf16BE:
            mark = kUtf16BEMark;
            to = "UTF-16BE";
            break;
    }
    std::size_t stoppedAt = 0;
    std::string body = convert(utf8, "UTF-8", to, stoppedAt);
    if (stoppedAt != std::string_view::npos)
        throw std::runtime_error(std::string("the text cannot be written in ") + to);
    return mark + body;
}

std::vector<std::string> splitLines(std::string_view text) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '\r' && text[i] != '\n') continue;
        lines.emplace_back(text.substr(start, i - start));
        if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
        start = i + 1;
    }
    if (start < text.size()) lines.emplace_back(text.substr(start));
    return lines;
}

}  // namespace engine
