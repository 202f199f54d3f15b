#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include "engine/files/regular_file.h"

namespace engine {

// Reads an environment variable; null when it is not set. Passed in so tests can give any.
using Environment = std::function<const char*(const char* name)>;

// The user's documents folder as the desktop reports it: XDG_DOCUMENTS_DIR from the user's
// user-dirs.dirs (in $XDG_CONFIG_HOME, or ~/.config), else Documents in the home folder.
// Nothing without a home folder that is an absolute path to an existing folder.
//
// The list is read as any file the player may have put anything at: only a regular file, never
// blocking, at most kFolderListLimit bytes. One that cannot be read whole is not used at all
// (a part of it could name another folder than the whole would), and says so.
struct DocumentsLookup {
    std::optional<std::filesystem::path> folder;
    std::filesystem::path folderList;  // the user-dirs.dirs consulted, if any
    ReadEnding listEnding = ReadEnding::Missing;
    int listError = 0;  // errno, for CannotOpen and ReadFailed
};
inline constexpr std::size_t kFolderListLimit = 64 * 1024;  // a real one holds a few hundred

DocumentsLookup findDocumentsFolder(const Environment& environment);

// The user's configuration folder: $XDG_CONFIG_HOME when it is an absolute path, else
// ~/.config; nothing without a home folder that is an absolute path to an existing folder.
std::optional<std::filesystem::path> configFolder(const Environment& environment);
DocumentsLookup findDocumentsFolder();  // from the process's environment
std::optional<std::filesystem::path> documentsFolder(const Environment& environment);

}  // namespace engine
