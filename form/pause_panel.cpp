#include "form/pause_panel.h"

#include "form/panel_look.h"
#include "levels/couleurs.h"

using namespace engine::ui;

namespace {
constexpr const char* kTitre = "Pause";
constexpr const char* kAide = "Échap, P, Entrée ou un clic pour reprendre";
}  // namespace

PanneauPause::PanneauPause(Control& racine) {
    panneau_ = &racine.add<Rectangle>("panneauPause");
    panneau_->setAlign(Align::Centre);
    panneau_->setSize(320, 110);
    habillerPanneau(*panneau_, kPanneauPause);
    panneau_->hitTest = false;
    panneau_->setVisible(false);
    auto& titre = panneau_->add<Label>("lPause", kTitre);
    titre.setAlign(Align::Top);
    titre.setHeight(64);
    titre.setFontSize(32);
    titre.setFontWeight(engine::FontWeight::Bold);
    titre.setColor(couleurs::claWhite);
    titre.setHorizontalAlign(TextAlign::Centre);
    auto& aide = panneau_->add<Label>("lAidePause", kAide);
    aide.setAlign(Align::Client);
    aide.setMargins({8, 0, 8, 8});
    aide.setFontSize(13);
    aide.setColor(couleurs::claWhite);
    aide.setHorizontalAlign(TextAlign::Centre);
}

void PanneauPause::montrer(bool montre) {
    panneau_->setVisible(montre);
}
