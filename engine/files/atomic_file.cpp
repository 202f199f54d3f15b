#include "engine/files/atomic_file.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <string>

#include "engine/files/unique_fd.h"
#include "engine/files/write_all.h"

namespace engine {

namespace {

namespace fs = std::filesystem;

constexpr std::string_view kTemporarySuffix = ".XXXXXX";

// The file a write to `file` replaces: `file` itself, or where its links lead.
fs::path writeTarget(const fs::path& file) {
    std::error_code error;
    if (!fs::is_symlink(fs::symlink_status(file, error))) return file;
    const fs::path target = fs::canonical(file, error);
    if (error)
        throw FileError(file.string() + " is a symbolic link to nothing", FileProblem::DanglingLink,
                        error.value());
    return target;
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

bool isTemporaryName(const std::string& name, const std::string& prefix) {
    if (name.size() != prefix.size() + kTemporarySuffix.size() - 1 || !name.starts_with(prefix))
        return false;
    for (std::size_t i = prefix.size(); i < name.size(); ++i)
        if (!std::isalnum(static_cast<unsigned char>(name[i]))) return false;
    return true;
}

}  // namespace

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

    std::string temporary = target.string() + std::string(kTemporarySuffix);
    const UniqueFd fd(::mkostemp(temporary.data(), O_CLOEXEC));
    if (!fd) throw FileError::fromSystem("write a temporary file beside", target, errno);
    // Held until the rename, so a cleanup at another start knows this save is under way.
    ::flock(fd.get(), LOCK_EX);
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
    syncFolder(target.has_parent_path() ? target.parent_path() : fs::path("."));
}

void removeStaleTemporaries(const fs::path& file, fs::file_time_type olderThan) {
    fs::path target;
    try {
        target = writeTarget(file);
    } catch (const FileError&) {
        return;  // a link to nothing: no save could have started
    }
    const fs::path folder = target.has_parent_path() ? target.parent_path() : fs::path(".");
    const std::string prefix = target.filename().string() + ".";
    std::error_code error;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder, error)) {
        if (!isTemporaryName(entry.path().filename().string(), prefix)) continue;
        if (!entry.is_regular_file(error) || entry.is_symlink(error)) continue;
        if (entry.last_write_time(error) >= olderThan || error) continue;
        const UniqueFd fd(
            ::open(entry.path().c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
        if (fd && ::flock(fd.get(), LOCK_EX | LOCK_NB) == 0) ::unlink(entry.path().c_str());
    }
}

}  // namespace engine
