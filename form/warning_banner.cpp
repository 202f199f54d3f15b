/*
 * Shows messages one at a time in a banner, holding the others in a queue. The visibility of the
 * outer layout is the only sign that a message is on show, and it decides whether a new one is
 * displayed or waits. With A, B and C sent in a row, A shows, the first two clicks on OK bring B
 * then C, and the third hides the banner.
 */
#include "form/warning_banner.h"

#include <utility>

#include "form/panel_look.h"
#include "levels/couleurs.h"

using namespace engine::ui;

namespace {
constexpr float kHauteur = 64;
constexpr Margins kMarges{10, 4, 10, 0};
constexpr Margins kMargesTexte{10, 4, 6, 4};
constexpr Margins kMargesBouton{0, 18, 10, 18};
}  // namespace

BandeauAvertissements::BandeauAvertissements(Control& racine) {
    // A layout over the client area that takes no pointer itself: the banner sits at its top,
    // below the bounce counter in play.
    zone_ = &racine.add<Layout>("layAvertissement");
    zone_->setAlign(Align::Client);
    zone_->setVisible(false);
    panneau_ = &zone_->add<Rectangle>("panneauAvertissement");
    panneau_->setAlign(Align::Top);
    panneau_->setMargins(kMarges);
    panneau_->setHeight(kHauteur);
    habillerPanneau(*panneau_, kPanneauBandeau);
    ok_ = &panneau_->add<Button>("btnAvertissementOK");
    ok_->setAlign(Align::Right);
    ok_->setMargins(kMargesBouton);
    ok_->setWidth(60);
    ok_->setText("OK");
    // The handler keeps `this`, so the object must stay at its address as long as the button can
    // be clicked.
    ok_->onClick = [this](Control&) { fermer(); };
    texte_ = &panneau_->add<Label>("lAvertissement");
    texte_->setAlign(Align::Client);
    texte_->setMargins(kMargesTexte);
    texte_->setFontSize(13);
    texte_->setColor(couleurs::claWhite);
    texte_->setHorizontalAlign(TextAlign::Left);
}

void BandeauAvertissements::montrer(const std::string& message) {
    if (zone_->visible()) {
        enAttente_.push_back(message);
        return;
    }
    texte_->setText(message);
    zone_->setVisible(true);
}

void BandeauAvertissements::fermer() {
    if (enAttente_.empty()) {
        zone_->setVisible(false);
        return;
    }
    // The text is moved out before its entry is popped, and the layout stays visible, so later
    // messages still queue.
    texte_->setText(std::move(enAttente_.front()));
    enAttente_.pop_front();
}
