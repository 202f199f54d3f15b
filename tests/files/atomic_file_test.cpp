/*
 * Checks that a save replaces a file's contents whole while keeping links and permission bits,
 * that it refuses targets it must not touch, and that the clean-up removes only what killed saves
 * left. Each case works in the fixture's own folder and judges by what is on disk afterwards, with
 * the exception's problem code or text for refusals. The two clean-up cases make real leftovers by
 * killing a child process mid-save, set file times back, and then run the clean-up with a limit
 * one minute in the past. They are skipped where the folder cannot keep the extended attributes
 * that mark a save's file.
 */
#include "engine/files/atomic_file.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "files_fixture.h"

namespace {

namespace fs = std::filesystem;
using tubrix_test::contenu;
using tubrix_test::temporaires;

using Remplacement = tubrix_test::DossierDeTest;

TEST_F(Remplacement, ReplacesTheFileWholeAndLeavesNothingBeside) {
    const fs::path f = dossier / "sub" / "tubrix.txt";
    // The folder "sub" does not exist yet, so this first save has to create it; the second one
    // replaces an existing file.
    engine::replaceFileAtomically(f, "12\r\n");
    EXPECT_EQ(contenu(f), "12\r\n");
    engine::replaceFileAtomically(f, "12\r\n30\r\n");
    EXPECT_EQ(contenu(f), "12\r\n30\r\n");
    int fichiers = 0;
    // Counts every entry, not just names recognised as a save's, so a leftover under any name
    // shows up.
    for ([[maybe_unused]] const auto& e : fs::directory_iterator(f.parent_path())) ++fichiers;
    EXPECT_EQ(fichiers, 1) << "no temporary file left behind";
}

TEST_F(Remplacement, AFailureNamesTheFileAndLeavesTheOldOneAsItWas) {
    const fs::path bloque = dossier / "a-file";
    std::ofstream(bloque) << "not a folder";
    const fs::path f = bloque / "tubrix.txt";  // its folder cannot exist
    try {
        engine::replaceFileAtomically(f, "7\r\n");
        ADD_FAILURE() << "wrote below a file";
    } catch (const engine::FileError& e) {
        // The text looked for is the blocking file's name, which is part of the full path, so a
        // message naming either the folder or the target passes.
        EXPECT_NE(std::string(e.what()).find("a-file"), std::string::npos) << e.what();
    }
    EXPECT_EQ(contenu(bloque), "not a folder");

    const fs::path dossierALaPlace = dossier / "tubrix.txt";
    // The folder at the target's name is not empty, so the check below also shows that its
    // contents were not cleared to make room.
    fs::create_directories(dossierALaPlace / "inside");
    EXPECT_THROW(engine::replaceFileAtomically(dossierALaPlace, "7\r\n"), engine::FileError);
    EXPECT_TRUE(fs::is_directory(dossierALaPlace / "inside"));
}

// Saving into a synced folder through a link used to turn the link into a plain file.
TEST_F(Remplacement, ALinkStaysALinkAndTheFileItLeadsToIsReplaced) {
    fs::create_directories(dossier / "sync");
    const fs::path vrai = dossier / "sync" / "scores.txt";
    std::ofstream(vrai) << "12\r\n";
    fs::create_symlink(vrai, dossier / "tubrix.txt");
    engine::replaceFileAtomically(dossier / "tubrix.txt", "9\r\n");
    // is_symlink looks at the link itself and does not follow it. The contents are then read from
    // the real file, which proves that the new bytes went there.
    EXPECT_TRUE(fs::is_symlink(dossier / "tubrix.txt"));
    EXPECT_EQ(contenu(vrai), "9\r\n");
}

TEST_F(Remplacement, AnExistingFileKeepsItsModeAndANewOneFollowsTheUmask) {
    const fs::path partage = dossier / "partage.txt";
    std::ofstream(partage) << "1\r\n";
    // 0640 differs from the 0644 that a new file gets under the usual umask of 022, so a kept mode
    // can be told from a fresh one.
    fs::permissions(partage, fs::perms(0640));
    engine::replaceFileAtomically(partage, "2\r\n");
    EXPECT_EQ(tubrix_test::permissions(partage), 0640u);

    // The umask belongs to the whole process, so it is put back right after the save. With 022 a
    // new file gets 0666 & ~022 = 0644; a private 0600 temporary file renamed as it is would fail
    // here.
    const mode_t ancien = ::umask(022);
    engine::replaceFileAtomically(dossier / "neuf.txt", "3\r\n");
    ::umask(ancien);
    EXPECT_EQ(tubrix_test::permissions(dossier / "neuf.txt"), 0644u);
}

TEST_F(Remplacement, ALinkToNothingOrToSomethingThatIsNoFileIsLeftAlone) {
    const fs::path mort = dossier / "mort.txt";
    fs::create_symlink(dossier / "ailleurs" / "scores.txt", mort);
    try {
        engine::replaceFileAtomically(mort, "7\r\n");
        ADD_FAILURE() << "wrote through a dangling link";
    } catch (const engine::FileError& e) {
        EXPECT_EQ(e.problem(), engine::FileProblem::DanglingLink);
    }
    // Unlike the missing "sub" folder in the first case, the folder a dangling link points into
    // must not be created.
    EXPECT_FALSE(fs::exists(dossier / "ailleurs"));
    EXPECT_TRUE(fs::is_symlink(mort));

    // Opening a FIFO blocks by default until the other end is opened, so a save that simply opened
    // the target could hang here instead of failing.
    ASSERT_EQ(::mkfifo((dossier / "tube").c_str(), 0600), 0);
    fs::create_symlink(dossier / "tube", dossier / "vers-tube.txt");
    try {
        engine::replaceFileAtomically(dossier / "vers-tube.txt", "7\r\n");
        ADD_FAILURE() << "replaced a FIFO";
    } catch (const engine::FileError& e) {
        EXPECT_EQ(e.problem(), engine::FileProblem::NotRegular);
    }
    EXPECT_TRUE(fs::is_fifo(dossier / "tube"));
}

// Sets the file's time five minutes before its present one. The cases below use a limit of one
// minute ago, so a file just written becomes stale and one left alone does not.
void vieillir(const fs::path& f) {
    fs::last_write_time(f, fs::last_write_time(f) - std::chrono::minutes(5));
}

// A save killed between creating its temporary file and the rename leaves that file behind;
// each start clears what earlier kills left, but not what is too young to judge or what a
// save under way holds.
TEST_F(Remplacement, TemporaryFilesLeftByAKilledSaveAreRemovedOnceStale) {
    // Without the marks the clean-up removes nothing, and the checks on stale files would fail for
    // a reason that is not the code's.
    if (!tubrix_test::gardeLesMarques(dossier)) GTEST_SKIP() << "no extended attributes here";
    const fs::path f = dossier / "tubrix.txt";
    // Each call returns only the files that its own kill left, so the three groups do not overlap.
    const std::vector<fs::path> perimes = tubrix_test::tuerUneSauvegarde(f);
    const std::vector<fs::path> tenus = tubrix_test::tuerUneSauvegarde(f);
    const std::vector<fs::path> jeunes = tubrix_test::tuerUneSauvegarde(f);
    ASSERT_FALSE(perimes.empty() || tenus.empty() || jeunes.empty()) << "a kill missed its save";
    for (const fs::path& t : perimes) vieillir(t);
    for (const fs::path& t : tenus) vieillir(t);
    std::vector<int> verrous;  // as a save under way holds its file
    for (const fs::path& t : tenus) {
        // A flock lock belongs to this open of the file, so it stands against another open even in
        // the same process. The descriptors stay open until the clean-up has run, as closing them
        // releases the locks.
        verrous.push_back(::open(t.c_str(), O_RDONLY));
        ASSERT_EQ(::flock(verrous.back(), LOCK_EX), 0);
    }

    engine::removeStaleTemporaries(f, fs::file_time_type::clock::now() - std::chrono::minutes(1));
    for (const int v : verrous) ::close(v);
    for (const fs::path& t : perimes) EXPECT_FALSE(fs::exists(t)) << t << " was left";
    std::vector<fs::path> attendus = jeunes;
    // The held files are as old as the removed ones, so only their lock can have kept them.
    attendus.insert(attendus.end(), tenus.begin(), tenus.end());
    std::vector<fs::path> restes = temporaires(f);
    // Directory order is unspecified, so both lists are sorted. Comparing them whole catches a
    // file wrongly removed as well as one wrongly left.
    std::sort(restes.begin(), restes.end());
    std::sort(attendus.begin(), attendus.end());
    EXPECT_EQ(restes, attendus);
}

// The clean-up removes what a save made and nothing else: files a person named, however close
// to a save's names, stay, however old.
TEST_F(Remplacement, TheCleanUpLeavesEveryFileAPersonNamed) {
    if (!tubrix_test::gardeLesMarques(dossier)) GTEST_SKIP() << "no extended attributes here";
    const fs::path f = dossier / "tubrix.txt";
    const std::vector<fs::path> laisses = tubrix_test::tuerUneSauvegarde(f);
    // These real leftovers are the control: without them, a clean-up that removes nothing at all
    // would pass.
    ASSERT_FALSE(laisses.empty()) << "no kill landed mid-save";
    const std::vector<fs::path> aGarder = {
        dossier / "tubrix.txt.backup",
        dossier / "tubrix.txt.old",
        dossier / "tubrix.txt.SAUVEG",
        dossier / "tubrix.txt.2024ok",
        // A save's own name, typed by hand: no save's mark.
        dossier / ".tubrix.txt.tubrix-save-copie1.tmp",
    };
    for (const fs::path& p : aGarder) std::ofstream(p) << "12\r\n";
    // Ageing comes after writing, because a write sets the time afresh. Every file is then old
    // enough to go, so age cannot be what saves the named ones.
    for (const fs::path& p : aGarder) vieillir(p);
    for (const fs::path& t : laisses) vieillir(t);

    engine::removeStaleTemporaries(f, fs::file_time_type::clock::now() - std::chrono::minutes(1));
    for (const fs::path& p : aGarder) EXPECT_TRUE(fs::exists(p)) << p << " was removed";
    for (const fs::path& t : laisses) EXPECT_FALSE(fs::exists(t)) << t << " was left";
}

}  // namespace
