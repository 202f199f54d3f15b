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
    if (width != width_ || height != height_) held_.forgetFrom(0);  // the layers are made again
    framebuffer_ = framebuffer;
    width_ = width;
    height_ = height;
    outerLayers_.resize(width, height);
    innerLayers_.resize(width, height);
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
    // The layers of groups this picture no longer has (a hint gone, a replay's bar) go, but the
    // first stays for the next group that comes.
    const std::size_t kept = std::max<std::size_t>(held_.groupsInPicture(), 1);
    outerLayers_.dropFrom(kept);
    held_.forgetFrom(kept);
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
    if (!groups_.empty()) {
        auto [pool, slot] = layerFor(groups_.size() - 1);
        target = pool.at(slot).framebuffer.id();
    }
    glBindFramebuffer(GL_FRAMEBUFFER, target);
}

std::pair<LayerPool&, std::size_t> GlCanvas::layerFor(std::size_t depth) {
    if (depth == 0) return {outerLayers_, held_.order()};
    return {innerLayers_, depth - 1};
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
    auto [pool, slot] = layerFor(groups_.size() - 1);
    pool.open(slot);
    glBindTexture(GL_TEXTURE_2D, text_.atlasTexture());  // making a layer may unbind it
}

void GlCanvas::closeGroup() {
    batch_.flush();
    const Extent drawn = batch_.takeExtent();
    auto [pool, slot] = layerFor(groups_.size() - 1);
    pool.drawn(slot, drawn);
    const GLuint layer = pool.at(slot).color.id();
    const Group group = groups_.back();
    groups_.pop_back();
    bindTarget();
    composite(layer, group.opacity, drawn);
    batch_.include(group.outside);
}

// The outermost group has ended: its layer is drawn, unless it holds the same already.
void GlCanvas::compositeHeld() {
    if (!held_.layerHoldsThem()) return held_.draw(*this);
    ++groupsKept_;
    const LayerPool::Layer& layer = outerLayers_.at(held_.order());
    composite(layer.color.id(), std::clamp(held_.opacity(), 0.0f, 1.0f), layer.used);
}

void GlCanvas::composite(GLuint layer, float opacity, const Extent& drawn) {
    // Whole pixels within the frame: every pixel the group touched, each sampled once.
    const float left = std::max(std::floor(drawn.left), 0.0f);
    const float top = std::max(std::floor(drawn.top), 0.0f);
    const float right = std::min(std::ceil(drawn.right), static_cast<float>(width_));
    const float bottom = std::min(std::ceil(drawn.bottom), static_cast<float>(height_));
    if (opacity <= 0 || right <= left || bottom <= top) return;
    CanvasVertex style;
    style.shape = {0.0f, 0.0f, opacity};
    batch_.add(quadMode(QuadKind::Layer), style, {left, top, right - left, bottom - top});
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
