#include "engine/files/atomic_file.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#ifndef __EMSCRIPTEN__
#include <sys/xattr.h>
#endif
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <string>

#include "engine/files/foreign_link.h"
#include "engine/files/unique_fd.h"
#include "engine/files/write_all.h"

namespace engine {

namespace {

namespace fs = std::filesystem;

// A save's temporary file is named ".FILE.tubrix-save-XXXXXX.tmp": hidden, with a fixed infix
// and suffix no person would type, and only six letters or digits that vary.
constexpr std::string_view kTemporaryInfix = ".tubrix-save-";
constexpr std::string_view kTemporaryRandom = "XXXXXX";
constexpr std::string_view kTemporarySuffix = ".tmp";

// The file a write to `file` replaces: `file` itself, or where its links lead, followed one
// at a time so that a link planted by another user is refused wherever it lies.
fs::path writeTarget(const fs::path& file) {
    const FollowedPath followed = followOwnLinks(file);
    switch (followed.end) {
        case FollowedPath::End::Reached:
            break;
        case FollowedPath::End::Dangling:
            throw FileError(file.string() + " is a symbolic link to nothing",
                            FileProblem::DanglingLink, ENOENT);
        case FollowedPath::End::Foreign:
            throw FileError(followed.path.string() + " is a link another user planted",
                            FileProblem::ForeignLink);
        case FollowedPath::End::Loop:
            throw FileError::fromSystem("replace", file, ELOOP);
    }
    return followed.nameIsLink ? followed.path : file;
}

// The permissions the new file gets: the old file's, or 0666 less the umask.
mode_t modeFor(const fs::path& target) {
    struct stat old {};
    if (::stat(target.c_str(), &old) == 0) {
        if (!S_ISREG(old.st_mode))
            throw FileError(target.string() + " is not a regular file", FileProblem::NotRegular);
        return old.st_mode & 07777;
    }
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return 0666 & ~mask;
}

// Flushes a rename, which lives in the folder, so the new file survives a crash.
void syncFolder(const fs::path& folder) {
    const UniqueFd dir(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (dir) ::fsync(dir.get());
}

std::string temporaryPrefix(const fs::path& target) {
    return "." + target.filename().string() + std::string(kTemporaryInfix);
}

bool isTemporaryName(const std::string& name, const std::string& prefix) {
    if (name.size() != prefix.size() + kTemporaryRandom.size() + kTemporarySuffix.size() ||
        !name.starts_with(prefix) || !name.ends_with(kTemporarySuffix))
        return false;
    for (std::size_t i = prefix.size(); i < prefix.size() + kTemporaryRandom.size(); ++i)
        if (!std::isalnum(static_cast<unsigned char>(name[i]))) return false;
    return true;
}

#ifdef __EMSCRIPTEN__
// A page's file system keeps no extended attributes: nothing is marked, nothing cleared away.
void mark(int) {}
void unmark(int) {}
bool marked(int) {
    return false;
}
#else
// Where the file system keeps extended attributes, marked as the game's own while the save is
// under way: the clean-up removes only a file that has the name and the mark.
constexpr const char* kMarkName = "user.tubrix";
constexpr std::string_view kMarkValue = "save under way";

void mark(int fd) {
    ::fsetxattr(fd, kMarkName, kMarkValue.data(), kMarkValue.size(), 0);  // none: name alone
}

void unmark(int fd) {
    ::fremovexattr(fd, kMarkName);
}

bool marked(int fd) {
    char value[kMarkValue.size() + 1] = {};
    const ssize_t size = ::fgetxattr(fd, kMarkName, value, sizeof value);
    return size == static_cast<ssize_t>(kMarkValue.size()) &&
           std::string_view(value, kMarkValue.size()) == kMarkValue;
}
#endif

void removeStaleIn(const fs::path& folder, const std::string& prefix,
                   fs::file_time_type olderThan) {
    std::error_code error;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder, error)) {
        if (!isTemporaryName(entry.path().filename().string(), prefix)) continue;
        if (!entry.is_regular_file(error) || entry.is_symlink(error)) continue;
        if (entry.last_write_time(error) >= olderThan || error) continue;
        const UniqueFd fd(
            ::open(entry.path().c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
        if (fd && marked(fd.get()) && ::flock(fd.get(), LOCK_EX | LOCK_NB) == 0)
            ::unlink(entry.path().c_str());
    }
}

}  // namespace

SaveTemporary createSaveTemporary(const fs::path& target) {
    std::string name = (target.parent_path() / temporaryPrefix(target)).string() +
                       std::string(kTemporaryRandom) + std::string(kTemporarySuffix);
    UniqueFd fd(::mkostemps(name.data(), static_cast<int>(kTemporarySuffix.size()), O_CLOEXEC));
    if (!fd) throw FileError::fromSystem("write a temporary file beside", target, errno);
    // Held until the file is closed, so a clean-up at another start knows this save is under
    // way.
    ::flock(fd.get(), LOCK_EX);
    mark(fd.get());
    return {std::move(fd), std::move(name)};
}

void unmarkSaveTemporary(int fd) {
    unmark(fd);
}

bool carriesSaveMark(const fs::path& candidate) {
    const UniqueFd fd(::open(candidate.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
    return fd && marked(fd.get());
}

bool isSaveTemporary(const fs::path& file, const fs::path& candidate) {
    return isTemporaryName(candidate.filename().string(), temporaryPrefix(file));
}

FileError FileError::fromSystem(const std::string& doing, const fs::path& file, int code) {
    return FileError("cannot " + doing + " " + file.string() + ": " + std::strerror(code),
                     FileProblem::System, code);
}

void replaceFileAtomically(const fs::path& file, std::string_view bytes) {
    const fs::path target = writeTarget(file);
    const mode_t mode = modeFor(target);
    std::error_code error;
    if (target.has_parent_path()) fs::create_directories(target.parent_path(), error);
    if (error)
        throw FileError(
            "cannot create the folder " + target.parent_path().string() + ": " + error.message(),
            FileProblem::System, error.value());

    const SaveTemporary saving = createSaveTemporary(target);
    const UniqueFd& fd = saving.fd;
    const std::string& temporary = saving.name.native();
    const bool written =
        ::fchmod(fd.get(), mode) == 0 && writeAll(fd.get(), bytes) && ::fsync(fd.get()) == 0;
    if (!written) {
        const int code = errno;
        ::unlink(temporary.c_str());
        throw FileError::fromSystem("write", target, code);
    }
    if (::rename(temporary.c_str(), target.c_str()) != 0) {
        const int code = errno;
        ::unlink(temporary.c_str());
        throw FileError::fromSystem("replace", target, code);
    }
    // In its place: a kill before this leaves a marked file that only the clean-up can take.
    unmarkSaveTemporary(fd.get());
    syncFolder(target.has_parent_path() ? target.parent_path() : fs::path("."));
}

void removeStaleTemporaries(const fs::path& file, fs::file_time_type olderThan) {
    fs::path target;
    try {
        target = writeTarget(file);
    } catch (const FileError&) {
        return;  // a link to nothing: no save could have started
    }
    // Beside the file it replaces, and beside the name the game knows it by, where copies
    // aside are made.
    const auto folderOf = [](const fs::path& p) {
        return p.has_parent_path() ? p.parent_path() : fs::path(".");
    };
    const std::string prefix = temporaryPrefix(file);
    removeStaleIn(folderOf(target), temporaryPrefix(target), olderThan);
    if (folderOf(file) != folderOf(target) || prefix != temporaryPrefix(target))
        removeStaleIn(folderOf(file), prefix, olderThan);
}

}  // namespace engine
