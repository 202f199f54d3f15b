#pragma once

#include <filesystem>

namespace engine {

// The folder of the running program, or an empty path if the system will not say.
std::filesystem::path executableDirectory();

// The first of `<program folder>/assets` (a build tree), `<program folder>/../share/tubrix` (an
// installed tree, whatever its prefix) and `fallback` that exists; `fallback` when none does,
// so the error that follows names the place the pictures were expected.
std::filesystem::path findAssetDirectory(const std::filesystem::path& fallback);

}  // namespace engine
