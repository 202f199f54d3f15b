#pragma once

#include "engine/math/math.h"
#include "engine/ui/recording_canvas.h"

namespace engine {

// The calls of the outermost group being painted, held back until the group ends, beside the
// calls its layer was last drawn with. The overlays repeat themselves picture after picture
// (the lives bar changes a few times a level), and a group that makes exactly the same calls
// under the same clip would draw exactly the pixels its layer already holds: compositing the
// layer again is enough, at whatever opacity the group has now.
//
// One record, for the outermost layer: where one picture has several outermost groups, each
// draws over the one before and finds the record not its own, so each is drawn as it would be
// without the record.
class HeldGroup {
  public:
    // True from an outermost group's begin to its end: its calls are held, not drawn.
    bool holding() const { return phase_ == Phase::Holding; }
    // True while neither holding nor drawing held calls: an outermost group may be held.
    bool idle() const { return phase_ == Phase::Idle; }
    // Starts holding an outermost group that begins under `clip`.
    void start(const Vec4& clip);
    // Where the calls between a held group's begin and end go.
    ui::Canvas& calls() { return held_.calls; }
    // A group begins or ends while holding; endGroup is true when it ends the outermost one.
    void beginGroup(float opacity);
    bool endGroup();
    // True when the outermost layer holds what the held calls draw into it.
    bool layerHoldsThem() const;
    // The outermost group's opacity, as it was asked for.
    float opacity() const;
    // Makes the held calls on `canvas`, which draws them into the outermost layer: the layer
    // then holds them.
    void draw(ui::Canvas& canvas);
    // The outermost layer was dropped or drawn over otherwise: what it holds is unknown.
    void forget();

  private:
    enum class Phase { Idle, Holding, Drawing };
    struct Record {
        ui::RecordingCanvas calls;
        Vec4 clip{0.0f};
    };

    Phase phase_ = Phase::Idle;
    int depth_ = 0;
    Record held_;
    Record layer_;
};

}  // namespace engine
