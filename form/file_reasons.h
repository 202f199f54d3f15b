#pragma once

// Why a file the game keeps could not be read or written, in the player's words. The system's
// own words, which mean little to a player, go to standard error beside them.

#include <string>

#include "engine/files/atomic_file.h"
#include "engine/files/regular_file.h"

// What the system said (errno `erreur`).
std::string raisonEnClair(int erreur);
// What stood in the way of a write or a copy.
std::string raisonDe(const engine::FileError& e);
// Why a read did not give the whole file; empty when it did, or when there was no file.
std::string raisonDeLecture(engine::ReadEnding fin, int erreur, const std::string& limite);
