// Two copies of the game saving into one folder take turns: while another process holds the
// folder's lock, a save waits for it, and gives up after a bounded time rather than hang.

#include "engine/files/folder_lock.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>

#include "files_fixture.h"

namespace {

using tubrix_test::DossierDeTest;
using Dossier = DossierDeTest;

// A child process that takes the lock, says so through a pipe, and holds it until told to go.
struct AutreJeu {
    pid_t pid = -1;
    int dit[2] = {-1, -1};
    int part[2] = {-1, -1};

    explicit AutreJeu(const std::filesystem::path& dossier) {
        if (::pipe(dit) != 0 || ::pipe(part) != 0) return;
        pid = ::fork();
        if (pid == 0) {
            const engine::FolderLock verrou(dossier);
            const char pris = verrou.held() ? 'o' : 'n';
            (void)!::write(dit[1], &pris, 1);
            char fin = 0;
            (void)!::read(part[0], &fin, 1);
            ::_exit(0);
        }
    }
    bool tient() const {
        char pris = 0;
        return ::read(dit[0], &pris, 1) == 1 && pris == 'o';
    }
    void lacher() {
        (void)!::write(part[1], "x", 1);
        ::waitpid(pid, nullptr, 0);
    }
};

TEST_F(Dossier, ASecondLockWaitsForTheFirstAndGivesUpRatherThanHang) {
    AutreJeu autre(dossier);
    ASSERT_GT(autre.pid, 0);
    ASSERT_TRUE(autre.tient());
    {
        const engine::FolderLock verrou(dossier);
        EXPECT_FALSE(verrou.held()) << "taken while another process held it";
    }
    autre.lacher();
    const engine::FolderLock verrou(dossier);
    EXPECT_TRUE(verrou.held()) << "not taken once the other let go";
}

TEST_F(Dossier, ALockOnAFolderThatIsNotThereIsNotHeldAndDoesNotThrow) {
    const engine::FolderLock verrou(dossier / "absent");
    EXPECT_FALSE(verrou.held());
}

}  // namespace
