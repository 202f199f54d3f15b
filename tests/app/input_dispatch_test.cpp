// What the window's events become: the window's own keys, the pad standing for keys, and the
// focus lost pausing play.

#include "app/input_dispatch.h"

#include <gtest/gtest.h>

#include <vector>

#include "app/game_loop.h"
#include "form_fixture.h"

namespace {

using engine::InputEvent;
using tubrix_test::FormeMontree;

// Offers no events of its own: the tests build each one and hand it straight to dispatchInput, and
// what reaches the window shows in the toggle count.
class FenetreFactice final : public Surface {
  public:
    bool nextEvent(InputEvent&, double) override { return false; }
    void present() override {}
    double presentInterval() const override { return 0; }
    void drawableSize(int& width, int& height) const override {
        width = 1280;
        height = 720;
    }
    // With 1280 drawable pixels across, a scale of 2 makes 640 window units, so confusing the two
    // measures shows up in the resize test.
    float scale() const override { return 2; }
    void toggleFullscreen() override { ++basculements; }
    int basculements = 0;
};

class Aiguillage : public FormeMontree {
  protected:
    // Takes the dispatcher's whole path, so one event may act on the window, the form's view, or
    // both.
    void envoyer(InputEvent e) { dispatchInput(e, fenetre, form.vue); }
    static InputEvent touche(InputEvent::Key k, bool alt = false, bool repeat = false) {
        InputEvent e;
        e.type = InputEvent::Type::KeyDown;
        e.key = k;
        e.alt = alt;
        e.repeat = repeat;
        return e;
    }
    FenetreFactice fenetre;
};

TEST_F(Aiguillage, F11AndAltEnterToggleFullscreenAndNothingElse) {
    envoyer(touche(InputEvent::Key::F11));
    envoyer(touche(InputEvent::Key::Enter, true));
    envoyer(touche(InputEvent::Key::F11, false, true));  // held: no second toggle
    EXPECT_EQ(fenetre.basculements, 2);
    EXPECT_EQ(form.jeu, ejIntro) << "Alt+Enter is not an Enter for the game";
    // The same key without Alt does move the form on, which shows that Alt held the earlier Enter
    // back, not a form deaf to Enter.
    envoyer(touche(InputEvent::Key::Enter));
    EXPECT_EQ(form.jeu, ejMenu);
}

TEST_F(Aiguillage, ThePadStandsForKeysAndFocusLostPausesPlay) {
    auto pad = [&](InputEvent::PadButton b) {
        InputEvent e;
        e.type = InputEvent::Type::PadButtonDown;
        e.padButton = b;
        envoyer(e);
    };
    pad(InputEvent::PadButton::A);  // the intro, as Enter
    tick();
    pad(InputEvent::PadButton::Down);
    pad(InputEvent::PadButton::A);  // "Jouer"
    // An assertion that stops the test, since the pause checks below mean nothing unless play has
    // begun.
    ASSERT_EQ(form.jeu, ejJeu);
    InputEvent perdu;
    perdu.type = InputEvent::Type::FocusLost;
    envoyer(perdu);
    EXPECT_TRUE(form.enPause());
    pad(InputEvent::PadButton::Start);
    EXPECT_FALSE(form.enPause());
}

TEST_F(Aiguillage, AResizeFitsTheViewToTheDrawableAtItsScale) {
    InputEvent e;
    e.type = InputEvent::Type::Resized;
    // The event carries no size, so the view's new one has to come from the surface's drawableSize
    // and scale.
    envoyer(e);
    EXPECT_EQ(form.affichage3D.width(), 1280);
    EXPECT_EQ(form.surcouches.root().width(), 640) << "the overlays in window units";
}

}  // namespace
