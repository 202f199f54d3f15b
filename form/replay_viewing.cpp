// Watching a replay: the record runs listed by level, and one played again in the tunnel with
// its sounds, as `rejouer` plays it. The player's hands are off the paddle (the replay holds
// it), the game stores nothing (no result, no replay, no setting), and the player may stop it,
// speed it up or leave. Its end shows the message its run showed, then the records again.

#include <algorithm>

#include "form/principale.h"

using engine::ui::Control;
using engine::ui::Key;

namespace {
// How long the run's message shows before the records come back, at the game's pace.
constexpr int kTicksMessage = 300;
}  // namespace

void TfPrincipale::construireVisionnage() {
    panneauRecords = std::make_unique<PanneauRecords>(surcouches.root());
    panneauRecords->revoir = [this](std::int32_t niveau) { revoirRecord(niveau); };
    panneauRecords->btnRetour->onClick = [this](Control&) { fermerRecords(); };
    barreRejeu = std::make_unique<BarreRejeu>(surcouches.root());
    barreRejeu->btnPauseRejeu->onClick = [this](Control&) {
        arreterVisionnage(!visionnage_->arrete);
    };
    for (std::size_t i = 0; i < std::size(BarreRejeu::kVitesses); ++i)
        barreRejeu->btnVitesse[i]->onClick = [this, i](Control&) {
            changerVitesse(BarreRejeu::kVitesses[i]);
        };
    barreRejeu->btnSortirRejeu->onClick = [this](Control&) { quitterVisionnage(); };
    aniVisionnage_ = &dmyScene->addAnimation<engine::TickAnimation>(timer_);
    aniVisionnage_->onTick = [this] { attendreRetour(); };
}

bool TfPrincipale::revoirFichier(const std::filesystem::path& fichier) {
    const rejeu::Lecture lu = rejeu::lireFichier(fichier);
    return revoirLu(fichier, lu);
}

bool TfPrincipale::revoirLu(const std::filesystem::path& fichier, const rejeu::Lecture& lu) {
    const std::string refus = lu.erreur.empty() ? revoir(lu.rejeu) : lu.erreur;
    if (refus.empty()) return true;
    avertirRejeu(fichier, "ne peut pas être revu", refus);
    return false;
}

// "Revoir" in the records: a file changed since the panel showed may fail; the panel then
// shows what it holds now.
void TfPrincipale::revoirRecord(std::int32_t niveau) {
    const auto fichier = rejeu::fichierDuRecord(nomFichierStat, niveau);
    if (!revoirLu(fichier, lireRecord(niveau)))
        panneauRecords->montrer(surcouches, lignesRecords());
}

void TfPrincipale::avertirRejeu(const std::filesystem::path& fichier, const std::string& quoi,
                                const std::string& raison) {
    avertissements_.avertir(Avertissement::RejeuIllisible,
                            "Le rejeu " + fichier.string() + " " + quoi + " : " + raison + ".", {},
                            fichier.string());
}

// The replay of level `niveau`'s record, refused unless it is one of that level.
rejeu::Lecture TfPrincipale::lireRecord(std::int32_t niveau) const {
    rejeu::Lecture lu = rejeu::lireFichier(rejeu::fichierDuRecord(nomFichierStat, niveau));
    if (lu.erreur.empty() && lu.rejeu.depart.niveau != niveau)
        lu.erreur = "ce rejeu est celui du niveau " + std::to_string(lu.rejeu.depart.niveau) +
                    ", pas du niveau " + std::to_string(niveau);
    return lu;
}

std::string TfPrincipale::revoir(const rejeu::Rejeu& r) {
    // Set first: the path into the level runs a tick at once, which must see a replay watched.
    visionnage_ = Visionnage{};
    if (std::string refus = rejouer(r); !refus.empty()) {
        visionnage_.reset();
        return refus;
    }
    panneauRecords->cacher();
    recSelectionNiveau->setVisible(false);
    recStatistiques->setVisible(false);
    AfficherVies();  // after a won level's message, the lives it left
    raquetteJoueur->hitTest = false;
    // Its message shows as its run's did, words in place, without the way on to a game.
    btnSuivant->setVisible(false);
    btnReessayer->setVisible(false);
    barreRejeu->montrer(r.depart.niveau);
    suivreBoutonPause();
    return {};
}

// While a replay is watched every key but the sound's is its own: Escape leaves, Space and P
// stop it and go on, the arrows change its speed; at its end Enter or Escape go back at once.
bool TfPrincipale::toucheVisionnage(Key touche) {
    if (visionnage_->avantRetour >= 0) {
        if (touche == Key::Enter || touche == Key::Escape || touche == Key::Space)
            quitterVisionnage();
        return true;
    }
    const int* vitesse = std::find(std::begin(BarreRejeu::kVitesses),
                                   std::end(BarreRejeu::kVitesses), visionnage_->vitesse);
    if (touche == Key::Escape) {
        quitterVisionnage();
    } else if (touche == Key::Space || touche == Key::P) {
        arreterVisionnage(!visionnage_->arrete);
    } else if (touche == Key::Right && vitesse + 1 != std::end(BarreRejeu::kVitesses)) {
        changerVitesse(vitesse[1]);
    } else if (touche == Key::Left && vitesse != std::begin(BarreRejeu::kVitesses)) {
        changerVitesse(vitesse[-1]);
    }
    return true;
}

void TfPrincipale::arreterVisionnage(bool arrete) {
    visionnage_->arrete = arrete;
    timer_.setPaused(arrete);
    sonorisation_->pause(arrete);
    barreRejeu->afficher(visionnage_->vitesse, arrete);
}

void TfPrincipale::changerVitesse(int vitesse) {
    visionnage_->vitesse = vitesse;
    barreRejeu->afficher(vitesse, visionnage_->arrete);
}

// The run's message shows: at the game's pace for a moment, then the records.
void TfPrincipale::finDuVisionnage() {
    if (visionnage_->avantRetour >= 0) return;
    arreterVisionnage(false);
    changerVitesse(1);
    barreRejeu->cacher();
    visionnage_->avantRetour = kTicksMessage;
    aniVisionnage_->start();
}

void TfPrincipale::attendreRetour() {
    if (visionnage_ && --visionnage_->avantRetour > 0) return;
    aniVisionnage_->stopAtCurrent();
    if (visionnage_) quitterVisionnage();
}

// Back to the records, the level left as from the pause menu, with the player's own settings
// for the paddle again.
void TfPrincipale::quitterVisionnage() {
    rejeuJoue_.reset();
    visionnage_.reset();
    aniVisionnage_->stopAtCurrent();
    barreRejeu->cacher();
    btnSuivant->setVisible(true);
    btnReessayer->setVisible(true);
    raquetteJoueur->hitTest = true;
    abandonner();
    commandes_.accelerer(reglages_.valeurs().acceleration);
    retourAuCentre_ = reglages_.valeurs().retourAuCentre;
    ouvrirRecords(btnRecords);
}

// Each level's record from the results, and whether its record run was kept and can be
// played by this game. A file that cannot is told about once, and its button stays greyed.
std::vector<PanneauRecords::Ligne> TfPrincipale::lignesRecords() {
    std::vector<PanneauRecords::Ligne> lignes(PanneauRecords::kNiveaux);
    for (std::size_t i = 0; i < lignes.size(); ++i) {
        if (i < Statistiques->size()) lignes[i].record = (*Statistiques)[i];
        if (nomFichierStat.empty()) continue;
        const auto niveau = static_cast<std::int32_t>(i + 1);
        const rejeu::Lecture lu = lireRecord(niveau);
        if (lu.manquant) continue;
        const std::string refus = lu.erreur.empty() ? refusDuRejeu(lu.rejeu) : lu.erreur;
        lignes[i].revoir = refus.empty();
        if (!refus.empty())
            avertirRejeu(rejeu::fichierDuRecord(nomFichierStat, niveau), "ne peut pas être revu",
                         refus);
    }
    return lignes;
}

void TfPrincipale::btnRecordsClick() {
    ouvrirRecords(btnRecords);
}

void TfPrincipale::ouvrirRecords(Control* appelant) {
    retourRecords_ = appelant;
    panneauRecords->montrer(surcouches, lignesRecords());
}

void TfPrincipale::fermerRecords() {
    panneauRecords->cacher();
    surcouches.setFocus(std::exchange(retourRecords_, nullptr));
}
