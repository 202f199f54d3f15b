#pragma once

#include "engine/platform/input_event.h"
#include "engine/view/overlaid_viewport.h"

class Surface;

// Hands one input event to the viewport and its overlays, in their own pointer and key terms.
// Returns false when the window was asked to close.
bool dispatchInput(const engine::InputEvent& event, Surface& surface,
                   engine::OverlaidViewport& view);
