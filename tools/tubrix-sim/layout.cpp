#include "harness/json_writer.h"
#include "tools/tubrix-sim/arguments.h"
#include "tools/tubrix-sim/simulator.h"

using namespace sim;

namespace {

void ecrireRectangles(const engine::ui::Control& control, JsonWriter& j) {
    if (!control.visible()) return;
    if (!control.name().empty()) {
        const engine::RectF r = control.absoluteRect();
        j.key(control.name()).beginArray().value(r.x).value(r.y).value(r.width).value(r.height);
        j.endArray();
    }
    for (const auto& child : control.children()) ecrireRectangles(*child, j);
}

}  // namespace

// Every visible named 2D control's rectangle in window pixels. The root stands for the
// viewport the overlays lie on.
void Simulateur::cmdLayout(const Mots& m, std::ostream& out) {
    arguments(m, 0, "layout");
    JsonWriter j;
    j.beginObject().key("layout").beginObject();
    ecrireRectangles(form_->surcouches.root(), j);
    j.endObject().endObject();
    out << j.str() << '\n';
}
