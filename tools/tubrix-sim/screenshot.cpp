#include "engine/media/picture.h"
#include "tools/tubrix-sim/arguments.h"
#include "tools/tubrix-sim/offscreen.h"

using namespace sim;

void Simulateur::cmdScreenshot(const Mots& m, std::ostream&) {
    if (m.size() < 2) throw ErreurLigne("usage: screenshot FILE");
    const std::filesystem::path file = resteApresCommande(ligneCourante_);
    const int w = form_->affichage3D.width(), h = form_->affichage3D.height();
    try {
        if (!offscreen_) offscreen_ = std::make_unique<Offscreen>(w, h);
        offscreen_->window.setClientSize(w, h);
    } catch (const std::exception& error) {
        offscreen_.reset();
        throw ErreurLigne(std::string("screenshots need offscreen OpenGL: ") + error.what());
    }
    engine::Picture picture;
    try {
        // The picture of what the latest frame left: drawing it never changes the game.
        form_->vue.paint(offscreen_->renderer, &offscreen_->renderer.canvas());
        picture = offscreen_->renderer.readPixels();
    } catch (const std::exception& error) {
        // A size the driver refused can leave the context unusable: the next screenshot
        // starts from a new one rather than saving a blank picture.
        offscreen_.reset();
        throw ErreurLigne(error.what());
    }
    engine::savePicture(picture, file);
}
