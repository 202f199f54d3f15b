#pragma once

#include <functional>
#include <vector>

#include "engine/gfx/canvas_programs.h"
#include "engine/gfx/gl_objects.h"
#include "engine/gfx/held_groups.h"
#include "engine/gfx/layer_pool.h"
#include "engine/gfx/quad_batch.h"
#include "engine/gfx/quad_mode.h"
#include "engine/gfx/text_painter.h"
#include "engine/ui/canvas.h"

namespace engine {

// The 2D overlays drawn with OpenGL 3.3 core, in window pixels (y down, origin top-left), over
// whatever the target framebuffer holds. Shapes are quads whose fragments measure their
// distance to the edge, which antialiases every edge, corner and outline alike; text comes from
// a glyph atlas; groups are drawn into offscreen layers and composited at their opacity; clips
// travel with each quad and are applied per pixel. Quads are batched: one draw call for each
// run of quads of one mode (quad_mode.h) into one target. What each outermost group drew is
// kept, so one that draws the same again is only composited again (held_groups.h).
//
// The renderer that owns it brackets each frame with begin and end, and pauses it when it goes
// back to 3D drawing. Calls outside a frame draw nothing.
class GlCanvas final : public ui::Canvas {
  public:
    GlCanvas();  // needs a current GL context for its whole life
    ~GlCanvas() override;
    GlCanvas(const GlCanvas&) = delete;
    GlCanvas& operator=(const GlCanvas&) = delete;

    // A frame starts: the calls that follow draw into `framebuffer`, `width` × `height` pixels.
    // Touches no GL state until the first call draws.
    void begin(GLuint framebuffer, int width, int height);
    // Draws everything pending, closes groups and clips left open, and hands the GL state back:
    // no vertex array, unit 0 active, the target framebuffer bound. Depth testing, blending and
    // the program are left for the renderer to set as it needs them.
    void pause();
    // Pauses, then draws nothing until the next begin.
    void end();
    // Its text looks fonts up in `finder`'s configuration instead of loading its own.
    void shareFonts(FontFinder finder) { text_.shareFonts(std::move(finder)); }
    // True while the canvas's own GL state is set, between its first call and a pause.
    bool drawing() const { return phase_ == Phase::Drawing; }
    // How many outermost groups were composited from the pixels of their last drawing, without
    // being drawn again.
    std::size_t groupsKept() const { return groupsKept_; }
    // How many programs the canvas has compiled so far.
    std::size_t programsBuilt() const { return programs_.built(); }
    // Runs before the canvas sets its GL state to draw, after begin or a pause (the renderer
    // finishes its 3D draws there, so the overlays land over them).
    std::function<void()> beforeDrawing;

    void beginGroup(float opacity) override;
    void endGroup() override;
    void pushClip(const RectF& rect) override;
    void popClip() override;
    void fillRect(const RectF& rect, float radius, const ui::Brush& brush) override;
    void strokeRect(const RectF& rect, float radius, const ui::Stroke& stroke) override;
    void fillEllipse(const RectF& rect, const ui::Brush& brush) override;
    void strokeEllipse(const RectF& rect, const ui::Stroke& stroke) override;
    void drawText(const ui::TextRun& run) override;

  private:
    enum class Phase { Closed, Ready, Drawing };
    struct Group {
        float opacity;
        Extent outside;  // what the enclosing target had drawn before the group began
    };

    bool enter();
    // Binds the innermost open group's layer, or the frame's target when none is open.
    void bindTarget();
    Vec4 clip() const;  // left, top, right, bottom
    void fill(QuadKind kind, const RectF& rect, float radius, const ui::Brush& brush);
    void outline(QuadKind kind, const RectF& rect, float radius, const ui::Stroke& stroke);
    void openGroup(float opacity);
    void closeGroup();
    void compositeHeld();
    Extent wholePixels(const Extent& drawn) const;
    void keepPixels(HeldGroups::Pixels& pixels);
    void replayClips();
    // Composites `layer`, whose texel (0, 0) lies at `layerOrigin` in the frame, over `drawn`.
    void composite(GLuint layer, Vec2 layerOrigin, float opacity, const Extent& drawn);

    CanvasPrograms programs_;
    QuadBatch batch_;
    TextPainter text_;
    LayerPool layers_;
    std::vector<Vec4> clips_;
    std::vector<Group> groups_;
    HeldGroups held_;
    std::size_t groupsKept_ = 0;
    Phase phase_ = Phase::Closed;
    GLuint framebuffer_ = 0;
    int width_ = 0;
    int height_ = 0;
};

}  // namespace engine
