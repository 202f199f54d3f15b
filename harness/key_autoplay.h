#pragma once

#include <array>
#include <cstddef>

#include "form/principale.h"
#include "harness/autoplay.h"

// A bot that keeps the paddle under the ball with the arrow keys alone, pressed and released
// through the view as a player's would be: on each axis it holds the key towards the ball and
// lets go once the paddle is under it. It plays as well as keys allow, which is what the
// keyboard's feel is measured by.
class PiloteClavier {
  public:
    // One look at the ball per timer event.
    void piloter(TfPrincipale& f);
    // Lets go of every key it holds.
    void lacher(TfPrincipale& f);

  private:
    // Presses or releases arrow `fleche` (left, right, up, down) unless it already stands so.
    void tenir(TfPrincipale& f, std::size_t fleche, bool tenue);

    // Left, right, up, down: the arrows held now.
    std::array<bool, 4> tenues_{};
};
