#pragma once

#include <filesystem>
#include <stdexcept>
#include <string_view>

namespace engine {

// Thrown with a message that names the file and says what went wrong.
class FileError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

// Replaces `file` with `bytes` so that a crash, a kill or a full disk part-way leaves either
// the old file or the new one, never a half-written one: the bytes go to a temporary file
// beside it, are flushed to the disk, and the temporary file is renamed over the old one.
// Creates the folder when it is missing. Throws FileError; the old file is then untouched.
void replaceFileAtomically(const std::filesystem::path& file, std::string_view bytes);

}  // namespace engine
