#include "form/sound_mark.h"

#include <algorithm>

#include "engine/ui/canvas.h"
#include "engine/ui/paint.h"
#include "levels/couleurs.h"

using engine::RectF;
using namespace engine::ui;

namespace {

constexpr float kCote = 36;  // the mark's square side, in window units
constexpr float kMarge = 8;
constexpr std::uint32_t kFondMarque = 0xB0101830;
constexpr std::uint32_t kCroix = 0xFFFF5050;

}  // namespace

// The speaker itself, drawn from rectangles and ellipses in a box of kCote units: a body, a
// cone widening to the right in thin steps, and two arcs of waves unless it is muted.
class HautParleur final : public Control {
  public:
    using Control::Control;

    void montrerOndes(bool ondes) {
        ondes_ = ondes;
        changed();
    }

    bool takesPointer() const override { return false; }

    void draw(const PaintContext& context, const RectF& box) const override {
        Canvas& canvas = context.canvas;
        const float u = box.width / kCote;
        const auto at = [&](float x, float y, float w, float h) {
            return RectF{box.x + x * u, box.y + y * u, w * u, h * u};
        };
        canvas.fillRect(box, 6 * u, Brush::solid(kFondMarque));
        const Brush blanc = Brush::solid(couleurs::claWhite);
        canvas.fillRect(at(7, 14, 5, 8), 1 * u, blanc);
        // The cone, from 8 units high at x = 12 to 20 at x = 19: each step reaches the mouth,
        // so the steps overlap and leave no seam between them.
        constexpr int kPas = 16;
        for (int i = 0; i < kPas; ++i) {
            const float x = 12 + 7.0f * static_cast<float>(i) / kPas;
            const float h = 8 + 12.0f * static_cast<float>(i + 1) / kPas;
            canvas.fillRect(at(x, 18 - h / 2, 19 - x, h), 0, blanc);
        }
        if (!ondes_) return;
        canvas.pushClip(at(20.5f, 0, kCote - 20.5f, kCote));
        for (const float r : {5.0f, 10.0f})
            canvas.strokeEllipse(at(19 - r, 18 - r, 2 * r, 2 * r), {couleurs::claWhite, 2 * u});
        canvas.popClip();
    }

  private:
    bool ondes_ = true;
};

MarqueSon::MarqueSon(Control& racine) {
    auto& dessin = racine.add<HautParleur>("marqueSon");
    dessin.setAlign(Align::None);
    dessin.setBounds({kMarge, kMarge, kCote, kCote});
    dessin.setVisible(false);
    dessin_ = &dessin;
    croix_ = &dessin.add<Label>("lCroixSon", "×");
    croix_->setBounds({20, 5, 14, 24});
    croix_->setFontSize(22);
    croix_->setFontWeight(engine::FontWeight::Bold);
    croix_->setColor(kCroix);
    croix_->setHorizontalAlign(TextAlign::Centre);
}

void MarqueSon::montrer(bool coupe) {
    dessin_->montrerOndes(!coupe);
    croix_->setVisible(coupe);
    age_ = 0;
    dessin_->setOpacity(1);
    dessin_->setVisible(true);
}

bool MarqueSon::vieillir() {
    if (age_ >= kDuree) return false;
    ++age_;
    dessin_->setOpacity(std::min(1.0f, static_cast<float>(kDuree - age_) / kFondu));
    if (age_ >= kDuree) dessin_->setVisible(false);
    return age_ < kDuree;
}

Control& MarqueSon::dessin() {
    return *dessin_;
}

bool MarqueSon::coupe() const {
    return croix_->visible();
}

bool MarqueSon::visible() const {
    return dessin_->visible();
}
