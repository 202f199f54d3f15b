#pragma once

#include "app/surface.h"
#include "engine/platform/input_event.h"
#include "engine/ui/keys.h"
#include "engine/view/overlaid_viewport.h"

// The pad's buttons stand for keys: A confirms as Enter, B goes back as Escape, Start pauses as
// P, and the d-pad is the arrows.
engine::ui::Key keyOfPad(engine::InputEvent::PadButton button);

// Hands one input event to the viewport and its overlays, in their own pointer and key terms.
// Returns false when the window was asked to close.
bool dispatchInput(const engine::InputEvent& event, Surface& surface,
                   engine::OverlaidViewport& view);
