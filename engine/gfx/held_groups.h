#pragma once

#include <cstddef>
#include <vector>

#include "engine/math/math.h"
#include "engine/ui/recording_canvas.h"

namespace engine {

// The calls of the outermost group being painted, held back until the group ends, beside the
// calls each outermost group's layer was last drawn with. The overlays repeat themselves
// picture after picture (the lives bar changes a few times a level), and a group that makes
// exactly the same calls under the same clip would draw exactly the pixels its layer already
// holds: compositing the layer again is enough, at whatever opacity the group has now.
//
// Outermost groups are told apart by their order in the picture: the first one of a picture
// keeps the first layer, the second the second, and so on.
class HeldGroups {
  public:
    // A picture starts: its first outermost group is number 0.
    void newPicture() { groupsInPicture_ = 0; }
    // True from an outermost group's begin to its end: its calls are held, not drawn.
    bool holding() const { return phase_ == Phase::Holding; }
    // True while neither holding nor drawing held calls: an outermost group may be held.
    bool idle() const { return phase_ == Phase::Idle; }
    // Starts holding the picture's next outermost group, which begins under `clip`.
    void start(const Vec4& clip);
    // Where the calls between a held group's begin and end go.
    ui::Canvas& calls() { return held_.calls; }
    // A group begins or ends while holding; endGroup is true when it ends the outermost one.
    void beginGroup(float opacity);
    bool endGroup();
    // The outermost group held last: which layer is its.
    std::size_t order() const { return groupsInPicture_ - 1; }
    // How many outermost groups the picture has had so far.
    std::size_t groupsInPicture() const { return groupsInPicture_; }
    // True when the group's layer holds what the held calls draw into it.
    bool layerHoldsThem() const;
    // The outermost group's opacity, as it was asked for.
    float opacity() const;
    // Makes the held calls on `canvas`, which draws them into the group's layer: the layer then
    // holds them.
    void draw(ui::Canvas& canvas);
    // The layers from `order` on were dropped: what they held is unknown.
    void forgetFrom(std::size_t order);

  private:
    enum class Phase { Idle, Holding, Drawing };
    struct Record {
        ui::RecordingCanvas calls;
        Vec4 clip{0.0f};
    };

    Phase phase_ = Phase::Idle;
    int depth_ = 0;
    std::size_t groupsInPicture_ = 0;
    Record held_;
    std::vector<Record> layers_;  // by order in the picture
};

}  // namespace engine
