#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine::ui {

class Action;
class Button;

using ExecuteHandler = std::function<void(Action& sender)>;

// A command that buttons can be bound to. A bound button shows the action's text, follows its
// enabled state and executes it when clicked, so one place decides what the command is called
// and whether it can run.
class Action {
  public:
    explicit Action(std::string name, std::string text = {});
    ~Action();  // unbinds its buttons
    Action(const Action&) = delete;
    Action& operator=(const Action&) = delete;

    const std::string& name() const { return name_; }
    const std::string& text() const { return text_; }
    void setText(std::string text);
    bool enabled() const { return enabled_; }
    void setEnabled(bool enabled);

    ExecuteHandler onExecute;
    // Runs onExecute when enabled; tells whether it ran.
    bool execute();

  private:
    friend class Button;
    void bind(Button& button);
    void unbind(Button& button);
    void tellButtons() const;

    std::string name_;
    std::string text_;
    bool enabled_ = true;
    std::vector<Button*> buttons_;  // bound to this action; they unbind themselves when destroyed
};

// Owns a set of actions.
class ActionList {
  public:
    Action& add(std::string name, std::string text = {});
    Action* find(std::string_view name) const;
    const std::vector<std::unique_ptr<Action>>& actions() const { return actions_; }

  private:
    std::vector<std::unique_ptr<Action>> actions_;
};

}  // namespace engine::ui
