// In a folder shared by all and sticky (as /tmp), a link another user planted is never followed,
// wherever it lies on the path: at the name, further down a chain of the player's own links, or
// as a folder along the way. Planting a link as another user takes root.

#include "engine/files/foreign_link.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <functional>

#include "engine/files/atomic_file.h"
#include "engine/files/regular_file.h"
#include "files_fixture.h"

namespace {

namespace fs = std::filesystem;
using tubrix_test::contenu;
using tubrix_test::ecrireFichier;
using End = engine::FollowedPath::End;

class LienEtranger : public tubrix_test::DossierDeTest {
  protected:
    void SetUp() override {
        if (::geteuid() != 0) GTEST_SKIP() << "making a link another user owns takes root";
        fs::create_directories(partage);
        fs::permissions(partage, fs::perms(01777));
        fs::create_directories(mien);
        ecrireFichier(precieux, "secret\n");
    }
    // A link at `ou` to `vers`, owned by another user.
    static void planter(const fs::path& vers, const fs::path& ou) {
        fs::create_symlink(vers, ou);
        ASSERT_EQ(::lchown(ou.c_str(), kAutre, kAutre), 0);
    }
    static constexpr uid_t kAutre = 54321;
    const fs::path partage = dossier / "partage";
    const fs::path mien = dossier / "mien";
    const fs::path precieux = dossier / "precieux";
};

TEST_F(LienEtranger, IsRefusedWhereverItLiesOnThePath) {
    struct Cas {
        const char* what;
        std::function<fs::path()> poser;  // returns the name the game would use
    };
    const Cas cas[] = {
        {"at the name",
         [&] {
             planter(precieux, partage / "tubrix.txt");
             return partage / "tubrix.txt";
         }},
        {"down a chain of the player's own links",
         [&] {
             planter(precieux, partage / "tubrix.txt");
             fs::create_symlink(partage / "tubrix.txt", mien / "tubrix.txt");
             return mien / "tubrix.txt";
         }},
        {"as a folder along the way",
         [&] {
             fs::create_directories(dossier / "leur");
             fs::create_symlink(precieux, dossier / "leur" / "tubrix.txt");
             planter(dossier / "leur", partage / "docs");
             return partage / "docs" / "tubrix.txt";
         }},
    };
    for (const Cas& c : cas) {
        fs::remove_all(partage);
        fs::remove_all(mien);
        fs::remove_all(dossier / "leur");
        SetUp();
        const fs::path nom = c.poser();
        EXPECT_EQ(engine::followOwnLinks(nom).end, End::Foreign) << c.what;
        EXPECT_EQ(engine::readRegularFile(nom, 1024).ending, engine::ReadEnding::ForeignLink)
            << c.what;
        try {
            engine::replaceFileAtomically(nom, "7\r\n");
            ADD_FAILURE() << c.what << ": written through";
        } catch (const engine::FileError& e) {
            EXPECT_EQ(e.problem(), engine::FileProblem::ForeignLink) << c.what;
        }
        EXPECT_EQ(contenu(precieux), "secret\n") << c.what;
    }
}

TEST_F(LienEtranger, ThePlayersOwnLinksInASharedFolderAreFollowed) {
    fs::create_symlink(precieux, partage / "tubrix.txt");
    const engine::FollowedPath suivi = engine::followOwnLinks(partage / "tubrix.txt");
    EXPECT_EQ(suivi.end, End::Reached);
    EXPECT_EQ(suivi.path, precieux);
    engine::replaceFileAtomically(partage / "tubrix.txt", "7\r\n");
    EXPECT_EQ(contenu(precieux), "7\r\n");
    EXPECT_TRUE(fs::is_symlink(partage / "tubrix.txt"));
}

}  // namespace
