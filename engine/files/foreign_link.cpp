#include "engine/files/foreign_link.h"

#include <sys/stat.h>
#include <unistd.h>

namespace engine {

bool isForeignLink(const std::filesystem::path& file) {
    struct stat link {};
    if (::lstat(file.c_str(), &link) != 0 || !S_ISLNK(link.st_mode)) return false;
    const std::filesystem::path folder = file.has_parent_path() ? file.parent_path() : ".";
    struct stat shared {};
    if (::stat(folder.c_str(), &shared) != 0) return false;
    const bool stickyForAll = (shared.st_mode & S_ISVTX) && (shared.st_mode & S_IWOTH);
    return stickyForAll && link.st_uid != ::geteuid() && link.st_uid != shared.st_uid;
}

}  // namespace engine
