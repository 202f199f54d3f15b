/*
 * Gives the view the surface's drawable size and its scale together.
 */
#include "app/surface.h"

void fitViewToSurface(const Surface& surface, engine::OverlaidViewport& view) {
    int w = 0, h = 0;
    surface.drawableSize(w, h);
    view.setSize(w, h, surface.scale());
}
