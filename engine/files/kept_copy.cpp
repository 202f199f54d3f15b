#include "engine/files/kept_copy.h"

#include <fcntl.h>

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

// A new file at the first free name; never an existing one, never through a link.
UniqueFd createFresh(const std::filesystem::path& base, std::filesystem::path& name) {
    for (int n = 1; n <= kMostCopies; ++n) {
        name = numbered(base, n);
        UniqueFd fd(
            ::open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600));
        if (fd) return fd;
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
    if (!from) throw FileError::fromSystem("read", file, error ? error : EINVAL);
    std::filesystem::path name;
    const UniqueFd to = createFresh(base, name);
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
        ::unlink(name.c_str());
        throw FileError::fromSystem("copy " + file.string() + " to", name, failure);
    }
    return name;
}

}  // namespace engine
