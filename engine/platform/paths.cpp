#include "engine/platform/paths.h"

#include <system_error>

namespace engine {

std::filesystem::path executableDirectory() {
    std::error_code error;
    const auto exe = std::filesystem::read_symlink("/proc/self/exe", error);
    return error ? std::filesystem::path() : exe.parent_path();
}

std::filesystem::path findAssetDirectory(const std::filesystem::path& fallback) {
    std::error_code error;
    if (const auto dir = executableDirectory(); !dir.empty()) {
        // Beside the program in a build tree; in share/tubrix once installed under any prefix.
        for (const auto& candidate : {dir / "assets", dir / ".." / "share" / "tubrix"})
            if (std::filesystem::is_directory(candidate, error))
                return candidate.lexically_normal();
    }
    return fallback;
}

}  // namespace engine
