/*
 * Checks how the documents folder is chosen from the home folder and the desktop's user-dirs.dirs
 * list. The lookups take the environment as a function from name to value, so each case supplies
 * its own variables and leaves the process's alone. The list is read from the config home if that
 * is set, otherwise from .config under home; without a usable entry the answer is Documents under
 * home, and without a usable home there is none. The fuller lookup also reports which list it
 * tried and how reading it ended. Folder names carry the process id, which keeps runs side by side
 * apart.
 */
#include "engine/files/documents.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <fstream>
#include <functional>
#include <map>
#include <string>

namespace {

namespace fs = std::filesystem;

TEST(DocumentsFolder, FollowsTheDesktopsUserDirsOrFallsBackToDocuments) {
    const fs::path home = fs::temp_directory_path() / ("tubrix-home-" + std::to_string(getpid()));
    struct Cas {
        const char* what;
        const char* userDirs;  // null: no file
        fs::path expected;
    };
    const Cas cas[] = {
        {"no user-dirs file", nullptr, home / "Documents"},
        {"relative to home", "XDG_DOCUMENTS_DIR=\"$HOME/Dokumente\"\n", home / "Dokumente"},
        {"absolute", "# comment\nXDG_DOCUMENTS_DIR=\"/srv/docs\"\n", "/srv/docs"},
        {"home itself means none", "XDG_DOCUMENTS_DIR=\"$HOME/\"\n", home / "Documents"},
        {"unquoted is ignored", "XDG_DOCUMENTS_DIR=$HOME/X\n", home / "Documents"},
        {"other folders only", "XDG_MUSIC_DIR=\"$HOME/Music\"\n", home / "Documents"},
    };
    for (const Cas& c : cas) {
        // Starts each row from an empty home, so that a list written for the row before cannot
        // answer for this one.
        fs::remove_all(home);
        fs::create_directories(home / ".config");
        if (c.userDirs) std::ofstream(home / ".config" / "user-dirs.dirs") << c.userDirs;
        // Must outlive the lookup, since the function below hands out a pointer into this string.
        const std::string homeText = home.string();
        const auto found = engine::documentsFolder([&](const char* name) -> const char* {
            // Every name but HOME is reported as unset, XDG_CONFIG_HOME included, which sends the
            // lookup to .config under home.
            return std::string(name) == "HOME" ? homeText.c_str() : nullptr;
        });
        // Fatal, because the next line dereferences the optional.
        ASSERT_TRUE(found) << c.what;
        EXPECT_EQ(*found, c.expected) << c.what;
    }
    fs::remove_all(home);
}

TEST(DocumentsFolder, ReadsUserDirsFromTheConfigHomeWhenSet) {
    const fs::path config = fs::temp_directory_path() / ("tubrix-cfg-" + std::to_string(getpid()));
    // Home lies inside the config folder, so one remove_all clears both. It has no .config of its
    // own, so the list can only come from XDG_CONFIG_HOME, while $HOME in that list still means
    // this folder.
    const fs::path home = config / "joueur";
    fs::create_directories(home);
    std::ofstream(config / "user-dirs.dirs") << "XDG_DOCUMENTS_DIR=\"$HOME/Papiers\"\n";
    const std::string configText = config.string();
    const std::string homeText = home.string();
    const std::map<std::string, const char*> env{{"HOME", homeText.c_str()},
                                                 {"XDG_CONFIG_HOME", configText.c_str()}};
    const auto found = engine::documentsFolder([&](const char* name) -> const char* {
        const auto it = env.find(name);
        return it == env.end() ? nullptr : it->second;
    });
    // Compares the optional itself with the path: an empty one is unequal and fails without being
    // dereferenced.
    EXPECT_EQ(found, home / "Papiers");
    fs::remove_all(config);
}

// A relative home would put the results wherever the game was started from; a missing one
// would be created (by root, anywhere) on the first save.
TEST(DocumentsFolder, IsNoneWithoutAnAbsoluteHomeThatExists) {
    const std::string missing = "/nonexistent-tubrix-" + std::to_string(getpid());
    // The cast gives the list a single element type; a bare nullptr beside string literals would
    // not compile in this loop.
    for (const char* home :
         {static_cast<const char*>(nullptr), "", "joueur", "./joueur", missing.c_str()}) {
        EXPECT_FALSE(engine::documentsFolder([&](const char* name) {
            return std::string(name) == "HOME" ? home : nullptr;
        })) << (home ? home : "(unset)");
    }
    // The lookup itself must not create the missing home either.
    EXPECT_FALSE(fs::exists(missing));
}

// What a player (or another program) may have put at the name of the desktop's list: it is
// neither waited on nor read past a limit, and the default folder serves, with the reason.
TEST(DocumentsFolder, AListThatCannotBeReadWholeIsNotUsedAndSaysWhy) {
    const fs::path home = fs::temp_directory_path() / ("tubrix-liste-" + std::to_string(getpid()));
    const fs::path liste = home / ".config" / "user-dirs.dirs";
    struct Cas {
        const char* what;
        // Puts the obstacle in place. It runs once per row, after the folders have been made
        // afresh, because it needs .config to exist and the list's name to be free.
        std::function<void()> poser;
        engine::ReadEnding attendu;
    };
    // Opening a FIFO for reading normally waits for a writer, and /dev/zero never ends, so a plain
    // read of either would hang this test or grow without bound.
    const Cas cas[] = {
        {"a FIFO no one writes to", [&] { ASSERT_EQ(::mkfifo(liste.c_str(), 0600), 0); },
         engine::ReadEnding::NotRegular},
        {"a link to /dev/zero", [&] { fs::create_symlink("/dev/zero", liste); },
         engine::ReadEnding::NotRegular},
        {"a folder", [&] { fs::create_directory(liste); }, engine::ReadEnding::NotRegular},
        {"too large, though it names a folder",
         [&] {
             // The entry comes first and is valid, and the padding alone is as long as the limit,
             // so the file exceeds it by the length of the entry. A reader that used the part
             // within the limit would answer Papiers instead of Documents.
             std::ofstream(liste) << "XDG_DOCUMENTS_DIR=\"$HOME/Papiers\"\n"
                                  << std::string(engine::kFolderListLimit, '#');
         },
         engine::ReadEnding::TooLarge},
    };
    const std::string homeText = home.string();
    for (const Cas& c : cas) {
        fs::remove_all(home);
        fs::create_directories(home / ".config");
        c.poser();
        const engine::DocumentsLookup trouve =
            engine::findDocumentsFolder([&](const char* name) -> const char* {
                return std::string(name) == "HOME" ? homeText.c_str() : nullptr;
            });
        EXPECT_EQ(trouve.folder, home / "Documents") << c.what;
        EXPECT_EQ(trouve.listEnding, c.attendu) << c.what;
        // The list's path is reported even though the list was not used, so a caller can name the
        // file along with the reason.
        EXPECT_EQ(trouve.folderList, liste) << c.what;
    }
    fs::remove_all(home);
}

}  // namespace
