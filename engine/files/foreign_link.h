#pragma once

#include <filesystem>

namespace engine {

// Whether `file` is a symbolic link that another user planted in a shared folder: the folder
// is sticky and writable by all (as /tmp, or a shared documents folder), and the link belongs
// neither to this user nor to the folder's owner. Such a link is never followed, for reading
// or writing: it could lead the game to read or replace any file of the player's. This is the
// kernel's own rule for such folders, which a path resolved before it is opened escapes.
bool isForeignLink(const std::filesystem::path& file);

}  // namespace engine
