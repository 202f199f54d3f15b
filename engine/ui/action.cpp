/*
 * Keeps a command's text and enabled state in one place and tells the bound buttons when either
 * changes. Button::setAction drives bind and unbind, which keeps this list in step with the
 * button's own pointer.
 */
#include "engine/ui/action.h"

#include <algorithm>

#include "engine/ui/button.h"

namespace engine::ui {

Action::Action(std::string name, std::string text)
    : name_(std::move(name)), text_(std::move(text)) {}

Action::~Action() {
    // Copied first: each button takes itself off the list as it lets go.
    const std::vector<Button*> bound = buttons_;
    for (Button* button : bound) button->setAction(nullptr);
}

void Action::setText(std::string text) {
    // Setting the same text again returns here, so the buttons are not told to repaint for
    // nothing.
    if (text == text_) return;
    text_ = std::move(text);
    tellButtons();
}

void Action::setEnabled(bool enabled) {
    if (enabled == enabled_) return;
    enabled_ = enabled;
    tellButtons();
}

bool Action::execute() {
    if (!enabled_) return false;
    if (onExecute) onExecute(*this);
    return true;
}

void Action::bind(Button& button) {
    buttons_.push_back(&button);
}

void Action::unbind(Button& button) {
    std::erase(buttons_, &button);
}

void Action::tellButtons() const {
    for (Button* button : buttons_) button->actionChanged();
}

Action& ActionList::add(std::string name, std::string text) {
    actions_.push_back(std::make_unique<Action>(std::move(name), std::move(text)));
    // The list holds pointers, so this reference stays valid when later additions make the vector
    // grow.
    return *actions_.back();
}

// With duplicate names the earliest added wins.
Action* ActionList::find(std::string_view name) const {
    for (const auto& action : actions_)
        if (action->name() == name) return action.get();
    return nullptr;
}

}  // namespace engine::ui
