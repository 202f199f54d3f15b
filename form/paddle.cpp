// The paddle under the player's pointer.

#include "form/principale.h"

// Stand-ins until paddle control is built.
void TfPrincipale::raquetteJoueurMouseDown(engine::Node&, const engine::PointerEvent&) {}
void TfPrincipale::raquetteJoueurMouseMove(engine::Node&, const engine::PointerEvent&) {}
void TfPrincipale::raquetteJoueurMouseUp(engine::Node&, const engine::PointerEvent&) {}
