#pragma once

#include <functional>

#include "engine/scene/viewport3d.h"
#include "engine/ui/canvas.h"
#include "engine/ui/text_measurer.h"
#include "engine/ui/ui_root.h"

namespace engine {

// A 3D viewport with 2D controls drawn over it, as the player sees them: one surface that
// takes the pointer and the keys and paints itself. The pointer goes to the topmost control
// that takes it, and only when none does, to the 3D scene beneath.
class OverlaidViewport {
  public:
    // Both must outlive this; the overlays repaint the viewport when they change.
    OverlaidViewport(Viewport3D& viewport, ui::UiRoot& overlays, const ui::TextMeasurer& measurer);

    Viewport3D& viewport() { return viewport_; }
    ui::UiRoot& overlays() { return overlays_; }

    // The drawable's size in pixels, and how many of them make one window unit (2 on a
    // high-DPI screen): the 3D view renders every pixel, the overlays lay out, take the pointer
    // and keep their sizes in window units, and are drawn at the drawable's resolution.
    void setSize(int width, int height, float scale = 1.0f);
    float scale() const { return scale_; }
    void pointerDown(float x, float y, MouseButton button, ShiftState shift);
    void pointerMove(float x, float y, ShiftState shift);
    void pointerUp(float x, float y, MouseButton button, ShiftState shift);
    // A key goes to the overlays first (the focused control, then Tab and the arrows among the
    // open panel's buttons), then, unless they used it or it repeats a held key, to the game.
    void keyDown(ui::Key key, bool shift, bool repeat = false);
    void keyUp(ui::Key key);
    // The window lost the player's attention (focus, minimised), or has it again.
    void attentionLost();
    void attentionGained();
    void stick(bool horizontal, float value);
    void wheel(float x, float y, int notches);  // only the overlays scroll

    // What the game answers itself: the keys the overlays left, the releases, the window
    // losing and regaining the player's attention, and the view changing size.
    struct GameInput {
        std::function<bool(ui::Key)> keyDown;
        std::function<void(ui::Key)> keyUp;
        std::function<void()> attentionLost;
        std::function<void()> attentionGained;
        // The pad's left stick along one axis, -1 to 1 (right and down positive).
        std::function<void(bool horizontal, float value)> stick;
        std::function<void()> resized;
    };
    GameInput game;

    bool needsPaint() const { return viewport_.needsPaint(); }
    // One frame of the game after a timer event: the scene's traversal with its render
    // callbacks, and the overlays laid out. Draws nothing.
    void runFrame();
    void runFrame(Renderer& renderer);  // which sees the traversal's draws
    // The picture of what the latest frame left, overlays on top. Without a canvas the overlays
    // are laid out but not drawn.
    void paint(Renderer& renderer, ui::Canvas* canvas);

  private:
    Viewport3D& viewport_;
    ui::UiRoot& overlays_;
    const ui::TextMeasurer& measurer_;
    // Which layer took the press, so the move and the release of a drag stay with it.
    bool pressTakenBy2D_ = false;
    bool pressSwallowed_ = false;
    float scale_ = 1.0f;
    Vec2 inWindowUnits(float x, float y) const { return {x / scale_, y / scale_}; }
};

}  // namespace engine
