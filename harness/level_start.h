#pragma once

#include "form/principale.h"

// Starts built-in level `niveau` (1 to 10) as its button in the level selection does, from the
// menu: where a bot's run (or a measurement) begins, and begins again when the level ends.
void lancerNiveau(TfPrincipale& f, int niveau);
