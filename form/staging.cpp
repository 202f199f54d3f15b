// Level staging: placing a level's instances and start values into the scene.

#include "form/principale.h"

// Stand-ins until the staging is built.
void TfPrincipale::ConstruireNiveau(std::int32_t) {}
void TfPrincipale::PlacerNiveau() {}
