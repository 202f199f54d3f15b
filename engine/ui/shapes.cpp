/*
 * Draws the filled and outlined shapes. Each draw works out an area or corner radius from its box
 * and passes it to one of two shared painters, which fill first and stroke on top. The setters
 * report a change only when the value differs.
 */
#include "engine/ui/shapes.h"

#include <algorithm>

#include "engine/ui/canvas.h"
#include "engine/ui/paint.h"

namespace engine::ui {

void Shape::setFill(const Brush& fill) {
    if (fill == fill_) return;
    fill_ = fill;
    changed();
}

void Shape::setStroke(const Stroke& stroke) {
    if (stroke == stroke_) return;
    stroke_ = stroke;
    changed();
}

void Shape::paintRect(Canvas& canvas, const RectF& area, float radius) const {
    if (fill_.kind != BrushKind::None) canvas.fillRect(area, radius, fill_);
    if (!stroke_.draws()) return;
    // Moving the outline in by half its thickness keeps it within the area, and the radius shrinks
    // to match: thickness 2 on radius 8 strokes at radius 7.
    const float half = stroke_.thickness / 2;
    canvas.strokeRect(area.inset(half), std::max(radius - half, 0.0f), stroke_);
}

void Shape::paintEllipse(Canvas& canvas, const RectF& area) const {
    if (fill_.kind != BrushKind::None) canvas.fillEllipse(area, fill_);
    if (stroke_.draws()) canvas.strokeEllipse(area.inset(stroke_.thickness / 2), stroke_);
}

void Rectangle::draw(const PaintContext& context, const RectF& box) const {
    paintRect(context.canvas, box, 0);
}

void RoundRect::draw(const PaintContext& context, const RectF& box) const {
    paintRect(context.canvas, box, std::min(box.width, box.height) / 2);
}

void Circle::draw(const PaintContext& context, const RectF& box) const {
    const float side = std::min(box.width, box.height);
    const Vec2 centre = box.centre();
    paintEllipse(context.canvas, {centre.x - side / 2, centre.y - side / 2, side, side});
}

}  // namespace engine::ui
