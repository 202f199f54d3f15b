// The form's own names for its overlay controls, and the handlers their events call.

#include <string>

#include "form/overlays.h"
#include "form/principale.h"

namespace {

template <class T>
T* nomme(engine::ui::UiRoot& surcouches, const std::string& name) {
    T* control = surcouches.root().find<T>(name);
    if (!control) throw std::logic_error("no overlay control " + name);
    return control;
}

}  // namespace

void TfPrincipale::construireSurcouches() {
    surcouches::construire(surcouches.root(), ActionList1);
    auto& s = surcouches;
    layInfos = nomme<engine::ui::Layout>(s, "layInfos");
    layVie = nomme<engine::ui::Layout>(s, "layVie");
    RoundRect1 = nomme<engine::ui::RoundRect>(s, "RoundRect1");
    Circle1 = nomme<engine::ui::Circle>(s, "Circle1");
    Circle2 = nomme<engine::ui::Circle>(s, "Circle2");
    Circle3 = nomme<engine::ui::Circle>(s, "Circle3");
    Circle4 = nomme<engine::ui::Circle>(s, "Circle4");
    Circle5 = nomme<engine::ui::Circle>(s, "Circle5");
    lNomNiveau = nomme<engine::ui::Label>(s, "lNomNiveau");
    layMessage = nomme<engine::ui::Layout>(s, "layMessage");
    panneauMessage = nomme<engine::ui::Rectangle>(s, "panneauMessage");
    lMessage = nomme<engine::ui::Label>(s, "lMessage");
    layBandeau = nomme<engine::ui::Layout>(s, "layBandeau");
    btnSuivant = nomme<engine::ui::Button>(s, "btnSuivant");
    btnReessayer = nomme<engine::ui::Button>(s, "btnReessayer");
    layMenu = nomme<engine::ui::Layout>(s, "layMenu");
    recMenu = nomme<engine::ui::Rectangle>(s, "recMenu");
    Button1 = nomme<engine::ui::Button>(s, "Button1");
    Button5 = nomme<engine::ui::Button>(s, "Button5");
    Button3 = nomme<engine::ui::Button>(s, "Button3");
    Button2 = nomme<engine::ui::Button>(s, "Button2");
    Label1 = nomme<engine::ui::Label>(s, "Label1");
    recSelectionNiveau = nomme<engine::ui::Rectangle>(s, "recSelectionNiveau");
    layBoutonsHaut = nomme<engine::ui::Layout>(s, "layBoutonsHaut");
    layBoutonsBas = nomme<engine::ui::Layout>(s, "layBoutonsBas");
    layRetour = nomme<engine::ui::Layout>(s, "layRetour");
    btnRetour = nomme<engine::ui::Button>(s, "btnRetour");
    for (int i = 0; i < kNombreNiveaux; ++i)
        btnNiveau[i] = nomme<engine::ui::Button>(s, "btnNiveau" + std::to_string(i + 1));
    recStatistiques = nomme<engine::ui::Rectangle>(s, "recStatistiques");
    btnOK = nomme<engine::ui::Button>(s, "btnOK");
    lstStatistiques = nomme<engine::ui::ListBox>(s, "lstStatistiques");
    layIntroMessage = nomme<engine::ui::Layout>(s, "layIntroMessage");
    lblIntroMessage = nomme<engine::ui::Label>(s, "lblIntroMessage");
    layRebond = nomme<engine::ui::Layout>(s, "layRebond");
    lRebond = nomme<engine::ui::Label>(s, "lRebond");

    actJouer = ActionList1.find("actJouer");
    actSelectionnerNiveau = ActionList1.find("actSelectionnerNiveau");
    actStatistiques = ActionList1.find("actStatistiques");
    actQuitter = ActionList1.find("actQuitter");
    actJouer->onExecute = [this](auto&) { actJouerExecute(); };
    actSelectionnerNiveau->onExecute = [this](auto&) { actSelectionnerNiveauExecute(); };
    actStatistiques->onExecute = [this](auto&) { actStatistiquesExecute(); };
    actQuitter->onExecute = [this](auto&) { actQuitterExecute(); };

    panneauMessage->onClick = [this](auto&) { panneauMessageClick(); };
    btnSuivant->onClick = [this](auto&) { panneauMessageClick(); };
    btnReessayer->onClick = [this](auto&) { btnReessayerClick(); };
    for (engine::ui::Button* bouton : btnNiveau)
        bouton->onClick = [this](engine::ui::Control& sender) { btnNiveau1Click(sender); };
    btnRetour->onClick = [this](auto&) { btnRetourClick(); };
    btnOK->onClick = [this](auto&) { btnOKClick(); };
    surcouches.onButtonClicked = [this] { emettre(Son::Clic); };
    // The panels whose buttons the arrow keys walk.
    for (engine::ui::Control* panneau : std::initializer_list<engine::ui::Control*>{
             recMenu, recSelectionNiveau, recStatistiques, panneauMessage})
        panneau->focusScope = true;
}
