#include "engine/files/folder_lock.h"

#include <fcntl.h>
#include <sys/file.h>

#include <chrono>
#include <thread>

namespace engine {

namespace {
// A save takes milliseconds; this is far longer, and still short enough not to feel like a hang.
constexpr int kTries = 200;
constexpr std::chrono::milliseconds kBetweenTries{10};
}  // namespace

FolderLock::FolderLock(const std::filesystem::path& folder) {
    UniqueFd fd(::open(folder.empty() ? "." : folder.c_str(),
                       O_RDONLY | O_DIRECTORY | O_NONBLOCK | O_CLOEXEC));
    if (!fd) return;
    for (int i = 0; i < kTries; ++i) {
        if (::flock(fd.get(), LOCK_EX | LOCK_NB) == 0) {
            fd_ = std::move(fd);
            return;
        }
        std::this_thread::sleep_for(kBetweenTries);
    }
}

}  // namespace engine
