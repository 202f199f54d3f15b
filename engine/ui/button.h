#pragma once

#include <cstdint>
#include <string>

#include "engine/ui/control.h"

namespace engine::ui {

class Action;

// How a button looks at the moment, from its state.
enum class ButtonLook : std::uint8_t { Normal, Hovered, Pressed, Disabled };

// A push button with a centred caption. It can take the keyboard focus, and Enter or Space
// click it while it has it.
//
// Bound to an action, it shows the action's text, is enabled exactly when the action is, and a
// click executes the action instead of running onClick.
class Button final : public Control {
  public:
    explicit Button(std::string name, std::string text = {});
    ~Button() override;

    std::string text() const;
    void setText(std::string text);  // the button's own text, shown while it has no action
    Action* action() const { return action_; }
    void setAction(Action* action);

    bool enabled() const override;
    bool canFocus() const override { return true; }
    void click() override;
    bool keyPressed(Key key) override;

    ButtonLook look() const;
    void draw(const PaintContext& context, const RectF& box) const override;

  private:
    friend class Action;
    void actionChanged() const { changed(); }

    std::string text_;
    Action* action_ = nullptr;
};

}  // namespace engine::ui
