// The game's sound, made ready on its own thread once the first picture is shown: the game may
// ask for sounds, change the volume, and end at any moment of that, even before the card was
// asked for or has answered.

#include "app/game_audio.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <sstream>
#include <string>

// Where the machine has a D-Bus session, SDL connects to it as any of its parts starts and
// keeps libdbus's own global state for the process, which SDL_Quit does not release: not a leak
// of the game's.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libdbus-1.so\n";
}

namespace {

TEST(AudioDuJeu, SoundsAndVolumeAreTakenAtAnyMomentAndTheEndWaitsForTheThread) {
    setenv("SDL_AUDIODRIVER", "dummy", 0);  // no card needed, as in CI
    for (int essai = 0; essai < 20; ++essai) {
        AudioDuJeu audio;
        audio.regler(0.5f, 0);
        for (int i = 0; i < essai; ++i) {
            // Opened at a different moment in each round, twice in some, never in the first.
            if (i == essai / 2 || i == essai - 3) audio.ouvrir();
            audio.jouer(static_cast<Son>(i % kNombreDeSons));
        }
    }
    SDL_Quit();  // as the game's window does at its end: SDL lets go of what it holds for all
}

// With the machine's own sound set-up, as a player starts the game: a machine without a sound
// card (as CI's) gets the game's one line about it, not the sound library's own lines as well.
TEST(AudioDuJeu, AMachineWithoutASoundCardIsToldInOneLine) {
    const char* avant = std::getenv("SDL_AUDIODRIVER");
    const std::string pilote = avant ? avant : "";
    unsetenv("SDL_AUDIODRIVER");
    testing::internal::CaptureStderr();
    {
        AudioDuJeu audio;
        audio.ouvrir();
    }  // the end waits for the card's answer
    SDL_Quit();
    const std::string dit = testing::internal::GetCapturedStderr();
    if (avant) setenv("SDL_AUDIODRIVER", pilote.c_str(), 1);
    std::istringstream lignes(dit);
    int duJeu = 0;
    for (std::string ligne; std::getline(lignes, ligne);) {
        EXPECT_EQ(ligne.rfind("ALSA lib", 0), std::string::npos) << ligne;
        duJeu += ligne.rfind("Tubrix: no sound", 0) == 0;
    }
    EXPECT_LE(duJeu, 1) << dit;
}

}  // namespace
