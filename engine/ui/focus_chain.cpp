/*
 * Builds the Tab order by a depth-first walk that drops a hidden or disabled control together with
 * its whole subtree.
 */
#include "engine/ui/focus_chain.h"

#include <algorithm>

#include "engine/ui/control.h"

namespace engine::ui {

namespace {

void collect(Control& control, std::vector<Control*>& chain) {
    if (!control.visible() || !control.enabled()) return;
    if (control.canFocus()) chain.push_back(&control);
    std::vector<Control*> children;
    for (const auto& child : control.children()) children.push_back(child.get());
    // Sorts a copy, so the drawing order stays as it was. Tab orders 2, 0, 2 visit the second
    // child, then the first, then the third.
    std::stable_sort(children.begin(), children.end(),
                     [](const Control* a, const Control* b) { return a->tabOrder < b->tabOrder; });
    for (Control* child : children) collect(*child, chain);
}

}  // namespace

std::vector<Control*> focusChain(Control& root) {
    std::vector<Control*> chain;
    collect(root, chain);
    return chain;
}

}  // namespace engine::ui
