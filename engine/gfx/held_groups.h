#pragma once

#include <cstddef>
#include <vector>

#include "engine/gfx/gl_objects.h"
#include "engine/gfx/quad_batch.h"
#include "engine/math/math.h"
#include "engine/ui/recording_canvas.h"

namespace engine {

// The calls of the outermost group being painted, held back until the group ends, beside the
// calls each outermost group was last drawn with and the pixels that drawing left. The overlays
// repeat themselves picture after picture (the lives bar changes a few times a level), and a
// group that makes exactly the same calls under the same clip would draw exactly the same
// pixels: compositing those again is enough, at whatever opacity the group has now.
//
// Outermost groups are told apart by their order in the picture: the first one of a picture is
// compared with the first one of the picture before, and so on. The clip a group begins under
// is the frame's own rectangle where none is pushed, so in a frame of another size, where its
// drawing could have been cut at the old edges, it never matches.
class HeldGroups {
  public:
    // What a group's drawing left: its pixels, premultiplied, over `area` of the frame (whole
    // pixels; the texture is the area's size).
    struct Pixels {
        gl::Texture texture;
        Extent area;
    };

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
    // The calls held for the group that has just ended.
    const std::vector<ui::DrawCommand>& held() const { return held_.calls.commands(); }
    // A group begins or ends while holding; endGroup is true when it ends the outermost one.
    void beginGroup(float opacity);
    bool endGroup();
    // True when the held group's pixels are those its calls were last drawn into.
    bool pixelsMatch() const;
    // The outermost group's opacity, as it was asked for.
    float opacity() const;
    // Makes the held calls on `canvas`, which draws them; the pixels they leave are then to be
    // kept in pixels().
    void draw(ui::Canvas& canvas);
    // The held group's pixels: as last kept, or to be kept after draw.
    Pixels& pixels();
    // The picture is done: what was kept for groups it no longer has (a hint gone, a replay's
    // bar) is let go.
    void endPicture();

  private:
    enum class Phase { Idle, Holding, Drawing };
    struct Calls {
        ui::RecordingCanvas calls;
        Vec4 clip{0.0f};
    };
    struct Drawn {
        Calls calls;
        Pixels pixels;
    };

    std::size_t order() const { return groupsInPicture_ - 1; }  // after start

    Phase phase_ = Phase::Idle;
    int depth_ = 0;
    std::size_t groupsInPicture_ = 0;
    Calls held_;
    std::vector<Drawn> drawn_;  // by order in the picture
};

}  // namespace engine
