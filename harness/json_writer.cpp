/*
 * Appends JSON text to one string as the calls come, with no tree and no stack of open scopes. A
 * single flag says whether the next item needs a comma: a value or a closing bracket sets it, an
 * opening bracket or a key clears it. The caller must pair the begins and ends and give each key
 * one value, as nothing here checks it.
 */
#include "harness/json_writer.h"

#include <cmath>
#include <cstdio>

#include "engine/media/utf8.h"

void JsonWriter::separate() {
    if (needComma_) out_ += ',';
    needComma_ = true;
}

JsonWriter& JsonWriter::beginObject() {
    separate();
    out_ += '{';
    needComma_ = false;
    return *this;
}

JsonWriter& JsonWriter::endObject() {
    out_ += '}';
    needComma_ = true;
    return *this;
}

JsonWriter& JsonWriter::beginArray() {
    separate();
    out_ += '[';
    needComma_ = false;
    return *this;
}

JsonWriter& JsonWriter::endArray() {
    out_ += ']';
    needComma_ = true;
    return *this;
}

// The name goes through `value`, which gives it its comma, quotes and escapes. Clearing the flag
// after the colon keeps a comma from landing between key and value: after `"a":1`, key `b` yields
// `,"b":`.
JsonWriter& JsonWriter::key(std::string_view name) {
    value(name);
    out_ += ':';
    needComma_ = false;
    return *this;
}

// Always valid JSON in UTF-8: text read from anywhere (a script line, a home folder's name)
// may hold bytes that are not UTF-8, and each such byte is written as U+FFFD.
JsonWriter& JsonWriter::value(std::string_view text) {
    separate();
    out_ += '"';
    for (const char32_t c : engine::decodeUtf8(text)) {
        switch (c) {
            case '"':
                out_ += "\\\"";
                break;
            case '\\':
                out_ += "\\\\";
                break;
            case '\n':
                out_ += "\\n";
                break;
            case '\r':
                out_ += "\\r";
                break;
            case '\t':
                out_ += "\\t";
                break;
            default:
                if (c < 0x20) {
                    char escaped[8];
                    std::snprintf(escaped, sizeof escaped, "\\u%04x", static_cast<unsigned>(c));
                    out_ += escaped;
                } else {
                    engine::appendUtf8(out_, c);
                }
        }
    }
    out_ += '"';
    return *this;
}

JsonWriter& JsonWriter::value(bool flag) {
    separate();
    out_ += flag ? "true" : "false";
    return *this;
}

JsonWriter& JsonWriter::null() {
    separate();
    out_ += "null";
    return *this;
}

JsonWriter& JsonWriter::value(int number) {
    return value(static_cast<std::int64_t>(number));
}

JsonWriter& JsonWriter::value(std::int64_t number) {
    separate();
    out_ += std::to_string(number);
    return *this;
}

JsonWriter& JsonWriter::value(float number) {
    separate();
    // The comma is already written by now, so something must follow it; null also stands in for
    // NaN.
    if (!std::isfinite(number)) {
        out_ += "null";  // JSON has no infinities
        return *this;
    }
    char text[32];
    std::snprintf(text, sizeof text, "%.9g", static_cast<double>(number));
    out_ += text;
    return *this;
}

JsonWriter& JsonWriter::value(double number) {
    separate();
    if (!std::isfinite(number)) {
        out_ += "null";
        return *this;
    }
    char text[32];
    // Fifteen digits keep decimal values short: 0.1 is written as 0.1, where seventeen would give
    // 0.10000000000000001.
    std::snprintf(text, sizeof text, "%.15g", number);
    out_ += text;
    return *this;
}

JsonWriter& JsonWriter::vec3(float x, float y, float z) {
    beginArray();
    value(x).value(y).value(z);
    return endArray();
}

std::string hexArgb(std::uint32_t argb) {
    // Eight digits and the terminator. Leading zeros are kept, so 0x0000FF7F gives "0000FF7F".
    char text[9];
    std::snprintf(text, sizeof text, "%08X", argb);
    return text;
}
