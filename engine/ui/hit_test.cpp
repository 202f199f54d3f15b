#include "engine/ui/hit_test.h"

#include "engine/ui/control.h"

namespace engine::ui {

namespace {

Control* topmostAt(Control& control, Vec2 parentOrigin, Vec2 point) {
    if (!control.visible()) return nullptr;
    const RectF box = control.bounds().translated(parentOrigin);
    const auto& children = control.children();
    for (auto child = children.rbegin(); child != children.rend(); ++child)
        if (Control* hit = topmostAt(**child, box.origin(), point)) return hit;
    // A modal layer takes the press itself where nothing inside it does.
    return (control.takesPointer() || control.modal) && box.contains(point) ? &control : nullptr;
}

}  // namespace

Control* controlAt(Control& root, Vec2 point) {
    root.ensureLayout();
    return topmostAt(root, {0, 0}, point);
}

}  // namespace engine::ui
