#pragma once

// The options: how loud, sound on or off, the window, the picture and the keyboard paddle's
// feel, each shown as the settings in force have it; and the way to the controls card.

#include <functional>
#include <optional>

#include "engine/ui/button.h"
#include "engine/ui/check_box.h"
#include "engine/ui/label.h"
#include "engine/ui/slider.h"
#include "form/modal_panel.h"
#include "form/settings_file.h"

class PanneauOptions {
  public:
    // Built hidden, over every child of `racine` so far.
    explicit PanneauOptions(engine::ui::Control& racine);

    // Shown with the volume focused.
    void montrer(engine::ui::UiRoot& surcouches);
    void cacher() { modal_.cacher(); }
    bool visible() const { return modal_.visible(); }
    void couvrir(float largeur, float hauteur) { modal_.couvrir(largeur, hauteur); }

    // Every control as `valeurs` has it. `pleinEcran`: whether the window fills the screen now;
    // unset where the game cannot change its window (a page), which leaves both window
    // controls greyed.
    void afficher(const reglages::Reglages& valeurs, std::optional<bool> pleinEcran);

    // Told when the player moves the volume, in percent.
    std::function<void(int)> volumeChange;

    engine::ui::Slider* sldVolume = nullptr;
    engine::ui::Label* lVolume = nullptr;  // the volume in percent, beside the slider
    engine::ui::CheckBox* chkSon = nullptr;
    engine::ui::CheckBox* chkPleinEcran = nullptr;
    engine::ui::CheckBox* chkSouvenirFenetre = nullptr;
    engine::ui::CheckBox* chkAntialiasing = nullptr;
    engine::ui::CheckBox* chkAcceleration = nullptr;
    engine::ui::CheckBox* chkRetourAuCentre = nullptr;
    engine::ui::CheckBox* chkFantome = nullptr;
    engine::ui::Button* btnCommandes = nullptr;
    engine::ui::Button* btnRetour = nullptr;

  private:
    PanneauModal modal_;
};
