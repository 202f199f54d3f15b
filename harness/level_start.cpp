/*
 * Sets the menu state first, then clicks button `niveau - 1`.
 */
#include "harness/level_start.h"

void lancerNiveau(TfPrincipale& f, int niveau) {
    f.jeu = ejMenu;
    f.btnNiveau[static_cast<std::size_t>(niveau - 1)]->click();
}
