// The form's own names for its overlay controls, and the handlers their events call.

#include <string>

#include "form/overlays.h"
#include "form/principale.h"

namespace {

using namespace engine::ui;

// A named overlay control and the form's member that holds it.
template <class T>
struct Liaison {
    // Must match, letter for letter, the name surcouches::construire gives the control, since
    // nomme searches the tree by this string.
    const char* nom;
    // A pointer to member names the field without needing a form, so the tables can be constexpr;
    // lier applies it to the actual form with f.*.
    T* TfPrincipale::*membre;
};

// clang-format off
constexpr Liaison<Layout> kDispositions[] = {
    {"layInfos", &TfPrincipale::layInfos},           {"layVie", &TfPrincipale::layVie},
    {"layMessage", &TfPrincipale::layMessage},       {"layBandeau", &TfPrincipale::layBandeau},
    {"layMenu", &TfPrincipale::layMenu},             {"layBoutonsHaut", &TfPrincipale::layBoutonsHaut},
    {"layBoutonsBas", &TfPrincipale::layBoutonsBas}, {"layRetour", &TfPrincipale::layRetour},
    {"layIntroMessage", &TfPrincipale::layIntroMessage}, {"layRebond", &TfPrincipale::layRebond},
};
constexpr Liaison<Rectangle> kRectangles[] = {
    {"panneauMessage", &TfPrincipale::panneauMessage},
    {"recMenu", &TfPrincipale::recMenu},
    {"recSelectionNiveau", &TfPrincipale::recSelectionNiveau},
    {"recStatistiques", &TfPrincipale::recStatistiques},
};
constexpr Liaison<Label> kEtiquettes[] = {
    {"lNomNiveau", &TfPrincipale::lNomNiveau}, {"lMessage", &TfPrincipale::lMessage},
    {"Label1", &TfPrincipale::Label1},         {"lblIntroMessage", &TfPrincipale::lblIntroMessage},
    {"lRebond", &TfPrincipale::lRebond},
};
// The level buttons are absent because construireSurcouches fills btnNiveau by number, and
// btnOptions and btnRecords because construireBoutonOptions creates them itself.
constexpr Liaison<Button> kBoutons[] = {
    {"btnSuivant", &TfPrincipale::btnSuivant}, {"btnReessayer", &TfPrincipale::btnReessayer},
    {"Button1", &TfPrincipale::Button1},       {"Button5", &TfPrincipale::Button5},
    {"Button3", &TfPrincipale::Button3},       {"Button2", &TfPrincipale::Button2},
    {"btnRetour", &TfPrincipale::btnRetour},   {"btnOK", &TfPrincipale::btnOK},
};
constexpr Liaison<RoundRect> kBarres[] = {{"RoundRect1", &TfPrincipale::RoundRect1}};
constexpr Liaison<ListBox> kListes[] = {{"lstStatistiques", &TfPrincipale::lstStatistiques}};
// clang-format on

template <class T>
T* nomme(UiRoot& surcouches, const std::string& name) {
    T* control = surcouches.root().find<T>(name);
    // A name that finds nothing stops construction here, with the name in the error, instead of
    // leaving a null member to fail at its first use.
    if (!control) throw std::logic_error("no overlay control " + name);
    return control;
}

// T and N come from the table passed, so a new row needs no change here, while a new control type
// needs its own table and its own call.
template <class T, std::size_t N>
void lier(TfPrincipale& f, const Liaison<T> (&liaisons)[N]) {
    for (const Liaison<T>& l : liaisons) f.*l.membre = nomme<T>(f.surcouches, l.nom);
}

}  // namespace

// The order matters: the tree must exist before its controls can be looked up, and the members
// must be filled before handlers are set through them.
void TfPrincipale::construireSurcouches() {
    surcouches::construire(surcouches.root(), ActionList1);
    lier(*this, kDispositions);
    lier(*this, kRectangles);
    lier(*this, kEtiquettes);
    lier(*this, kBoutons);
    lier(*this, kBarres);
    lier(*this, kListes);
    // Both loops count from 0 but the names start at 1: cerclesVie[0] is "Circle1", btnNiveau[0]
    // is "btnNiveau1". The arrays' own sizes decide how many controls must exist.
    for (std::size_t i = 0; i < cerclesVie.size(); ++i)
        cerclesVie[i] = nomme<Circle>(surcouches, surcouches::nomCercleVie(i));
    for (std::size_t i = 0; i < btnNiveau.size(); ++i)
        btnNiveau[i] = nomme<Button>(surcouches, "btnNiveau" + std::to_string(i + 1));

    actJouer = ActionList1.find("actJouer");
    actSelectionnerNiveau = ActionList1.find("actSelectionnerNiveau");
    actStatistiques = ActionList1.find("actStatistiques");
    actQuitter = ActionList1.find("actQuitter");
    // These buttons get no onClick below: construire has bound them to the actions, so the handler
    // goes on the action.
    actJouer->onExecute = [this](auto&) { actJouerExecute(); };
    actSelectionnerNiveau->onExecute = [this](auto&) { actSelectionnerNiveauExecute(); };
    actStatistiques->onExecute = [this](auto&) { actStatistiquesExecute(); };
    actQuitter->onExecute = [this](auto&) { actQuitterExecute(); };

    // visionnage_ is read at each click, not when the handler is set, so the same panel leaves a
    // replay or answers the message as the moment requires.
    panneauMessage->onClick = [this](auto&) {
        if (visionnage_)
            quitterVisionnage();
        else
            panneauMessageClick();
    };
    btnSuivant->onClick = [this](auto&) { panneauMessageClick(); };
    btnReessayer->onClick = [this](auto&) { btnReessayerClick(); };
    // One handler serves the whole row and gets the clicked button as sender; the loop relies on
    // btnNiveau having been filled above.
    for (engine::ui::Button* bouton : btnNiveau)
        bouton->onClick = [this](engine::ui::Control& sender) { btnNiveau1Click(sender); };
    btnRetour->onClick = [this](auto&) { btnRetourClick(); };
    btnOK->onClick = [this](auto&) { btnOKClick(); };
    // Set once on the overlay root, so the separate click handlers need not play these sounds
    // themselves.
    surcouches.onButtonClicked = [this] { emettre(Son::Clic); };
    surcouches.onButtonRefused = [this] { emettre(Son::Refus); };
    // The panels whose buttons the arrow keys walk; on the menu screen, the options button in
    // its corner after the menu panel's four, so a pad reaches it too.
    for (engine::ui::Control* panneau : std::initializer_list<engine::ui::Control*>{
             layMenu, recSelectionNiveau, recStatistiques, panneauMessage})
        panneau->focusScope = true;
}
