#pragma once

#include <filesystem>

namespace engine {

// Where a path leads once its symbolic links are followed, one at a time as the kernel does,
// with the kernel's own rule for shared folders kept at every step: a link that another user
// planted in a folder that is sticky and writable by all (as /tmp, or a shared documents
// folder), and that belongs neither to this user nor to the folder's owner, is never followed.
// It could lead the game to read or replace any file of the player's; a path resolved in one go
// and then opened would escape the kernel's check.
struct FollowedPath {
    enum class End {
        Reached,   // `path` is where the name leads (it may not exist yet)
        Dangling,  // the name is a link, and where it leads is not there
        Foreign,   // a link another user planted, at the name or along the way
        Loop,      // more links than the kernel follows
    };
    std::filesystem::path path;
    End end = End::Reached;
    bool nameIsLink = false;  // the name itself is a link, not only a folder on its way
};
FollowedPath followOwnLinks(const std::filesystem::path& file);

}  // namespace engine
