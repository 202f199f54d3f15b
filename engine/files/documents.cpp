#include "engine/files/documents.h"

#include <cstdlib>
#include <sstream>

namespace engine {

namespace {

// One line of user-dirs.dirs: XDG_DOCUMENTS_DIR="$HOME/Documents". The value is a quoted
// absolute path or one starting with $HOME/; anything else is ignored, as the desktop does.
std::optional<std::filesystem::path> documentsLine(const std::string& line,
                                                   const std::filesystem::path& home) {
    const std::string key = "XDG_DOCUMENTS_DIR=";
    if (line.rfind(key, 0) != 0) return std::nullopt;
    std::string value = line.substr(key.size());
    if (value.size() < 2 || value.front() != '"' || value.back() != '"') return std::nullopt;
    value = value.substr(1, value.size() - 2);
    if (value.rfind("$HOME", 0) == 0) {
        const std::string rest = value.substr(5);
        if (!rest.empty() && rest.front() != '/') return std::nullopt;
        return rest.size() <= 1 ? home : home / rest.substr(1);
    }
    if (!value.empty() && value.front() == '/') return std::filesystem::path(value);
    return std::nullopt;
}

// Only an absolute home that exists: a relative one would follow the working folder, and a
// missing one would be created from scratch (as root, anywhere).
std::optional<std::filesystem::path> usableHome(const Environment& environment) {
    const char* home = environment("HOME");
    if (!home || home[0] != '/') return std::nullopt;
    std::error_code error;
    if (!std::filesystem::is_directory(home, error)) return std::nullopt;
    return std::filesystem::path(home);
}

std::filesystem::path configFolderOf(const std::filesystem::path& home,
                                     const Environment& environment) {
    const char* config = environment("XDG_CONFIG_HOME");
    return config && config[0] == '/' ? std::filesystem::path(config) : home / ".config";
}

}  // namespace

std::optional<std::filesystem::path> configFolder(const Environment& environment) {
    const std::optional<std::filesystem::path> home = usableHome(environment);
    if (!home) return std::nullopt;
    return configFolderOf(*home, environment);
}

DocumentsLookup findDocumentsFolder(const Environment& environment) {
    DocumentsLookup lookup;
    const std::optional<std::filesystem::path> usable = usableHome(environment);
    if (!usable) return lookup;
    const std::filesystem::path& home = *usable;
    const std::filesystem::path configDir = configFolderOf(home, environment);
    lookup.folderList = configDir / "user-dirs.dirs";
    const FileContents list = readRegularFile(lookup.folderList, kFolderListLimit);
    lookup.listEnding = list.ending;
    lookup.listError = list.error;
    std::optional<std::filesystem::path> found;
    if (list.ending == ReadEnding::Whole) {
        std::istringstream lines(list.bytes);
        for (std::string line; std::getline(lines, line);)
            if (auto path = documentsLine(line, home)) found = path;  // the last one counts
    }
    // A documents folder that is the home folder itself is how a desktop says "none".
    lookup.folder = found && *found != home ? *found : home / "Documents";
    return lookup;
}

DocumentsLookup findDocumentsFolder() {
    return findDocumentsFolder([](const char* name) { return std::getenv(name); });
}

std::optional<std::filesystem::path> documentsFolder(const Environment& environment) {
    return findDocumentsFolder(environment).folder;
}

}  // namespace engine
