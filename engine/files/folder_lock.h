#pragma once

#include <filesystem>

#include "engine/files/unique_fd.h"

namespace engine {

// An exclusive advisory lock on a folder, held while this lives: two copies of the game that
// save into one folder take turns, each reading what the other wrote before writing. Another
// program that keeps the lock for more than about two seconds is not waited for: the lock is
// then not held, and the caller goes on without it rather than hang.
class FolderLock {
  public:
    explicit FolderLock(const std::filesystem::path& folder);
    bool held() const { return static_cast<bool>(fd_); }

  private:
    UniqueFd fd_;
};

}  // namespace engine
