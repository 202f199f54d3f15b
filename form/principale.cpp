#include "form/principale.h"

ImagesFormulaire ImagesFormulaire::charger(const std::filesystem::path& dossier) {
    return {engine::loadPicture(dossier / "ball.png"), engine::loadPicture(dossier / "chequer.png"),
            engine::loadPicture(dossier / "tunnel.png"),
            engine::loadPicture(dossier / "title-card.png")};
}

TfPrincipale::TfPrincipale(ImagesFormulaire images_) : images(std::move(images_)) {
    construireScene();
    construireSurcouches();
    // Measured once now so a machine without any usable font is told so at start, instead of
    // showing a game without a word on it.
    mesureTexte.lineHeight(lblIntroMessage->font());
}

TfPrincipale::~TfPrincipale() = default;

// Stand-ins until the game flow, play and paddle control are built.
void TfPrincipale::affichage3DClick() {}
void TfPrincipale::raquetteJoueurMouseDown(engine::Node&, const engine::PointerEvent&) {}
void TfPrincipale::raquetteJoueurMouseMove(engine::Node&, const engine::PointerEvent&) {}
void TfPrincipale::raquetteJoueurMouseUp(engine::Node&, const engine::PointerEvent&) {}
void TfPrincipale::ObstacleRender(engine::Node&, engine::RenderContext&) {}
void TfPrincipale::aniCouleurContactFinish() {}
void TfPrincipale::aniPrincipaleProcess() {}
void TfPrincipale::aniTransitionProcess() {}
void TfPrincipale::aniTransitionFinish() {}
void TfPrincipale::panneauMessageClick() {}
void TfPrincipale::btnReessayerClick() {}
void TfPrincipale::actJouerExecute() {}
void TfPrincipale::actSelectionnerNiveauExecute() {}
void TfPrincipale::actStatistiquesExecute() {}
void TfPrincipale::actQuitterExecute() {}
void TfPrincipale::btnNiveau1Click(engine::ui::Control&) {}
void TfPrincipale::btnRetourClick() {}
void TfPrincipale::btnOKClick() {}
