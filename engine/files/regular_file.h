#pragma once

// Reading a file the player owns without trusting what sits at its name: a FIFO, a device or a
// folder is never read (and never blocks), a file is read at most up to a limit, and an error
// part-way keeps what was read.

#include <cstddef>
#include <filesystem>
#include <string>

#include "engine/files/unique_fd.h"

namespace engine {

enum class ReadEnding {
    Whole,         // every byte was read
    Missing,       // nothing at that name
    DanglingLink,  // a symbolic link to nothing
    ForeignLink,   // a link another user planted in a shared folder: not followed
    NotRegular,    // a folder, a FIFO, a device...: not read
    CannotOpen,    // there, but could not be opened (see `error`)
    ReadFailed,    // an error part-way: `bytes` holds what came before it
    TooLarge,      // longer than the limit: `bytes` holds the first `limit` bytes
};

struct FileContents {
    std::string bytes;
    ReadEnding ending = ReadEnding::Whole;
    int error = 0;  // errno, for CannotOpen and ReadFailed
};

FileContents readRegularFile(const std::filesystem::path& file, std::size_t limit);

// Opens `file`, following links, for reading, only when it is a regular file; never blocks.
// On failure, the fd is empty and `why` says what stood in the way (errno in `error`).
UniqueFd openRegularFile(const std::filesystem::path& file, ReadEnding& why, int& error);

// Reads up to `limit` bytes from `fd` into `out`, retrying interruptions. False on an error,
// with errno set; `out` keeps what came before it.
bool readUpTo(int fd, std::size_t limit, std::string& out);

}  // namespace engine
