#pragma once

#include "engine/input/key.h"

namespace engine::ui {

// The 2D layer takes the engine's keys as the platform gives them.
using Key = engine::Key;

}  // namespace engine::ui
