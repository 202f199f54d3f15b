#pragma once

// The game's own panels that stand over everything while open (the pause menu, the options, the
// controls card): a layer over the whole view that keeps the pointer and the keys to itself,
// with the house's panel centred on it under a title, and its controls placed row by row.

#include <string>

#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/layout.h"
#include "engine/ui/shapes.h"
#include "engine/ui/ui_root.h"
#include "form/panel_look.h"

class PanneauModal {
  public:
    // Built hidden, over every child of `racine` so far, `taille` in window units.
    PanneauModal(engine::ui::Control& racine, const std::string& nom, const std::string& titre,
                 engine::Vec2 taille, ApparencePanneau apparence);

    // Shown with `premier` focused.
    void montrer(engine::ui::UiRoot& surcouches, engine::ui::Control* premier);
    void cacher() { voile_->setVisible(false); }
    // Covers the whole view, `largeur` x `hauteur` window units, strips at its edges included.
    void couvrir(float largeur, float hauteur) { voile_->setBounds({0, 0, largeur, hauteur}); }
    bool visible() const { return voile_->visible(); }
    engine::ui::Rectangle& panneau() { return *panneau_; }

    // A control placed in the panel at `place`, from the panel's top-left corner.
    template <class T, class... Args>
    T& placer(std::string nom, engine::RectF place, Args&&... args) {
        T& control = panneau_->add<T>(std::move(nom), std::forward<Args>(args)...);
        control.setBounds(place);
        return control;
    }
    engine::ui::Button& bouton(std::string nom, std::string texte, engine::RectF place);
    // A line of white text, `taille` pixels high.
    engine::ui::Label& texte(std::string nom, std::string texte, engine::RectF place, float taille);

  private:
    engine::ui::Layout* voile_ = nullptr;
    engine::ui::Rectangle* panneau_ = nullptr;
};

// Below the title, where the first row of controls goes.
inline constexpr float kHautTitre = 46;
