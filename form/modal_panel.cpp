/*
 * Builds a hidden modal layer with a titled panel on it, which its owner then fills and shows.
 * Both bouton and texte go through placer, so what they make is a child of the panel, placed from
 * its top-left corner.
 */
#include "form/modal_panel.h"

#include "engine/ui/label.h"
#include "levels/couleurs.h"

using namespace engine::ui;
using engine::RectF;

PanneauModal::PanneauModal(Control& racine, const std::string& nom, const std::string& titre,
                           engine::Vec2 taille, ApparencePanneau apparence) {
    voile_ = &racine.add<Layout>("voile" + nom);
    voile_->modal = true;
    voile_->setVisible(false);
    panneau_ = &voile_->add<Rectangle>("panneau" + nom);
    panneau_->setAlign(Align::Centre);
    panneau_->setSize(taille.x, taille.y);
    panneau_->focusScope = true;
    habillerPanneau(*panneau_, apparence);
    // The title starts 4 below the panel's top and is 46 - 8 = 38 high, so it ends at 42, 4 short
    // of the first row of controls.
    Label& titreLabel = texte("lTitre" + nom, titre, {0, 4, taille.x, kHautTitre - 8}, 26);
    titreLabel.setFontWeight(engine::FontWeight::Bold);
    titreLabel.setHorizontalAlign(TextAlign::Centre);
}

void PanneauModal::montrer(UiRoot& surcouches, Control* premier) {
    voile_->setVisible(true);
    surcouches.setFocus(premier);
}

Button& PanneauModal::bouton(std::string nom, std::string legende, RectF place) {
    Button& b = placer<Button>(std::move(nom), place);
    b.setText(std::move(legende));
    return b;
}

Label& PanneauModal::texte(std::string nom, std::string contenu, RectF place, float taille) {
    Label& l = placer<Label>(std::move(nom), place, std::move(contenu));
    l.setFontSize(taille);
    l.setColor(couleurs::claWhite);
    return l;
}
