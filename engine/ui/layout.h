#pragma once

#include "engine/ui/control.h"

namespace engine::ui {

// An invisible container: it places its children and draws nothing. The pointer passes
// through it to whatever lies beneath.
class Layout final : public Control {
  public:
    using Control::Control;
    bool takesPointer() const override { return false; }
};

}  // namespace engine::ui
