#pragma once

#include "form/principale.h"

// Whether there is a paddle in play to steer: a bot lets go of it otherwise.
bool raquetteEnJeu(const TfPrincipale& f);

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
