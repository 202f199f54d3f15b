#pragma once

#include <filesystem>

namespace engine {

// Copies `file` whole to a new file named `base`, or `base.2`, `base.3`... when that name is
// taken, and returns the name used. The copy is created as no other file can be reached
// through its name (an exclusive create that follows no link), readable by the owner only. A
// copy that cannot be written whole is removed. Throws FileError.
std::filesystem::path keepCopyAside(const std::filesystem::path& file,
                                    const std::filesystem::path& base);

}  // namespace engine
