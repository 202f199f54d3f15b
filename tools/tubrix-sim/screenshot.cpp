#include "engine/media/picture.h"
#include "tools/tubrix-sim/arguments.h"
#include "tools/tubrix-sim/offscreen.h"

using namespace sim;

void Simulateur::cmdScreenshot(const Mots& m, std::ostream&) {
    if (m.size() < 2) throw ErreurLigne("usage: screenshot FILE");
    // The rest of the line, so a file name may hold spaces.
    const std::filesystem::path file = ligneCourante_.substr(ligneCourante_.find(m[1]));
    const int w = form_->affichage3D.width(), h = form_->affichage3D.height();
    try {
        if (!offscreen_) offscreen_ = std::make_unique<Offscreen>(w, h);
        offscreen_->window.setClientSize(w, h);
    } catch (const std::exception& error) {
        offscreen_.reset();
        throw ErreurLigne(std::string("screenshots need offscreen OpenGL: ") + error.what());
    }
    // The picture of what the latest frame left: drawing it never changes the game.
    form_->vue.paint(offscreen_->renderer, &offscreen_->renderer.canvas());
    engine::savePicture(offscreen_->renderer.readPixels(), file);
}
