#pragma once

#include "engine/ui/brush.h"
#include "engine/ui/control.h"

namespace engine::ui {

class Canvas;

// A filled and outlined shape. It takes the pointer over its whole box while hitTest is on,
// whether or not anything handles the click, so it hides what lies beneath from the pointer.
class Shape : public Control {
  public:
    using Control::Control;

    const Brush& fill() const { return fill_; }
    void setFill(const Brush& fill);
    const Stroke& stroke() const { return stroke_; }
    void setStroke(const Stroke& stroke);

  protected:
    // Fills `area` and outlines it inside its edge, as a rectangle with corners of `radius` or
    // as the ellipse inscribed in it.
    void paintRect(Canvas& canvas, const RectF& area, float radius) const;
    void paintEllipse(Canvas& canvas, const RectF& area) const;

  private:
    Brush fill_ = Brush::solid(kWhite);
    Stroke stroke_;
};

class Rectangle final : public Shape {
  public:
    using Shape::Shape;
    void draw(const PaintContext& context, const RectF& box) const override;
};

// A capsule: the corners are rounded by half the box's shorter side.
class RoundRect final : public Shape {
  public:
    using Shape::Shape;
    void draw(const PaintContext& context, const RectF& box) const override;
};

// A circle of the box's shorter side, centred in the box.
class Circle final : public Shape {
  public:
    using Shape::Shape;
    void draw(const PaintContext& context, const RectF& box) const override;
};

}  // namespace engine::ui
