#include "engine/files/kept_copy.h"

#include <fcntl.h>
#include <sys/stat.h>

#include <cerrno>
#include <cstring>
#include <string>

#include "engine/files/atomic_file.h"
#include "engine/files/regular_file.h"
#include "engine/files/write_all.h"

namespace engine {

namespace {

constexpr int kMostCopies = 1000;

std::filesystem::path numbered(const std::filesystem::path& base, int n) {
    return n == 1 ? base : std::filesystem::path(base.string() + "." + std::to_string(n));
}

// Gives the whole copy at `temporary` the first free name: never an existing file's, never
// through a link (a hard link fails where the name is taken, whatever is there).
std::filesystem::path placeFresh(const std::filesystem::path& temporary,
                                 const std::filesystem::path& base) {
    for (int n = 1; n <= kMostCopies; ++n) {
        const std::filesystem::path name = numbered(base, n);
#ifdef __EMSCRIPTEN__
        // A page's file system has no hard links, and a page is one process: a free name is
        // taken by renaming into it.
        struct stat there {};
        if (::lstat(name.c_str(), &there) == 0) continue;
        if (::rename(temporary.c_str(), name.c_str()) == 0) return name;
#else
        if (::link(temporary.c_str(), name.c_str()) == 0) return name;
#endif
        if (errno != EEXIST) throw FileError::fromSystem("create", name, errno);
    }
    throw FileError::fromSystem("find a free name for", base, EEXIST);
}

}  // namespace

std::filesystem::path keepCopyAside(const std::filesystem::path& file,
                                    const std::filesystem::path& base) {
    ReadEnding why = ReadEnding::Whole;
    int error = 0;
    const UniqueFd from = openRegularFile(file, why, error);
    if (!from && why == ReadEnding::ForeignLink)
        throw FileError(file.string() + " is a link another user planted",
                        FileProblem::ForeignLink);
    if (!from && (why == ReadEnding::NotRegular || why == ReadEnding::DanglingLink))
        throw FileError(file.string() + " is not a regular file", FileProblem::NotRegular);
    if (!from) throw FileError::fromSystem("read", file, error ? error : EINVAL);
    // Written whole under a save's temporary name first: a kill part-way leaves no copy that
    // looks complete, and what it leaves the next start clears away.
    const SaveTemporary copy = createSaveTemporary(base.parent_path() / file.filename());
    const UniqueFd& to = copy.fd;
    std::string chunk;
    bool whole = true;
    int failure = 0;
    do {
        chunk.clear();
        whole = readUpTo(from.get(), 1 << 20, chunk) && writeAll(to.get(), chunk);
        failure = errno;
    } while (whole && !chunk.empty());
    if (whole && ::fsync(to.get()) != 0) {
        whole = false;
        failure = errno;
    }
    if (!whole) {
        ::unlink(copy.name.c_str());
        throw FileError::fromSystem("copy " + file.string() + " to", base, failure);
    }
    try {
        const std::filesystem::path name = placeFresh(copy.name, base);
        ::unlink(copy.name.c_str());
        unmarkSaveTemporary(to.get());
        return name;
    } catch (const FileError&) {
        ::unlink(copy.name.c_str());
        throw;
    }
}

}  // namespace engine
