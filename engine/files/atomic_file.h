#pragma once

#include <chrono>
#include <filesystem>
#include <stdexcept>
#include <string_view>

#include "engine/files/unique_fd.h"

namespace engine {

// What stood in the way of a write, for a message in the player's words.
enum class FileProblem {
    System,        // the system refused (see code(): a full disk, no permission...)
    DanglingLink,  // the name is a symbolic link to nothing: nothing was touched
    ForeignLink,   // a link another user planted in a shared folder: nothing was touched
    NotRegular,    // a folder, a FIFO or a device is at the name: nothing was touched
};

// Thrown with a message that names the file and says what went wrong.
class FileError : public std::runtime_error {
  public:
    FileError(const std::string& message, FileProblem problem, int code = 0)
        : std::runtime_error(message), problem_(problem), code_(code) {}
    // "cannot DOING FILE: the system's reason", for errno `code`.
    static FileError fromSystem(const std::string& doing, const std::filesystem::path& file,
                                int code);
    FileProblem problem() const { return problem_; }
    int code() const { return code_; }  // errno, for FileProblem::System

  private:
    FileProblem problem_;
    int code_;
};

// Replaces `file` with `bytes` so that a crash, a kill or a full disk part-way leaves either
// the old file or the new one, never a half-written one: the bytes go to a temporary file
// beside it, are flushed to the disk, and the temporary file is renamed over the old one.
//
// A symbolic link stays a link: the file it leads to is replaced, in its own folder. An
// existing file keeps its permissions; a new one gets 0666 less the umask. Creates the folder
// when it is missing. Throws FileError; the old file is then untouched.
void replaceFileAtomically(const std::filesystem::path& file, std::string_view bytes);

// Removes the temporary files that saves of `file` interrupted by a kill or a crash left
// beside it, when last written before `olderThan` (on the file system's clock, which the
// caller reads) and held by no save under way. Only what a save made is removed: a file named
// as only a save names its temporary file (".FILE.tubrix-save-XXXXXX.tmp") and marked as the
// game's own while it is written (an extended attribute, where the file system keeps them;
// where it does not, nothing is removed). A file the player named is never touched.
void removeStaleTemporaries(const std::filesystem::path& file,
                            std::filesystem::file_time_type olderThan);
// A save takes milliseconds: a temporary file this old was left by one that was cut short.
inline constexpr std::chrono::minutes kStaleTemporaryAge{1};

// A save's temporary file, open for writing, beside the file it will become or be copied from:
// named and marked as only a save's are, and locked while it is open, so that a clean-up at
// another start leaves it alone until a kill has left it behind for good.
struct SaveTemporary {
    UniqueFd fd;
    std::filesystem::path name;
};
SaveTemporary createSaveTemporary(const std::filesystem::path& target);
// Once it has taken its place (renamed or linked), through the descriptor still open: the file
// the player gets carries nothing of the game's bookkeeping.
void unmarkSaveTemporary(int fd);

// Whether `candidate` carries the mark of a save under way or cut short.
bool carriesSaveMark(const std::filesystem::path& candidate);

// Whether `candidate` is named as a save of `file` names its temporary file (the name alone).
bool isSaveTemporary(const std::filesystem::path& file, const std::filesystem::path& candidate);

}  // namespace engine
