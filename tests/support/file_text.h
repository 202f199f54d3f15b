#pragma once

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace tubrix_test {

// A file's bytes as they are; empty when it cannot be read.
inline std::string texteDe(const std::filesystem::path& fichier) {
    std::ifstream in(fichier, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

}  // namespace tubrix_test
