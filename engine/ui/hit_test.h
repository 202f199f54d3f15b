#pragma once

#include "engine/math/math.h"

namespace engine::ui {

class Control;

// The topmost control that takes the pointer at `point` (window pixels): children over their
// parent, later siblings over earlier ones, hidden subtrees skipped. Controls that do not take
// the pointer (labels, layouts, shapes with hitTest off) let it through to what lies beneath;
// null means nothing there takes it. Children are looked for outside their parent's box too,
// as nothing clips them.
Control* controlAt(Control& root, Vec2 point);

}  // namespace engine::ui
