#pragma once

// The real form on a manual clock, shown as the game shows it, painted through the null
// renderer after every timer event as the loop does.

#include <gtest/gtest.h>

#include <memory>

#include "engine/anim/clock.h"
#include "form/principale.h"

namespace tubrix_test {

class FormeMontree : public testing::Test {
  protected:
    FormeMontree() : form(ImagesFormulaire::charger(TUBRIX_ASSET_DIR)) {
        form.vue.setSize(640, 360);
        form.FormShow();
    }

    // `events` timer events 10 ms apart.
    void tick(int events = 1) {
        for (int i = 0; i < events; ++i) {
            clock.advanceMilliseconds(engine::AnimationTimer::kIntervalMs);
            form.minuterie().step(clock.now());
            form.vue.paint(renderer, nullptr);
        }
    }

    // A left click at the centre of a shown control, routed as the pointer would be.
    void cliquer(engine::ui::Control& control) {
        ASSERT_TRUE(control.visibleInTree()) << control.name() << " is hidden";
        const engine::Vec2 c = control.absoluteRect().centre();
        form.vue.pointerDown(c.x, c.y, engine::MouseButton::Left, {});
        form.vue.pointerUp(c.x, c.y, engine::MouseButton::Left, {});
    }

    void ouvrirMenu() {
        form.affichage3DClick();
        tick();
    }

    engine::ManualClock clock;
    engine::NullRenderer renderer;
    TfPrincipale form;
};

}  // namespace tubrix_test
