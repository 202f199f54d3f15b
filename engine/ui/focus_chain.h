#pragma once

#include <vector>

namespace engine::ui {

class Control;

// The controls that Tab visits, in order: the focusable controls of the visible, enabled part
// of the tree, each control before its children and the children of a parent in their tab
// order (ties in child order), a whole subtree before its next sibling.
std::vector<Control*> focusChain(Control& root);

}  // namespace engine::ui
