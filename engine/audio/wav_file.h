#pragma once

// A WAV file of 16-bit samples, written as they come: for listening to what the game played
// (tubrix-sim's sound-dump). The game itself reads no sound files.

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>

namespace engine::audio {

class WavWriter {
  public:
    // Opens `path` for `frames` frames of `channels` interleaved samples; throws
    // std::runtime_error when it cannot be created or is too long for the format.
    WavWriter(const std::filesystem::path& path, int sampleRate, int channels,
              std::uint64_t frames);

    // Samples in [-1, 1] (beyond is clipped), `count` of them, interleaved.
    void write(const float* samples, std::size_t count);
    // Throws std::runtime_error unless every frame announced was written and reached the file.
    void finish();

  private:
    std::filesystem::path path_;
    std::ofstream out_;
    std::uint64_t samplesLeft_;
};

}  // namespace engine::audio
