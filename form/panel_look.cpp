/*
 * Gives a shape the panels' common gradient and border colour; the caller's ApparencePanneau
 * decides only border width and opacity.
 */
#include "form/panel_look.h"

namespace {
constexpr std::uint32_t kBord = 0xFF1C07A3;
constexpr std::uint32_t kHaut = 0xFF5D97F7;
constexpr std::uint32_t kBas = 0xFF57CDEC;
}  // namespace

void habillerPanneau(engine::ui::Shape& panneau, ApparencePanneau apparence) {
    panneau.setFill(engine::ui::Brush::verticalGradient(kHaut, kBas));
    panneau.setStroke({kBord, apparence.bord});
    panneau.setOpacity(apparence.opacite);
}
