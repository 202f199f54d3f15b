#include "app/game.h"

#include "engine/platform/paths.h"

namespace {
engine::WindowOptions optionsFenetre() {
    engine::WindowOptions options;
    options.title = "Form1";
    options.width = 640;
    options.height = 360;
    options.resizable = true;
    return options;
}
}  // namespace

Jeu::Jeu(Options options)
    : images_(ImagesFormulaire::charger(engine::findAssetDirectory(TUBRIX_ASSET_DIR))),
      window_(optionsFenetre()),
      surface_(window_),
      renderer_(options.samples, engine::GlRenderer::FirstPicture::StraightToWindow) {
    // Warnings about the results show in the game's own banner, and on standard error.
    form_ = std::make_unique<TfPrincipale>(std::move(images_));
    // The form's timer counts from 0, which is when clock_ started, just before the form.
    canvas_ = &renderer_.canvas();
    fitViewToSurface(surface_, form_->vue);
    form_->FormShow();
}

Jeu::~Jeu() = default;

void Jeu::executer(LoopHooks hooks) {
    auto keepRunning = std::move(hooks.keepRunning);
    hooks.keepRunning = [this, keepRunning = std::move(keepRunning)] {
        return !form_->fermee() && keepRunning();
    };
    runGameLoop(
        {surface_, form_->vue, canvas_, form_->minuterie(), renderer_, clock_, std::move(hooks)});
}

void Jeu::peindre() {
    form_->vue.paint(renderer_, canvas_);
    window_.present();
}
