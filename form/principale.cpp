#include "form/principale.h"

#include "form/ghost_run.h"

ImagesFormulaire ImagesFormulaire::charger(const std::filesystem::path& dossier) {
    return {engine::loadPicture(dossier / "ball.png"), engine::loadPicture(dossier / "chequer.png"),
            engine::loadPicture(dossier / "tunnel.png"),
            engine::loadPicture(dossier / "title-card.png")};
}

namespace {

engine::FontFinder policesDe(const OptionsFormulaire& options) {
    return options.polices ? *options.polices : engine::FontFinder();
}

}  // namespace

TfPrincipale::TfPrincipale(ImagesFormulaire images_, OptionsFormulaire options)
    : images(std::move(images_)),
      mesureTexte(policesDe(options)),  // before `options` moves into options_
      options_(std::move(options)),
      avertissements_(options_.avertir),
      resultats_({options_.documents, options_.environnement, options_.codeset,
                  options_.fichiersEcrits, options_.heureFichiers},
                 avertissements_),
      reglages_({options_.reglages, options_.fichiersEcrits, options_.heureFichiers},
                avertissements_) {
    // A replay being played gives its inputs due before each timer event, whoever drives it.
    timer_.beforeEvent = [this] { avancerRejeu(); };
    construireScene();
    construireSurcouches();
    construirePanneaux();
    construireCommandes();
    construireSon();
    bandeau = std::make_unique<BandeauAvertissements>(surcouches.root());
    avertissements_.montrerDans(*bandeau);
    // Measured once now so a machine without any usable font is told so at start, instead of
    // showing a game without a word on it.
    mesureTexte.lineHeight(lblIntroMessage->font());
    FormCreate();
}

TfPrincipale::~TfPrincipale() {
    FormDestroy();
}
