#pragma once

namespace engine::ui {

class Canvas;
class Control;
class TextMeasurer;

// What a control needs to draw itself.
struct PaintContext {
    Canvas& canvas;
    const TextMeasurer& measurer;
    bool showFocus = true;  // the focused control draws its ring (once the keys are in use)
};

// Draws `root` and everything visible inside it, each control over its parent and later
// siblings over earlier ones. A control whose opacity is below 1 is drawn, with everything
// inside it, as one group at that opacity. Hidden controls draw nothing, nor does anything
// inside them.
void paint(const Control& root, Canvas& canvas, const TextMeasurer& measurer,
           bool showFocus = true);

}  // namespace engine::ui
