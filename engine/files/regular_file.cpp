#include "engine/files/regular_file.h"

#include <fcntl.h>
#include <sys/stat.h>

#include <cerrno>

#include "engine/files/foreign_link.h"

namespace engine {

UniqueFd openRegularFile(const std::filesystem::path& file, ReadEnding& why, int& error) {
    error = 0;
    const FollowedPath followed = followOwnLinks(file);
    if (followed.end == FollowedPath::End::Foreign) {
        why = ReadEnding::ForeignLink;
        return {};
    }
    // Where the links lead, opened without following one more (a link that appeared since is
    // refused); a link loop is left for the system to report. Non-blocking, so a FIFO at the
    // name opens at once instead of waiting for a writer.
    const bool followedAll = followed.end == FollowedPath::End::Reached;
    const std::filesystem::path& openedPath = followedAll ? followed.path : file;
    UniqueFd fd(::open(openedPath.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY |
                                               (followedAll ? O_NOFOLLOW : 0)));
    if (!fd) {
        error = errno;
        struct stat link {};
        struct stat there {};
        if (error == ENOENT)
            why =
                ::lstat(file.c_str(), &link) == 0 ? ReadEnding::DanglingLink : ReadEnding::Missing;
        else if (error == EISDIR || (::stat(file.c_str(), &there) == 0 && !S_ISREG(there.st_mode)))
            why = ReadEnding::NotRegular;  // a socket, a device without its driver...
        else
            why = ReadEnding::CannotOpen;
        return {};
    }
    struct stat opened {};
    if (::fstat(fd.get(), &opened) != 0) {
        error = errno;
        why = ReadEnding::CannotOpen;
        return {};
    }
    if (!S_ISREG(opened.st_mode)) {
        why = ReadEnding::NotRegular;
        return {};
    }
    // A regular file never blocks; reads past this point wait for the disk as usual.
    ::fcntl(fd.get(), F_SETFL, ::fcntl(fd.get(), F_GETFL) & ~O_NONBLOCK);
    why = ReadEnding::Whole;
    return fd;
}

bool readUpTo(int fd, std::size_t limit, std::string& out) {
    char buffer[65536];
    while (out.size() < limit) {
        const std::size_t want = std::min(sizeof buffer, limit - out.size());
        const ssize_t n = ::read(fd, buffer, want);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return false;
        if (n == 0) break;
        out.append(buffer, static_cast<std::size_t>(n));
    }
    return true;
}

FileContents readRegularFile(const std::filesystem::path& file, std::size_t limit) {
    FileContents contents;
    const UniqueFd fd = openRegularFile(file, contents.ending, contents.error);
    if (!fd) return contents;
    // One byte past the limit tells a file of exactly `limit` bytes from a longer one.
    if (!readUpTo(fd.get(), limit + 1, contents.bytes)) {
        contents.error = errno;
        contents.ending = ReadEnding::ReadFailed;
        contents.bytes.resize(std::min(contents.bytes.size(), limit));
    } else if (contents.bytes.size() > limit) {
        contents.ending = ReadEnding::TooLarge;
        contents.bytes.resize(limit);
    }
    return contents;
}

}  // namespace engine
