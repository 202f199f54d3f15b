// Replays: each level is recorded from the path that begins it to its result, and a replay is
// played by taking that path again from the same state and giving the same inputs before the
// same timer events. The inputs are taken where the game takes them (the paddle's pointer
// handlers, the keys' and the stick's directions, a lost focus, the two settings that change how
// input moves the paddle), so a replay plays through the game's own code.

#include <optional>
#include <variant>

#include "engine/anim/float_animation.h"
#include "form/file_reasons.h"
#include "form/principale.h"
#include "levels/empreinte.h"

namespace {

// The paddle's glide back to the centre on one axis, if one is under way.
std::optional<rejeu::Glissement> glissementDe(engine::Node& raquette, const char* axe) {
    const engine::FloatAnimation* a = engine::runningFloat(raquette, axe);
    if (!a) return std::nullopt;
    return rejeu::Glissement{a->startValue(), a->stopValue(), a->duration(), a->elapsed()};
}

void reprendreGlissement(engine::AnimationTimer& timer, engine::Node& raquette, const char* axe,
                         const std::optional<rejeu::Glissement>& g) {
    if (g) engine::resumeFloat(timer, raquette, axe, g->depart, g->arrivee, g->duree, g->ecoule);
}

constexpr const char* kAxeX = "Position.X";
constexpr const char* kAxeY = "Position.Y";

}  // namespace

rejeu::Depart TfPrincipale::departNiveau(rejeu::Chemin chemin) const {
    rejeu::Depart d;
    d.chemin = chemin;
    d.niveau = numNiveau;
    d.nbVie = nbVie;
    d.gagne = gagne;
    d.raquette = raquetteJoueur->position();
    d.ancre = ancreRaquette;
    d.glissementX = glissementDe(*raquetteJoueur, kAxeX);
    d.glissementY = glissementDe(*raquetteJoueur, kAxeY);
    d.acceleration = commandes_.acceleration();
    d.retourAuCentre = retourAuCentre_;
    return d;
}

// What a replay's trace follows of the game: where the ball, the paddle and the player group
// are, how the ball goes, and the counts.
std::uint32_t TfPrincipale::empreinteEtat() const {
    Empreinte e;
    for (const engine::Vec3 v : {Balle->position(), directionBalle, raquetteJoueur->position(),
                                 raquetteJoueur->size(), dmyJoueur->position()}) {
        e.reel(v.x);
        e.reel(v.y);
        e.reel(v.z);
    }
    for (const std::int32_t n : {nbVie, nbViePerdue, nbRebond})
        e.entier(static_cast<std::uint32_t>(n));
    return e.valeur();
}

void TfPrincipale::noter(const rejeu::Entree& entree) {
    if (enregistreur_.enCours()) enregistreur_.noter(entree, timer_.events(), empreinteEtat());
}

// The event as a replay keeps it: where the pointer was in the view, the view's size and whether
// the left button is held; the ray comes from them and the game's state, which a replay gives
// again. A pointer a replay could not place again leaves the level unrecorded, not recorded
// wrong.
void TfPrincipale::noterPointeur(rejeu::Pointeur::Geste geste, const engine::PointerEvent& e) {
    const int largeur = affichage3D.width(), hauteur = affichage3D.height();
    if (!rejeu::pointeurPossible(largeur, hauteur, e.x, e.y)) {
        enregistreur_.abandonner();
        return;
    }
    noter(rejeu::Pointeur{geste, e.shift.left, static_cast<std::uint16_t>(largeur),
                          static_cast<std::uint16_t>(hauteur), e.x, e.y});
}

bool TfPrincipale::terminerEnregistrement(rejeu::Issue issue, bool record) {
    const rejeu::Fin fin{issue, 0, nbRebond, nbViePerdue, 0, record};
    auto r = enregistreur_.terminer(fin, timer_.events(), empreinteEtat(), rejeu::versionJeu());
    if (!r) return false;
    dernierRejeu_ = std::move(*r);
    ++niveauxEnregistres_;
    return true;
}

// The level just won, recorded whole, set a record: its replay is kept, unless another copy of the
// game stored a better count meanwhile (the results merged are then not this run's). A replay that
// cannot be written leaves the record stored, and the player is told.
void TfPrincipale::garderRejeuDuRecord() {
    const auto n = static_cast<std::size_t>(numNiveau);
    if (!dernierRejeu_ || nomFichierStat.empty() || n < 1 || n > Statistiques->size() ||
        (*Statistiques)[n - 1] != std::to_string(dernierRejeu_->fin.nbRebond))
        return;
    const auto fichier = rejeu::fichierDuRecord(nomFichierStat, numNiveau);
    try {
        rejeu::ecrireFichier(fichier, *dernierRejeu_);
        if (options_.fichiersEcrits) options_.fichiersEcrits();
    } catch (const std::exception& e) {
        const auto* erreur = dynamic_cast<const engine::FileError*>(&e);
        avertissements_.avertir(Avertissement::RejeuNonEnregistre,
                                "Le rejeu du record n'a pas pu être enregistré dans " +
                                    fichier.string() +
                                    (erreur ? " (" + raisonDe(*erreur) + ")" : std::string()) +
                                    " ; le record lui-même est gardé.",
                                e.what());
    }
}

// What saves of the records' replays cut short by a kill left beside them goes at start, as
// for the results file.
void TfPrincipale::nettoyerRejeux() {
    if (!options_.heureFichiers) return;
    const auto avant = options_.heureFichiers() - engine::kStaleTemporaryAge;
    for (std::int32_t n = 1; n <= niveauJeu->NbNiveau(); ++n)
        engine::removeStaleTemporaries(rejeu::fichierDuRecord(nomFichierStat, n), avant);
}

void TfPrincipale::lacherCommandesTenues() {
    noter(rejeu::AttentionPerdue{});
    if (aniClavier_->running()) lacherClavier();
}

void TfPrincipale::appliquerRetourAuCentre(bool on) {
    noter(rejeu::RetourAuCentre{on});
    retourAuCentre_ = on;
}

void TfPrincipale::appliquer(const rejeu::Entree& entree) {
    struct Appliquer {
        TfPrincipale& f;
        void operator()(const rejeu::Pointeur& p) const {
            engine::ShiftState tenu;
            tenu.left = p.gauche;
            const engine::PointerEvent e = f.affichage3D.eventFor(
                *f.raquetteJoueur, p.x, p.y, p.largeur, p.hauteur, engine::MouseButton::Left, tenu);
            switch (p.geste) {
                case rejeu::Pointeur::Geste::Enfonce:
                    f.raquetteJoueurMouseDown(*f.raquetteJoueur, e);
                    break;
                case rejeu::Pointeur::Geste::Bouge:
                    f.raquetteJoueurMouseMove(*f.raquetteJoueur, e);
                    break;
                case rejeu::Pointeur::Geste::Relache:
                    f.raquetteJoueurMouseUp(*f.raquetteJoueur, e);
                    break;
            }
        }
        void operator()(const rejeu::Direction& d) const {
            f.appuyerDirection(static_cast<CommandesRaquette::Direction>(d.direction), d.appuye);
        }
        void operator()(const rejeu::Manette& m) const { f.bougerManette(m.horizontal, m.valeur); }
        void operator()(const rejeu::AttentionPerdue&) const { f.lacherCommandesTenues(); }
        void operator()(const rejeu::Acceleration& a) const { f.appliquerAcceleration(a.active); }
        void operator()(const rejeu::RetourAuCentre& r) const {
            f.appliquerRetourAuCentre(r.actif);
        }
    };
    std::visit(Appliquer{*this}, entree);
}

std::string refusDuRejeu(const rejeu::Rejeu& r) {
    if (r.versionJeu != rejeu::versionJeu())
        return "ce rejeu a été enregistré par Tubrix " + r.versionJeu +
               ", pas par cette version (" + rejeu::versionJeu() + ")";
    const rejeu::Depart& d = r.depart;
    TNiveauJeu niveau;
    if (!remplirNiveau(niveau, d.niveau) || d.niveau > niveau.NbNiveau())
        return "ce rejeu est celui du niveau " + std::to_string(d.niveau) + ", que le jeu n'a pas";
    if (empreinteNiveau(niveau) != d.empreinte)
        return "le niveau " + std::to_string(d.niveau) +
               " a changé depuis l'enregistrement de ce rejeu";
    return {};
}

std::string TfPrincipale::rejouer(const rejeu::Rejeu& r) {
    if (std::string refus = refusDuRejeu(r); !refus.empty()) return refus;
    const rejeu::Depart& d = r.depart;

    // The state the path began from; everything else the path sets itself.
    enregistreur_.abandonner();
    if (enPause()) reprendre();
    if (aniClavier_->running()) lacherClavier();
    commandes_.relacher();
    appliquerAcceleration(d.acceleration);
    appliquerRetourAuCentre(d.retourAuCentre);
    engine::freezeFloat(*raquetteJoueur, kAxeX);
    engine::freezeFloat(*raquetteJoueur, kAxeY);
    raquetteJoueur->setPosition(d.raquette);
    // In the order the glide started them: X, then Y.
    reprendreGlissement(timer_, *raquetteJoueur, kAxeX, d.glissementX);
    reprendreGlissement(timer_, *raquetteJoueur, kAxeY, d.glissementY);
    ancreRaquette = d.ancre;
    nbVie = d.nbVie;
    nbViePerdue = 0;
    remettreRebonds();
    rejeuJoue_ = RejeuJoue{r, 0, timer_.events()};
    recordDuRejeu_ = r.fin.record;
    switch (d.chemin) {
        case rejeu::Chemin::Partie:
            LancerPartie(d.niveau);
            break;
        case rejeu::Chemin::Suivant:
            jeu = ejGagne;
            gagne = true;
            numNiveau = d.niveau;
            panneauMessageClick();
            break;
        case rejeu::Chemin::Reessayer:
            jeu = d.gagne ? ejGagne : ejPerdu;
            gagne = d.gagne;
            numNiveau = d.gagne ? d.niveau + 1 : d.niveau;
            btnReessayerClick();
            break;
    }
    return {};
}

bool TfPrincipale::avancerRejeu() {
    if (!rejeuJoue_) return false;
    RejeuJoue& j = *rejeuJoue_;
    const auto& evenements = j.rejeu.evenements;
    const std::uint64_t joues = timer_.events() - j.debut;
    while (j.prochain < evenements.size() && evenements[j.prochain].avant <= joues)
        appliquer(evenements[j.prochain++].entree);
    if (j.prochain < evenements.size()) return true;
    rejeuJoue_.reset();
    return false;
}
