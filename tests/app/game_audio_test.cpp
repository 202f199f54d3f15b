// The game's sound, made ready on its own thread once the first picture is shown: the game may
// ask for sounds, change the volume, and end at any moment of that, even before the card was
// asked for or has answered.

#include "app/game_audio.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>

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

}  // namespace
