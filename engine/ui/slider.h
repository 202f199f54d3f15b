#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "engine/ui/control.h"

namespace engine::ui {

// A horizontal slider over whole numbers: a track filled up to a round thumb. The pointer
// pressed anywhere on it takes the thumb there and drags it; with the keyboard focus, Left and
// Right (and the pad's directions that stand for them) move it by one step, Page Up and Page
// Down by a tenth of the range, Home and End to the ends; the wheel by one step a notch.
class Slider final : public Control {
  public:
    Slider(std::string name, int minimum, int maximum, int step);

    int value() const { return value_; }
    void setValue(int value);  // clamped to the range; onChange is not told
    // Told when the player moves the thumb to a new value.
    std::function<void(int)> onChange;

    bool canFocus() const override { return true; }
    void pressedAt(Vec2 local) override;
    void draggedTo(Vec2 local) override;
    bool keyPressed(Key key) override;
    bool wheelTurned(int notches) override;
    void draw(const PaintContext& context, const RectF& box) const override;

  private:
    void moveTo(int value);
    int valueAt(float x) const;
    float thumbCentre(const RectF& box) const;

    int minimum_;
    int maximum_;
    int step_;
    int value_;
};

}  // namespace engine::ui
