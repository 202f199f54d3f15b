/*
 * Streams 16-bit PCM samples into a WAV file whose length is fixed up front. The constructor
 * writes the whole header from the announced frame count, so nothing has to seek back later. Each
 * write then appends samples and lowers samplesLeft_. The call to finish must come last, because
 * stream errors after opening surface only there.
 */
#include "engine/audio/wav_file.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <stdexcept>
#include <vector>

namespace engine::audio {

namespace {

constexpr std::uint64_t kHeaderBytes = 44;

// RIFF numbers are little-endian, whatever the machine.
void put(std::ofstream& out, std::uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) out.put(static_cast<char>(value >> (8 * i) & 0xFF));
}

std::runtime_error cannotWrite(const std::filesystem::path& path) {
    return std::runtime_error("cannot write \"" + path.string() + "\"");
}

}  // namespace

WavWriter::WavWriter(const std::filesystem::path& path, int sampleRate, int channels,
                     std::uint64_t frames)
    : path_(path), samplesLeft_(frames * static_cast<std::uint64_t>(channels)) {
    const std::uint64_t dataBytes = samplesLeft_ * 2;
    if (dataBytes + kHeaderBytes > std::numeric_limits<std::uint32_t>::max())
        throw std::runtime_error("too long for a WAV file");
    out_.open(path, std::ios::binary | std::ios::trunc);
    if (!out_) throw cannotWrite(path);
    const auto rate = static_cast<std::uint32_t>(sampleRate);
    const auto ch = static_cast<std::uint32_t>(channels);
    out_.write("RIFF", 4);
    // RIFF counts what follows its own first 8 bytes: 100 data bytes give 136 here.
    put(out_, static_cast<std::uint32_t>(dataBytes + kHeaderBytes - 8), 4);
    out_.write("WAVEfmt ", 8);
    put(out_, 16, 4);  // the format chunk's size
    put(out_, 1, 2);   // integer PCM
    put(out_, ch, 2);
    put(out_, rate, 4);
    put(out_, rate * ch * 2, 4);  // bytes a second
    put(out_, ch * 2, 2);         // bytes a frame
    put(out_, 16, 2);             // bits a sample
    out_.write("data", 4);
    put(out_, static_cast<std::uint32_t>(dataBytes), 4);
}

void WavWriter::write(const float* samples, std::size_t count) {
    // Samples beyond the announced total are dropped, so the data never outgrows the size in the
    // header.
    count = static_cast<std::size_t>(std::min<std::uint64_t>(count, samplesLeft_));
    std::vector<char> bytes(count * 2);
    for (std::size_t i = 0; i < count; ++i) {
        // Scaling by 32767 keeps both ends in range; -0.5 rounds to -16384, stored as bytes 00 C0.
        const auto v =
            static_cast<std::int16_t>(std::lround(std::clamp(samples[i], -1.0f, 1.0f) * 32767));
        bytes[2 * i] = static_cast<char>(v & 0xFF);
        bytes[2 * i + 1] = static_cast<char>(v >> 8 & 0xFF);
    }
    out_.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    samplesLeft_ -= count;
}

void WavWriter::finish() {
    out_.close();
    // Closing flushes the buffer, and the fail state also keeps any earlier write error.
    if (samplesLeft_ != 0 || out_.fail()) throw cannotWrite(path_);
}

}  // namespace engine::audio
