// The game flow: the form's life, the frame tick and its dispatch, the intro and menu ticks,
// the messages, starting, continuing and replaying a level, and the dissolve.
//
// Starting a running tick runs one tick inside the caller, stopping it runs a last one: the
// order of the steps around Start and Stop below is part of the game.

#include <utility>

#include "form/principale.h"

namespace {
constexpr const char* kPerdu = "Perdu :(";
constexpr const char* kGagne = "Gagné :)";
constexpr const char* kParfait = "Parfait !";
constexpr const char* kRecord = "Record !";
constexpr const char* kFelicitations = "Félicitations !";
}  // namespace

void TfPrincipale::FormCreate() {
    jeu = ejIntro;
    raquetteJoueur->autoCapture = true;
    niveauJeu = std::make_unique<TNiveauJeu>();
    nomFichierStat = resultats_.chemin();
    Statistiques = std::make_unique<std::vector<std::string>>();
    ChargerResultats();
}

void TfPrincipale::FormShow() {
    aniPrincipale->start();
}

void TfPrincipale::FormDestroy() {
    niveauJeu.reset();
    Statistiques.reset();
}

void TfPrincipale::aniPrincipaleProcess() {
    switch (jeu) {
        case ejIntro:
            AnimerIntro();
            break;
        case ejJeu:
            AvancerJeu();
            break;
        case ejPerdu:
            recordDuRejeu_.reset();
            terminerEnregistrement(rejeu::Issue::Perdu, false);
            emettre(Son::Perdu);
            AfficherMessage(kPerdu);
            break;
        case ejGagne:
            tickGagne();
            break;
        case ejMenu:
            AnimerMenu();
            break;
        case ejFinJeu:
            emettre(Son::Felicitations);
            AfficherMessage(kFelicitations);
            break;
    }
    suivreIndice();
    suivreFantome();
}

void TfPrincipale::AnimerIntro() {
    MettreAJourAffichage();
    const engine::Vec3 echelle = lIntro->scale();
    if (echelle.x < 2) {
        // Summed in double and stored as single, so the title stops at 2.0099986 after 191
        // ticks.
        auto grandi = [](float v) { return static_cast<float>(static_cast<double>(v) + 0.01); };
        lIntro->setScale({grandi(echelle.x), grandi(echelle.y), grandi(echelle.z)});
    } else {
        lIntro->setRotationAngleX(lIntro->rotationAngle().x + 1);
    }
}

void TfPrincipale::AnimerMenu() {
    MettreAJourAffichage();
    const engine::ui::Control& ecran = surcouches.root();
    recMenu->setY((ecran.height() - recMenu->height()) / 2);
    recMenu->setX((ecran.width() - recMenu->width()) / 2);
    lIntro->setScale({2, 2, 2});
    lIntro->setRotationAngleX(lIntro->rotationAngle().x + 1);
}

void TfPrincipale::AfficherMessage(const std::string& texte) {
    MettreAJourAffichage();
    aniPrincipale->stopAtCurrent();
    lMessage->setText(texte);
    if (visionnage_) finDuVisionnage();
}

void TfPrincipale::tickGagne() {
    emettre(Son::NiveauGagne);
    terminerRebondEnCours();
    const std::optional<bool> rejoue = std::exchange(recordDuRejeu_, std::nullopt);
    const bool record = rejoue ? *rejoue : EnregistrerResultat();
    if (terminerEnregistrement(rejeu::Issue::Gagne, record) && record && !rejoue)
        garderRejeuDuRecord();
    std::string texte = kGagne;
    if (nbViePerdue == 0) texte += std::string(" ") + kParfait;
    if (record) texte += std::string("\r") + kRecord;
    AfficherMessage(texte);
    gagne = true;
    remettreRebonds();
    nbViePerdue = 0;
    numNiveau = numNiveau + 1;
}

void TfPrincipale::LancerPartie(std::int32_t niveau) {
    enregistreur_.commencer(departNiveau(rejeu::Chemin::Partie), timer_.events());
    jeu = ejJeu;
    nbVie = kViesMax;
    nbViePerdue = 0;
    MettreAJourAffichage();
    AfficherVies();
    PlacerNiveau();
    DissolveTransitionEffect1->setProgress(100);
    numNiveau = niveau;
    remettreRebonds();
    gagne = false;
    ConstruireNiveau(numNiveau);
    aniPrincipale->stop();  // the last tick it delivers is the level's first play step
    aniTransition->start();
}

void TfPrincipale::aniTransitionProcess() {
    auto& fondu = *DissolveTransitionEffect1;
    const bool montre = fondu.enabled;
    const float progres = fondu.progress();
    fondu.enabled = true;
    fondu.setProgress(progres - 1);
    // Once the dissolve has run down, the picture stays as it is until the animation ends.
    if (!montre || fondu.progress() != progres) affichage3D.invalidate();
}

void TfPrincipale::aniTransitionFinish() {
    DissolveTransitionEffect1->enabled = false;
    affichage3D.invalidate();
    aniPrincipale->start();
}

void TfPrincipale::affichage3DClick() {
    if (jeu == ejIntro) jeu = ejMenu;
}

void TfPrincipale::actJouerExecute() {
    LancerPartie(1);
}

void TfPrincipale::actQuitterExecute() {
    fermee_ = true;
}

void TfPrincipale::panneauMessageClick() {
    if (gagne && numNiveau <= niveauJeu->NbNiveau()) {
        enregistreur_.commencer(departNiveau(rejeu::Chemin::Suivant), timer_.events());
        jeu = ejJeu;
        gagne = false;
        ConstruireNiveau(numNiveau);
    } else if (gagne) {
        jeu = ejFinJeu;
        gagne = false;
    } else {
        jeu = ejMenu;
    }
    aniPrincipale->start();
}

void TfPrincipale::btnReessayerClick() {
    enregistreur_.commencer(departNiveau(rejeu::Chemin::Reessayer), timer_.events());
    if (gagne) {
        numNiveau = numNiveau - 1;
        gagne = false;
    } else {
        nbVie = kViesMax;
        // Under the final message the number has gone past the last level; the last level is
        // the one the player can mean.
        if (numNiveau > niveauJeu->NbNiveau()) numNiveau = niveauJeu->NbNiveau();
    }
    jeu = ejJeu;
    ConstruireNiveau(numNiveau);
    nbViePerdue = 0;
    MettreAJourAffichage();
    AfficherVies();
    remettreRebonds();
    PlacerNiveau();
    aniPrincipale->start();
}

// A level starts, or is started again, with no bounce counted.
void TfPrincipale::remettreRebonds() {
    nbRebond = 0;
    lRebond->setText("0");
}
