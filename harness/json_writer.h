#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// A small JSON writer for the driver's one-line answers. Single-precision values are written
// with 9 significant digits, the fewest that always read back to the same float.
class JsonWriter {
  public:
    JsonWriter& beginObject();
    JsonWriter& endObject();
    JsonWriter& beginArray();
    JsonWriter& endArray();
    JsonWriter& key(std::string_view name);
    JsonWriter& value(std::string_view text);
    JsonWriter& value(const char* text) { return value(std::string_view(text)); }
    JsonWriter& value(bool flag);
    JsonWriter& null();
    JsonWriter& value(int number);
    JsonWriter& value(std::int64_t number);
    JsonWriter& value(float number);
    JsonWriter& value(double number);
    JsonWriter& vec3(float x, float y, float z);

    const std::string& str() const { return out_; }

  private:
    void separate();
    std::string out_;
    bool needComma_ = false;
};

// A colour as the protocol writes it: "AARRGGBB".
std::string hexArgb(std::uint32_t argb);
