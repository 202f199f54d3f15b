#pragma once

#include <algorithm>

#include "engine/media/picture.h"

namespace engine {

// Dissolves the viewport's picture into a target picture: at progress 0 the viewport shows its
// own picture, at 100 the target, and in between pixels switch over in a pattern fixed by the
// random start value.
class DissolveEffect {
  public:
    bool enabled = false;
    float randomSeed = 0.2f;
    const Picture* target = nullptr;

    float progress() const { return progress_; }
    // Held within 0 to 100, as the dissolve's users count it down from 100 past 0.
    void setProgress(float percent) { progress_ = std::clamp(percent, 0.0f, 100.0f); }

  private:
    float progress_ = 100.0f;
};

}  // namespace engine
