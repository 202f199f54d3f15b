#pragma once

#include "engine/ui/canvas.h"

namespace engine::ui {

// Draws on another canvas `scale` times larger: the controls lay out and take the pointer in
// window units, and are drawn at the screen's own resolution (2 on a high-DPI screen), with
// text rasterised at its scaled size so it is sharp rather than stretched.
class ScaledCanvas final : public Canvas {
  public:
    ScaledCanvas(Canvas& target, float scale) : target_(target), scale_(scale) {}

    void beginGroup(float opacity) override { target_.beginGroup(opacity); }
    void endGroup() override { target_.endGroup(); }
    void pushClip(const RectF& rect) override { target_.pushClip(scaled(rect)); }
    void popClip() override { target_.popClip(); }
    void fillRect(const RectF& rect, float radius, const Brush& brush) override {
        target_.fillRect(scaled(rect), radius * scale_, brush);
    }
    void strokeRect(const RectF& rect, float radius, const Stroke& stroke) override {
        target_.strokeRect(scaled(rect), radius * scale_, scaled(stroke));
    }
    void fillEllipse(const RectF& rect, const Brush& brush) override {
        target_.fillEllipse(scaled(rect), brush);
    }
    void strokeEllipse(const RectF& rect, const Stroke& stroke) override {
        target_.strokeEllipse(scaled(rect), scaled(stroke));
    }
    void drawText(const TextRun& run) override {
        TextRun big = run;
        big.band = scaled(run.band);
        big.style.font.size *= scale_;
        target_.drawText(big);
    }

  private:
    RectF scaled(const RectF& r) const {
        return {r.x * scale_, r.y * scale_, r.width * scale_, r.height * scale_};
    }
    Stroke scaled(Stroke s) const {
        s.thickness *= scale_;
        return s;
    }

    Canvas& target_;
    float scale_;
};

}  // namespace engine::ui
