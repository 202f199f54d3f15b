#pragma once

#include "form/principale.h"

// Starts built-in level `niveau` (1 to 10) as its button in the level selection does, from the
// menu: where a bot's run (or a measurement) begins, and begins again when the level ends.
void lancerNiveau(TfPrincipale& f, int niveau);

// A bot that keeps the paddle under the ball, through the same pointer routing and handlers a
// player's drag goes through: it presses on the paddle, moves the pointer where the paddle
// should go, and lets go when play stops.
class PiloteAutomatique {
  public:
    // One pointer action per timer event, as a hand on a mouse would.
    void piloter(TfPrincipale& f);
    // Lets go of the paddle if it holds it.
    void lacher(TfPrincipale& f);

  private:
    bool appuye_ = false;
    float x_ = 0.0f;
    float y_ = 0.0f;
};
