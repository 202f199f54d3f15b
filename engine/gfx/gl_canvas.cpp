#include "engine/gfx/gl_canvas.h"

#include <algorithm>
#include <cmath>

#include "engine/gfx/shape_quads.h"

namespace engine {

namespace {

QuadFill quadFill(ui::BrushKind kind) {
    switch (kind) {
        case ui::BrushKind::LinearGradient:
            return QuadFill::Linear;
        case ui::BrushKind::RadialGradient:
            return QuadFill::Radial;
        case ui::BrushKind::None:
        case ui::BrushKind::Solid:
            break;
    }
    return QuadFill::Solid;
}

CanvasVertex shapeStyle(const RectF& rect, float radius) {
    CanvasVertex style;
    style.box = {rect.x, rect.y, rect.width, rect.height};
    style.shape = {std::max(radius, 0.0f), 0.0f, 0.0f};
    return style;
}

}  // namespace

GlCanvas::GlCanvas()
    : batch_([this](std::uint32_t mode) {
          programs_.use(mode, Vec2(static_cast<float>(width_), static_cast<float>(height_)));
      }) {}

GlCanvas::~GlCanvas() = default;

void GlCanvas::begin(GLuint framebuffer, int width, int height) {
    end();
    framebuffer_ = framebuffer;
    width_ = width;
    height_ = height;
    layers_.resize(width, height);
    held_.newPicture();
    phase_ = Phase::Ready;
}

void GlCanvas::pause() {
    if (phase_ != Phase::Drawing) return;
    while (held_.holding() || !groups_.empty()) endGroup();
    clips_.clear();
    batch_.setClip(clip());
    batch_.flush();
    batch_.takeExtent();
    glBindVertexArray(0);
    glActiveTexture(GL_TEXTURE0);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    phase_ = Phase::Ready;
}

void GlCanvas::end() {
    pause();
    phase_ = Phase::Closed;
    held_.endPicture();
}

// Sets the canvas's GL state on the first call after begin or pause; false outside a frame.
bool GlCanvas::enter() {
    if (phase_ == Phase::Closed) return false;
    if (phase_ == Phase::Drawing) return true;
    if (beforeDrawing) beforeDrawing();
    phase_ = Phase::Drawing;
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    glViewport(0, 0, width_, height_);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glDisable(GL_POLYGON_OFFSET_FILL);
    glEnable(GL_BLEND);
    // Premultiplied "over": one rule puts shapes on the frame, shapes into a group's layer, and
    // a finished layer onto whatever lies under the group.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glDisable(GL_SCISSOR_TEST);  // clips are the programs'
    batch_.setClip(clip());
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, text_.atlasTexture());
    return true;
}

void GlCanvas::bindTarget() {
    GLuint target = framebuffer_;
    if (!groups_.empty()) target = layers_.at(groups_.size() - 1).framebuffer.id();
    glBindFramebuffer(GL_FRAMEBUFFER, target);
}

Vec4 GlCanvas::clip() const {
    return clips_.empty() ? Vec4(0, 0, width_, height_) : clips_.back();
}

void GlCanvas::pushClip(const RectF& rect) {
    if (!enter()) return;
    if (held_.holding()) return held_.calls().pushClip(rect);
    const Vec4 outer = clip();
    Vec4 inner{std::max(outer.x, rect.x), std::max(outer.y, rect.y),
               std::min(outer.z, rect.right()), std::min(outer.w, rect.bottom())};
    inner.z = std::max(inner.z, inner.x);
    inner.w = std::max(inner.w, inner.y);
    clips_.push_back(inner);
    batch_.setClip(inner);
}

void GlCanvas::popClip() {
    if (!enter()) return;
    if (held_.holding()) return held_.calls().popClip();
    if (clips_.empty()) return;
    clips_.pop_back();
    batch_.setClip(clip());
}

void GlCanvas::beginGroup(float opacity) {
    if (!enter()) return;
    if (held_.idle() && groups_.empty()) held_.start(clip());
    if (held_.holding()) return held_.beginGroup(opacity);
    openGroup(opacity);
}

void GlCanvas::endGroup() {
    if (!enter()) return;
    if (held_.holding()) {
        if (held_.endGroup()) compositeHeld();
        return;
    }
    if (!groups_.empty()) closeGroup();
}

void GlCanvas::openGroup(float opacity) {
    batch_.flush();
    groups_.push_back({std::clamp(opacity, 0.0f, 1.0f), batch_.takeExtent()});
    layers_.open(groups_.size() - 1);
    glBindTexture(GL_TEXTURE_2D, text_.atlasTexture());  // making a layer may unbind it
}

void GlCanvas::closeGroup() {
    batch_.flush();
    const Extent drawn = batch_.takeExtent();
    layers_.drawn(groups_.size() - 1, drawn);
    const GLuint layer = layers_.at(groups_.size() - 1).color.id();
    const Group group = groups_.back();
    groups_.pop_back();
    bindTarget();
    composite(layer, Vec2(0.0f), group.opacity, drawn);
    batch_.include(group.outside);
}

// Every pixel `drawn` touches, whole, within the frame: what a layer holds of a group.
Extent GlCanvas::wholePixels(const Extent& drawn) const {
    return {std::max(std::floor(drawn.left), 0.0f), std::max(std::floor(drawn.top), 0.0f),
            std::min(std::ceil(drawn.right), static_cast<float>(width_)),
            std::min(std::ceil(drawn.bottom), static_cast<float>(height_))};
}

// The outermost group has ended: drawn, unless it draws what it drew last time.
void GlCanvas::compositeHeld() {
    if (!held_.pixelsMatch()) {
        held_.draw(*this);
        return keepPixels(held_.pixels());
    }
    ++groupsKept_;
    replayClips();
    const HeldGroups::Pixels& pixels = held_.pixels();
    composite(pixels.texture.id(), {pixels.area.left, pixels.area.top},
              std::clamp(held_.opacity(), 0.0f, 1.0f), pixels.area);
}

// The group's drawing, copied out of the outermost layer into a texture of its own size: the
// layer is drawn over by the next group, the copy stays as small as what the group covers.
void GlCanvas::keepPixels(HeldGroups::Pixels& pixels) {
    pixels.area = wholePixels(layers_.at(0).used);
    if (pixels.area.empty()) return;
    const Extent& a = pixels.area;
    if (!pixels.texture) pixels.texture = gl::makeTexture();
    glBindFramebuffer(GL_READ_FRAMEBUFFER, layers_.at(0).framebuffer.id());
    glActiveTexture(GL_TEXTURE1);
    glBindTexture(GL_TEXTURE_2D, pixels.texture.id());
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    // GL counts rows from the bottom.
    glCopyTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, static_cast<GLint>(a.left),
                     height_ - static_cast<GLint>(a.bottom), static_cast<GLsizei>(a.right - a.left),
                     static_cast<GLsizei>(a.bottom - a.top), 0);
    glBindTexture(GL_TEXTURE_2D, 0);
    glActiveTexture(GL_TEXTURE0);
    bindTarget();
}

// A group composited from its kept pixels still leaves the clips as its calls would: a clip
// pushed inside it and popped after it stays pushed.
void GlCanvas::replayClips() {
    for (const ui::DrawCommand& c : held_.held()) {
        if (c.kind == ui::DrawCommand::Kind::PushClip) pushClip(c.rect);
        if (c.kind == ui::DrawCommand::Kind::PopClip) popClip();
    }
}

void GlCanvas::composite(GLuint layer, Vec2 layerOrigin, float opacity, const Extent& drawn) {
    const Extent a = wholePixels(drawn);  // each pixel the group touched, sampled once
    if (opacity <= 0 || a.empty()) return;
    CanvasVertex style;
    style.shape = {0.0f, 0.0f, opacity};
    batch_.add(quadMode(QuadKind::Layer), style,
               {a.left, a.top, a.right - a.left, a.bottom - a.top},
               Vec2(a.left, a.top) - layerOrigin);
    glActiveTexture(GL_TEXTURE1);
    glBindTexture(GL_TEXTURE_2D, layer);
    batch_.flush();
    // Unbound before the layer is drawn into again: reading a texture that is also the target
    // is undefined.
    glBindTexture(GL_TEXTURE_2D, 0);
    glActiveTexture(GL_TEXTURE0);
}

void GlCanvas::fillRect(const RectF& rect, float radius, const ui::Brush& brush) {
    if (held_.holding()) return held_.calls().fillRect(rect, radius, brush);
    fill(QuadKind::Rect, rect, radius, brush);
}

void GlCanvas::strokeRect(const RectF& rect, float radius, const ui::Stroke& stroke) {
    if (held_.holding()) return held_.calls().strokeRect(rect, radius, stroke);
    outline(QuadKind::Rect, rect, radius, stroke);
}

void GlCanvas::fillEllipse(const RectF& rect, const ui::Brush& brush) {
    if (held_.holding()) return held_.calls().fillEllipse(rect, brush);
    fill(QuadKind::Ellipse, rect, 0, brush);
}

void GlCanvas::strokeEllipse(const RectF& rect, const ui::Stroke& stroke) {
    if (held_.holding()) return held_.calls().strokeEllipse(rect, stroke);
    outline(QuadKind::Ellipse, rect, 0, stroke);
}

void GlCanvas::fill(QuadKind kind, const RectF& rect, float radius, const ui::Brush& brush) {
    if (brush.kind == ui::BrushKind::None || rect.width <= 0 || rect.height <= 0 || !enter())
        return;
    CanvasVertex style = shapeStyle(rect, radius);
    style.gradient = {brush.start, brush.stop};
    style.color0 = brush.color0;
    style.color1 = brush.color1;
    addFillQuads(batch_, kind, quadFill(brush.kind), style, rect);
}

void GlCanvas::outline(QuadKind kind, const RectF& rect, float radius, const ui::Stroke& stroke) {
    if (!stroke.draws() || !enter()) return;
    CanvasVertex style = shapeStyle(rect, radius);
    style.shape.y = stroke.thickness;
    style.color0 = style.color1 = stroke.color;
    addOutlineQuads(batch_, kind, style, rect, radius, stroke.thickness);
}

void GlCanvas::drawText(const ui::TextRun& run) {
    if (held_.holding()) return held_.calls().drawText(run);
    if (run.text.empty() || (run.style.color >> 24) == 0 || !enter()) return;
    text_.add(run, batch_);
}

}  // namespace engine
