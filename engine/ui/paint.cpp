/*
 * Settles the layout, then walks the tree depth first, adding each parent's origin to its
 * children's bounds on the way down.
 */
#include "engine/ui/paint.h"

#include "engine/ui/canvas.h"
#include "engine/ui/control.h"

namespace engine::ui {

namespace {

void paintTree(const Control& control, Vec2 parentOrigin, const PaintContext& context) {
    if (!control.visible() || control.opacity() <= 0) return;
    const RectF box = control.bounds().translated(parentOrigin);
    const bool grouped = control.opacity() < 1;
    // Opened before the control draws and closed after its children, so the opacity applies once
    // to the whole subtree.
    if (grouped) context.canvas.beginGroup(control.opacity());
    control.draw(context, box);
    for (const auto& child : control.children()) paintTree(*child, box.origin(), context);
    if (grouped) context.canvas.endGroup();
}

}  // namespace

void paint(const Control& root, Canvas& canvas, const TextMeasurer& measurer, bool showFocus) {
    root.ensureLayout();
    const Vec2 rootOrigin{0, 0};  // the root's position is already in window pixels
    paintTree(root, rootOrigin, {canvas, measurer, showFocus});
}

}  // namespace engine::ui
