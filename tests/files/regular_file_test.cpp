// Reading what sits at the results file's name, whatever it is, without a hang or a flood.

#include "engine/files/regular_file.h"

#include <sys/stat.h>

#include <cerrno>

#include "files_fixture.h"

namespace {

using engine::ReadEnding;
using tubrix_test::DossierDeTest;
using Lecture = DossierDeTest;
namespace fs = std::filesystem;

TEST_F(Lecture, WhatIsAtTheNameDecidesWhatIsRead) {
    tubrix_test::ecrireFichier(dossier / "court", "12\r\n30\r\n");
    tubrix_test::ecrireFichier(dossier / "long", std::string(100, '7'));
    ASSERT_EQ(::mkfifo((dossier / "tube").c_str(), 0600), 0);
    fs::create_symlink(dossier / "court", dossier / "lien");
    fs::create_symlink(dossier / "personne", dossier / "lien-mort");
    fs::create_symlink("/dev/zero", dossier / "zero");
    fs::create_directory(dossier / "dossier");
    struct Cas {
        const char* nom;
        ReadEnding fin;
        std::string octets;
    };
    const Cas cas[] = {
        {"court", ReadEnding::Whole, "12\r\n30\r\n"},
        {"lien", ReadEnding::Whole, "12\r\n30\r\n"},  // a link to a regular file is read
        {"long", ReadEnding::TooLarge, std::string(64, '7')},
        {"tube", ReadEnding::NotRegular, ""},  // opened without waiting for a writer
        {"zero", ReadEnding::NotRegular, ""},  // endless: never read
        {"dossier", ReadEnding::NotRegular, ""},
        {"lien-mort", ReadEnding::DanglingLink, ""},
        {"absent", ReadEnding::Missing, ""},
    };
    for (const Cas& c : cas) {
        const engine::FileContents lu = engine::readRegularFile(dossier / c.nom, 64);
        EXPECT_EQ(lu.ending, c.fin) << c.nom;
        EXPECT_EQ(lu.bytes, c.octets) << c.nom;
    }
}

// Reading the process's own memory from its start fails with an I/O error: a stand-in for a
// failing disk. It used to throw out of the read and end the game.
TEST_F(Lecture, AnErrorPartWayIsAnEndingNotAnException) {
    fs::create_symlink("/proc/self/mem", dossier / "tubrix.txt");
    const engine::FileContents lu = engine::readRegularFile(dossier / "tubrix.txt", 1 << 20);
    EXPECT_EQ(lu.ending, ReadEnding::ReadFailed);
    EXPECT_EQ(lu.error, EIO);
    EXPECT_TRUE(lu.bytes.empty());
}

TEST_F(Lecture, AFileOfExactlyTheLimitIsWhole) {
    tubrix_test::ecrireFichier(dossier / "juste", std::string(64, '1'));
    EXPECT_EQ(engine::readRegularFile(dossier / "juste", 64).ending, ReadEnding::Whole);
}

}  // namespace
