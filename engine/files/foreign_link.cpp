/*
 * Resolves a path by hand, one name at a time, so that each symbolic link is judged before it is
 * followed. The names still to walk form a stack, and `reached` holds the part already resolved. A
 * link's target is pushed on top of the stack, so its names are walked before the rest of the
 * original path. The walk ends when the stack is empty, a name is missing or a link is refused.
 */
#include "engine/files/foreign_link.h"

#include <sys/stat.h>
#include <unistd.h>

#include <vector>

namespace engine {

namespace {

namespace fs = std::filesystem;
using End = FollowedPath::End;

// The kernel follows at most this many links in one path.
constexpr int kMostLinks = 40;

bool plantedByAnother(const struct stat& link, const fs::path& folder) {
    struct stat shared {};
    if (::stat(folder.empty() ? "." : folder.c_str(), &shared) != 0) return false;
    // Both bits must be set: mode 1777 counts as shared, 0755 does not.
    const bool stickyForAll = (shared.st_mode & S_ISVTX) && (shared.st_mode & S_IWOTH);
    return stickyForAll && link.st_uid != ::geteuid() && link.st_uid != shared.st_uid;
}

// The names still to walk, the next one last.
void pushNames(const fs::path& path, std::vector<fs::path>& names) {
    // The root is dropped here; the caller puts it into `reached` itself.
    const fs::path relative = path.relative_path();
    const std::vector<fs::path> ordered(relative.begin(), relative.end());
    for (auto it = ordered.rbegin(); it != ordered.rend(); ++it) names.push_back(*it);
}

}  // namespace

FollowedPath followOwnLinks(const fs::path& file) {
    struct stat self {};
    const bool fileIsLink = ::lstat(file.c_str(), &self) == 0 && S_ISLNK(self.st_mode);
    std::vector<fs::path> names;
    pushNames(file, names);
    fs::path reached = file.has_root_path() ? file.root_path() : fs::path();
    int links = 0;
    while (!names.empty()) {
        const fs::path name = names.back();
        names.pop_back();
        if (name.empty() || name == ".") continue;
        if (name == "..") {
            reached = reached.parent_path();
            continue;
        }
        const fs::path next = reached / name;
        struct stat here {};
        if (::lstat(next.c_str(), &here) != 0) {
            // Not there: the rest of the path is as written (folders a save will create).
            if (fileIsLink) return {next, End::Dangling, fileIsLink};
            fs::path rest = next;
            while (!names.empty()) {
                rest /= names.back();
                names.pop_back();
            }
            return {rest, End::Reached, fileIsLink};
        }
        if (!S_ISLNK(here.st_mode)) {
            reached = next;
            continue;
        }
        if (plantedByAnother(here, reached)) return {next, End::Foreign, fileIsLink};
        if (++links > kMostLinks) return {next, End::Loop, fileIsLink};
        std::vector<char> target(static_cast<std::size_t>(here.st_size > 0 ? here.st_size : 255) +
                                 1);
        const ssize_t n = ::readlink(next.c_str(), target.data(), target.size());
        if (n < 0) return {next, End::Dangling, fileIsLink};
        // readlink adds no terminating zero, so the length comes from its result.
        const fs::path to(std::string(target.data(), static_cast<std::size_t>(n)));
        pushNames(to, names);
        // A relative target continues from the folder holding the link: in /a, link b to c/d with
        // e still waiting walks /a/c/d/e. An absolute one restarts at the root.
        if (to.is_absolute()) reached = to.root_path();
    }
    return {reached.empty() ? fs::path(".") : reached, End::Reached, fileIsLink};
}

}  // namespace engine
