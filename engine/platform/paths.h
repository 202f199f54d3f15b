#pragma once

#include <filesystem>

namespace engine {

// The folder of the running program, or an empty path if the system will not say.
std::filesystem::path executableDirectory();

// The first of `<program folder>/assets` and `fallback` that exists; `fallback` when neither
// does, so the error that follows names the place the pictures were expected.
std::filesystem::path findAssetDirectory(const std::filesystem::path& fallback);

}  // namespace engine
