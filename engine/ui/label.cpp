/*
 * Stores a label's text and its own font and colour beside flags that say which of them the theme
 * overrides. font() and color() combine the two on each call, and draw() hands the result to
 * layoutText() and draws the runs it returns.
 */
#include "engine/ui/label.h"

#include "engine/ui/canvas.h"
#include "engine/ui/paint.h"
#include "engine/ui/text_layout.h"
#include "engine/ui/theme.h"

namespace engine::ui {

Label::Label(std::string name, std::string text)
    : Control(std::move(name)), text_(std::move(text)) {}

void Label::setText(std::string text) {
    if (text == text_) return;
    text_ = std::move(text);
    changed();
}

void Label::setFontFamily(std::string family) {
    // No early return for an equal value: clearing the styled flag can change what is drawn even
    // when the stored family stays the same.
    font_.family = std::move(family);
    styled_.family = false;
    changed();
}

void Label::setFontSize(float size) {
    font_.size = size;
    styled_.size = false;
    changed();
}

void Label::setFontWeight(FontWeight weight) {
    font_.weight = weight;
    styled_.weight = false;
    changed();
}

void Label::setFontSlant(FontSlant slant) {
    font_.slant = slant;
    styled_.slant = false;
    changed();
}

void Label::setColor(std::uint32_t color) {
    color_ = color;
    styled_.color = false;
    changed();
}

void Label::setStyled(StyledSettings styled) {
    if (styled == styled_) return;
    // The stored values are kept while styled, so switching a flag off brings the label's own
    // setting back.
    styled_ = styled;
    changed();
}

// Chosen field by field: after setFontSize(20) on a new label, the size is 20 while family, weight
// and slant still follow the theme.
FontSpec Label::font() const {
    const FontSpec style = theme::defaultFont();
    return {styled_.family ? style.family : font_.family, styled_.size ? style.size : font_.size,
            styled_.weight ? style.weight : font_.weight,
            styled_.slant ? style.slant : font_.slant};
}

std::uint32_t Label::color() const {
    return styled_.color ? theme::kDefaultTextColor : color_;
}

void Label::setHorizontalAlign(TextAlign align) {
    if (align == align_) return;
    align_ = align;
    changed();
}

void Label::setWordWrap(bool wrap) {
    if (wrap == wordWrap_) return;
    wordWrap_ = wrap;
    changed();
}

void Label::draw(const PaintContext& context, const RectF& box) const {
    for (const TextRun& run :
         layoutText(text_, {font(), color(), align_}, box, wordWrap_, context.measurer))
        context.canvas.drawText(run);
}

}  // namespace engine::ui
