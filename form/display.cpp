// What each game state shows: scene parts, camera, lights and overlays, and the lives bar.

#include <array>
#include <functional>

#include "form/principale.h"

namespace {

// What a state does to one object: show it, hide it, or leave it as it is.
enum Vis : std::uint8_t { Montre, Cache, Garde };

// Columns in the order of TEtatJeu: ejIntro, ejJeu, ejPerdu, ejGagne, ejMenu, ejFinJeu.
using Colonnes = std::array<Vis, kNombreEtatsJeu>;
static_assert(kNombreEtatsJeu == 6, "each row below has a column for every state");
constexpr Colonnes kScene{Cache, Montre, Garde, Garde, Cache, Garde};
constexpr Colonnes kMenu{Cache, Cache, Garde, Garde, Montre, Garde};
constexpr Colonnes kMessage{Cache, Cache, Montre, Montre, Cache, Garde};
constexpr Colonnes kIntro{Montre, Cache, Garde, Garde, Montre, Garde};
constexpr Colonnes kRaquette{Cache, Montre, Garde, Garde, Cache, Garde};
constexpr Colonnes kInfos{Cache, Montre, Garde, Garde, Cache, Garde};
constexpr Colonnes kIndication{Montre, Cache, Garde, Garde, Cache, Garde};
constexpr Colonnes kLumiereIntro{Montre, Cache, Garde, Garde, Montre, Garde};
constexpr Colonnes kLumiereNiveau{Cache, Montre, Garde, Garde, Cache, Garde};
constexpr Colonnes kRebond{Cache, Montre, Garde, Garde, Cache, Garde};
constexpr Colonnes kSelection{Garde, Cache, Garde, Garde, Garde, Garde};

}  // namespace

void TfPrincipale::MettreAJourAffichage() {
    auto appliquer = [this](const Colonnes& colonnes, const std::function<void(bool)>& montrer) {
        const Vis v = colonnes[jeu];
        if (v != Garde) montrer(v == Montre);
    };
    // The camera follows the tunnel: only a change of dmyScene switches it, so a state that
    // leaves the tunnel as it is leaves the camera too.
    appliquer(kScene, [this](bool montre) {
        if (montre == dmyScene->visible()) return;
        dmyScene->setVisible(montre);
        affichage3D.setUsingDesignCamera(!montre);
    });
    appliquer(kMenu, [this](bool m) { layMenu->setVisible(m); });
    appliquer(kMessage, [this](bool m) { layMessage->setVisible(m); });
    appliquer(kIntro, [this](bool m) { dmyIntro->setVisible(m); });
    appliquer(kRaquette, [this](bool m) { raquetteJoueur->setVisible(m); });
    appliquer(kInfos, [this](bool m) { layInfos->setVisible(m); });
    appliquer(kIndication, [this](bool m) { layIntroMessage->setVisible(m); });
    appliquer(kLumiereIntro, [this](bool m) {
        lumiereIntro->setVisible(m);
        lumiereIntro->setEnabled(m);
    });
    appliquer(kLumiereNiveau, [this](bool m) {
        lumiereNiveau->setVisible(m);
        lumiereNiveau->setEnabled(m);
    });
    appliquer(kRebond, [this](bool m) { layRebond->setVisible(m); });
    appliquer(kSelection, [this](bool m) { recSelectionNiveau->setVisible(m); });
    suivreBoutonPause();
}

void TfPrincipale::AfficherVies() {
    if (nbVie < 0 || nbVie > kViesMax) return;
    for (std::int32_t i = 0; i < kViesMax; ++i)
        cerclesVie[static_cast<std::size_t>(i)]->setVisible(i >= kViesMax - nbVie);
}
