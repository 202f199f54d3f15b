#include "form/ghost_run.h"

#include "engine/view/timer_event.h"
#include "form/fenetre.h"
#include "form/principale.h"

namespace {
// Enough for the longest the record run's group stands still while the player's moves (its
// level's dissolve, 100 events), and a bound should anything else hold it.
constexpr int kEvenementsMax = 400;
}  // namespace

CourseFantome::CourseFantome(const ImagesFormulaire& images,
                             const std::optional<engine::FontFinder>& polices) {
    OptionsFormulaire options;
    // No documents folder, no settings file: the record run's results stay in memory and it
    // tells nothing; a replay stores nothing anyway, and the run is not recorded again.
    options.environnement = [](const char*) -> const char* { return nullptr; };
    options.avertir = [](const std::string&) {};
    options.polices = polices;
    options.placeDuRejeu = 0;
    jeu_ = std::make_unique<TfPrincipale>(images, std::move(options));
    jeu_->vue.setSize(kLargeurFenetre, kHauteurFenetre);
    jeu_->FormShow();
}

CourseFantome::~CourseFantome() = default;

bool CourseFantome::commencer(const rejeu::Rejeu& r) {
    return jeu_->rejouer(r).empty();
}

bool CourseFantome::suivre(float distance) {
    for (int i = 0;
         i < kEvenementsMax && jeu_->jeu == ejJeu && jeu_->dmyJoueur->position().z < distance; ++i)
        engine::runNextTimerEvent(horloge_, jeu_->minuterie(), jeu_->vue);
    return jeu_->jeu == ejJeu;
}

engine::Vec3 CourseFantome::raquette() const {
    return jeu_->raquetteJoueur->position();
}

engine::Vec3 CourseFantome::tailleRaquette() const {
    return jeu_->raquetteJoueur->size();
}

engine::Vec3 CourseFantome::balle() const {
    return jeu_->Balle->position();
}
