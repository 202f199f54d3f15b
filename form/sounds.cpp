/*
 * Turns a table of tones into the sounds of the game, one recipe to a sound. The value of a Son is
 * its index in the table and in the array of samples alike, so the rows must stay in the enum's
 * order: the assertion compares counts only, and two swapped rows would still compile. Synthesis
 * happens once, in the constructor, and playing a sound later only reads the finished samples.
 */
#include "form/sounds.h"

#include <iterator>
#include <vector>

#include "engine/audio/synth.h"

namespace {

using engine::audio::Tone;
using engine::audio::Wave;

struct Recette {
    const char* nom;
    // Each tone has its own start, so tones may overlap: in "vie" the second begins at 0.12 s,
    // before the first ends at 0.14 s, and the sound ends at 0.12 + 0.22 = 0.34 s.
    std::vector<Tone> tons;
};

// wave, start Hz, end Hz, start s, length s, attack s, level, noise
// clang-format off
const Recette kRecettes[] = {
    {"rebond",        {{Wave::Triangle, 520, 460, 0, 0.09f, 0.003f, 0.45f, 0.05f}}},
    {"obstacle",      {{Wave::Square, 180, 120, 0, 0.08f, 0.002f, 0.3f, 0.35f}}},
    {"agrandir",      {{Wave::Sine, 400, 900, 0, 0.25f, 0.01f, 0.4f, 0}}},
    {"reduire",       {{Wave::Sine, 900, 400, 0, 0.25f, 0.01f, 0.4f, 0}}},
    {"vie",           {{Wave::Sine, 660, 660, 0, 0.14f, 0.005f, 0.35f, 0},
                       {Wave::Sine, 990, 990, 0.12f, 0.22f, 0.005f, 0.35f, 0}}},
    {"viePerdue",     {{Wave::Triangle, 300, 110, 0, 0.45f, 0.01f, 0.45f, 0.1f}}},
    {"niveauGagne",   {{Wave::Triangle, 523, 523, 0, 0.12f, 0.005f, 0.35f, 0},
                       {Wave::Triangle, 659, 659, 0.11f, 0.12f, 0.005f, 0.35f, 0},
                       {Wave::Triangle, 784, 784, 0.22f, 0.3f, 0.005f, 0.35f, 0}}},
    {"perdu",         {{Wave::Triangle, 392, 392, 0, 0.2f, 0.01f, 0.35f, 0},
                       {Wave::Triangle, 311, 311, 0.18f, 0.2f, 0.01f, 0.35f, 0},
                       {Wave::Triangle, 262, 200, 0.36f, 0.45f, 0.01f, 0.35f, 0}}},
    {"felicitations", {{Wave::Triangle, 523, 523, 0, 0.15f, 0.005f, 0.3f, 0},
                       {Wave::Triangle, 659, 659, 0.14f, 0.15f, 0.005f, 0.3f, 0},
                       {Wave::Triangle, 784, 784, 0.28f, 0.15f, 0.005f, 0.3f, 0},
                       {Wave::Triangle, 1047, 1047, 0.42f, 0.5f, 0.005f, 0.3f, 0},
                       {Wave::Sine, 523, 523, 0.42f, 0.5f, 0.005f, 0.2f, 0}}},
    {"clic",          {{Wave::Sine, 1400, 1100, 0, 0.025f, 0.001f, 0.2f, 0.2f}}},
    {"refus",         {{Wave::Square, 180, 160, 0, 0.06f, 0.003f, 0.18f, 0},
                       {Wave::Square, 150, 130, 0.09f, 0.07f, 0.003f, 0.18f, 0}}},
};
// clang-format on
static_assert(std::size(kRecettes) == kNombreDeSons, "a recipe for every sound, in its order");

}  // namespace

// The pointer is to a literal in the table: it stays valid for the whole run and is not to be
// freed.
const char* nomDuSon(Son son) {
    return kRecettes[static_cast<std::size_t>(son)].nom;
}

SonsDuJeu::SonsDuJeu(int frequence) {
    for (std::size_t i = 0; i < kNombreDeSons; ++i)
        sons_[i] = engine::audio::synthesize(kRecettes[i].tons, frequence);
}
