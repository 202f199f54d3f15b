#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>

namespace engine {

// Reads an environment variable; null when it is not set. Passed in so tests can give any.
using Environment = std::function<const char*(const char* name)>;

// The user's documents folder as the desktop reports it: XDG_DOCUMENTS_DIR from the user's
// user-dirs.dirs (in $XDG_CONFIG_HOME, or ~/.config), else Documents in the home folder.
// Nothing without a home folder that is an absolute path to an existing folder.
std::optional<std::filesystem::path> documentsFolder(const Environment& environment);
std::optional<std::filesystem::path> documentsFolder();  // from the process's environment

}  // namespace engine
