#include "engine/view/overlaid_viewport.h"

#include <utility>

#include "engine/ui/scaled_canvas.h"

namespace engine {

OverlaidViewport::OverlaidViewport(Viewport3D& viewport, ui::UiRoot& overlays,
                                   const ui::TextMeasurer& measurer)
    : viewport_(viewport), overlays_(overlays), measurer_(measurer) {
    overlays_.onChanged = [this] { viewport_.invalidate(); };
    overlays_.setSize(static_cast<float>(viewport.width()), static_cast<float>(viewport.height()));
}

void OverlaidViewport::setSize(int width, int height, float scale) {
    scale_ = scale > 0 ? scale : 1.0f;
    viewport_.setSize(width, height);
    overlays_.setSize(static_cast<float>(width) / scale_, static_cast<float>(height) / scale_);
    viewport_.invalidate();
    if (game.resized) game.resized();
}

void OverlaidViewport::pointerDown(float x, float y, MouseButton button, ShiftState shift) {
    // Over a modal layer (a pause menu, a panel over the menu) the other buttons reach nothing,
    // with their whole drag.
    pressSwallowed_ = button != MouseButton::Left && overlays_.modalAt(inWindowUnits(x, y));
    if (pressSwallowed_) return;
    // Controls react to the main button only; any press they do not take belongs to the scene.
    pressTakenBy2D_ = button == MouseButton::Left && overlays_.pointerDown(inWindowUnits(x, y));
    if (!pressTakenBy2D_) viewport_.pointerDown(x, y, button, shift);
}

void OverlaidViewport::pointerMove(float x, float y, ShiftState shift) {
    if (pressSwallowed_) return;
    // Hovering follows the pointer over the controls whatever the scene does with the move.
    const bool over2D = overlays_.pointerMove(inWindowUnits(x, y));
    if (!pressTakenBy2D_ && !(over2D && !viewport_.captured())) viewport_.pointerMove(x, y, shift);
}

void OverlaidViewport::pointerUp(float x, float y, MouseButton button, ShiftState shift) {
    if (std::exchange(pressSwallowed_, false)) return;
    if (button == MouseButton::Left) {
        // The controls hear the end of a press they passed on too: until then they leave the
        // pointer to the scene, hovering included.
        overlays_.pointerUp(inWindowUnits(x, y));
        if (std::exchange(pressTakenBy2D_, false)) return;
    }
    viewport_.pointerUp(x, y, button, shift);
}

void OverlaidViewport::keyDown(ui::Key key, bool shift, bool repeat) {
    if (overlays_.keyDown(key, shift, repeat) || repeat) return;
    if (game.keyDown) game.keyDown(key);
}

void OverlaidViewport::keyUp(ui::Key key) {
    if (game.keyUp) game.keyUp(key);
}

void OverlaidViewport::stick(bool horizontal, float value) {
    if (game.stick) game.stick(horizontal, value);
}

void OverlaidViewport::attentionLost() {
    if (game.attentionLost) game.attentionLost();
}

void OverlaidViewport::attentionGained() {
    if (game.attentionGained) game.attentionGained();
}

void OverlaidViewport::wheel(float x, float y, int notches) {
    overlays_.wheel(inWindowUnits(x, y), notches);
}

void OverlaidViewport::runFrame() {
    NullRenderer nothing;
    runFrame(nothing);
}

void OverlaidViewport::runFrame(Renderer& renderer) {
    viewport_.runFrame(renderer);
    overlays_.root().ensureLayout();
}

void OverlaidViewport::paint(Renderer& renderer, ui::Canvas* canvas) {
    if (!canvas) {
        viewport_.paint(renderer);
        overlays_.root().ensureLayout();
        return;
    }
    viewport_.paint(renderer, [&] {
        if (scale_ == 1.0f) {
            overlays_.paint(*canvas, measurer_);
            return;
        }
        ui::ScaledCanvas scaled(*canvas, scale_);
        overlays_.paint(scaled, measurer_);
    });
}

}  // namespace engine
