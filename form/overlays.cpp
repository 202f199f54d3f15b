// The overlays as they are loaded with the form: the lives bar, level name and bounce counter,
// the intro hint, the message panel, the menu and its two panels.

#include "form/overlays.h"

#include <stdexcept>
#include <string>

#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/layout.h"
#include "engine/ui/list_box.h"
#include "engine/ui/shapes.h"
#include "form/panel_look.h"
#include "levels/couleurs.h"
#include "levels/niveau.h"

namespace surcouches {

using namespace engine::ui;
using engine::FontSlant;
using engine::FontWeight;

namespace {

// The control class ajouter makes for a row. A value added here needs its case there, or placing
// the first row that uses it throws.
enum class Kind { Lay, Rect, Round, Circ, Lbl, Btn, List };
using enum Kind;
using enum Align;

// One control to create and its place in the tree. The tables and peindre refer to controls by
// name alone, so a control renamed here must be renamed wherever else it is named, or trouver
// throws.
struct Row {
    const char* name;
    Kind kind;
    // The root's own name or that of an earlier row: placer reads the table once, from the top,
    // and needs the parent to exist by then.
    const char* parent;
    Align align;
    Margins margins;  // left, top, right, bottom
    float width, height;
    // The stored positions: for aligned controls they decide only the order in which
    // same-aligned siblings stack (the circles are stored left to right as Circle1, Circle3,
    // Circle2, Circle4, Circle5).
    float x, y;
    // Values start again under each parent and need not follow the stacking order: Button3 is
    // stored above Button2 (y 100 against 150) but has 3 to its 2.
    int tabOrder;
};

constexpr Margins kNone{};
constexpr Margins kOne{1, 1, 1, 1};
constexpr Margins kLife{1, 4, 1, 4};
// Out of layMessage's 640 x 350, 120 at each side and 80 above and below leave the 400 x 190
// stored for panneauMessage.
constexpr Margins kPanel{120, 80, 120, 80};
constexpr Margins kStrip{20, 2, 20, 5};
constexpr Margins kPlay{20, 20, 20, 2};
constexpr Margins kMenu{20, 2, 20, 2};
constexpr Margins kQuit{20, 3, 20, 20};
constexpr Margins kCorner{0, 0, 5, 5};
// Serves both rows of level buttons: 20 above and below leave 137 of the upper row's 177 and 43 of
// the lower row's 83.
constexpr Margins kLevel{10, 20, 10, 20};
constexpr Margins kWide{40, 0, 40, 10};
// The list takes what btnOK leaves: 310 less 41 and its bottom margin of 10 is 259, and 50 above
// and below make that 159. Across, 640 - 400 gives 240.
constexpr Margins kList{200, 50, 200, 50};
constexpr Margins kHint{3, 3, 3, 3};
constexpr Margins kCount{0, 0, 3, 0};

// In child order.
// clang-format off
const Row kArbre[] = {
//   name                  kind   parent                align       margins  w    h    x    y    tab
    {"layInfos",           Lay,   "affichage3D",        Bottom,     kNone,   640, 25,  0,   310, 0},
    {"layVie",             Lay,   "layInfos",           Right,      kNone,   160, 25,  480, 0,   0},
    {"RoundRect1",         Round, "layVie",             Client,     kOne,    158, 23,  1,   1,   0},
    {"Circle1",            Circ,  "RoundRect1",         Right,      kLife,   30,  15,  0,   4,   0},
    {"Circle2",            Circ,  "RoundRect1",         Right,      kLife,   30,  15,  60,  4,   0},
    {"Circle3",            Circ,  "RoundRect1",         Right,      kLife,   30,  15,  30,  4,   0},
    {"Circle4",            Circ,  "RoundRect1",         Right,      kLife,   30,  15,  90,  4,   0},
    {"Circle5",            Circ,  "RoundRect1",         Right,      kLife,   30,  15,  120, 4,   0},
    {"lNomNiveau",         Lbl,   "layInfos",           Client,     kNone,   480, 25,  0,   0,   0},
    {"layMessage",         Lay,   "affichage3D",        Client,     kNone,   640, 350, 0,   0,   1},
    {"panneauMessage",     Rect,  "layMessage",         Client,     kPanel,  400, 190, 120, 80,  0},
    {"lMessage",           Lbl,   "panneauMessage",     Client,     kNone,   400, 155, 0,   0,   0},
    {"layBandeau",         Lay,   "panneauMessage",     Bottom,     kNone,   400, 35,  0,   155, 0},
    {"btnSuivant",         Btn,   "layBandeau",         Right,      kStrip,  120, 28,  260, 2,   0},
    {"btnReessayer",       Btn,   "layBandeau",         Left,       kStrip,  120, 28,  20,  2,   1},
    {"layMenu",            Lay,   "affichage3D",        Client,     kNone,   640, 310, 0,   0,   3},
    {"recMenu",            Rect,  "layMenu",            None,       kNone,   300, 217, 0,   0,   0},
    {"Button1",            Btn,   "recMenu",            MostTop,    kPlay,   260, 40,  20,  0,   0},
    {"Button5",            Btn,   "recMenu",            MostTop,    kMenu,   260, 40,  20,  50,  1},
    {"Button3",            Btn,   "recMenu",            MostTop,    kMenu,   260, 40,  20,  100, 3},
    {"Button2",            Btn,   "recMenu",            MostTop,    kQuit,   260, 40,  20,  150, 2},
    {"Label1",             Lbl,   "recMenu",            Bottom,     kCorner, 295, 17,  0,   200, 0},
    {"recSelectionNiveau", Rect,  "layMenu",            Client,     kNone,   640, 310, 0,   0,   0},
    {"layBoutonsHaut",     Lay,   "recSelectionNiveau", Top,        kNone,   640, 177, 0,   0,   0},
    {"btnNiveau1",         Btn,   "layBoutonsHaut",     MostLeft,   kLevel,  105, 137, 0,   20,  4},
    {"btnNiveau2",         Btn,   "layBoutonsHaut",     MostLeft,   kLevel,  105, 137, 120, 20,  1},
    {"btnNiveau3",         Btn,   "layBoutonsHaut",     MostLeft,   kLevel,  105, 137, 240, 20,  2},
    {"btnNiveau4",         Btn,   "layBoutonsHaut",     MostLeft,   kLevel,  105, 137, 360, 20,  3},
    {"btnNiveau5",         Btn,   "layBoutonsHaut",     MostLeft,   kLevel,  105, 137, 480, 20,  0},
    {"layBoutonsBas",      Lay,   "recSelectionNiveau", Client,     kNone,   640, 83,  0,   177, 1},
    {"btnNiveau6",         Btn,   "layBoutonsBas",      MostLeft,   kLevel,  105, 43,  0,   20,  4},
    {"btnNiveau7",         Btn,   "layBoutonsBas",      MostLeft,   kLevel,  105, 43,  120, 20,  1},
    {"btnNiveau8",         Btn,   "layBoutonsBas",      MostLeft,   kLevel,  105, 43,  240, 20,  2},
    {"btnNiveau9",         Btn,   "layBoutonsBas",      MostLeft,   kLevel,  105, 43,  360, 20,  3},
    {"btnNiveau10",        Btn,   "layBoutonsBas",      MostLeft,   kLevel,  105, 43,  480, 20,  0},
    {"layRetour",          Lay,   "recSelectionNiveau", Bottom,     kNone,   640, 50,  0,   260, 2},
    {"btnRetour",          Btn,   "layRetour",          Client,     kWide,   560, 40,  40,  0,   0},
    {"recStatistiques",    Rect,  "layMenu",            Client,     kNone,   640, 310, 0,   0,   0},
    {"btnOK",              Btn,   "recStatistiques",    MostBottom, kWide,   560, 41,  40,  259, 0},
    {"lstStatistiques",    List,  "recStatistiques",    Client,     kList,   240, 159, 200, 50,  1},
    {"layIntroMessage",    Lay,   "affichage3D",        Bottom,     kNone,   640, 25,  0,   335, 4},
    {"lblIntroMessage",    Lbl,   "layIntroMessage",    Left,       kHint,   238, 19,  3,   3,   0},
    {"layRebond",          Lay,   "affichage3D",        Top,        kNone,   640, 25,  0,   0,   5},
    {"lRebond",            Lbl,   "layRebond",          Right,      kCount,  120, 25,  517, 0,   0},
};
// clang-format on

const char* const kCachesAuChargement[] = {"layMessage", "layMenu", "recSelectionNiveau",
                                           "recStatistiques", "layRebond"};

// A label's own settings; every other font setting comes from the style.
struct Texte {
    const char* label;
    const char* text;
    float size;  // 0: the style's
    // Weight and slant need a flag because each of their values is a real setting, with none free
    // to mean the style's. When the flag is false the value beside it is ignored, as for
    // lblIntroMessage.
    bool ownWeight;
    FontWeight weight;
    bool ownSlant;
    FontSlant slant;
    std::uint32_t color;  // 0: the style's
    TextAlign align;
};

// clang-format off
const Texte kTextes[] = {
    {"lNomNiveau",      "lNomNiveau",           18, true,  FontWeight::Semibold, true,  FontSlant::Italic,  couleurs::claKhaki,    TextAlign::Left},
    {"lMessage",        "lMessage",             28, true,  FontWeight::Bold,     true,  FontSlant::Regular, 0,                     TextAlign::Centre},
    {"Label1",          kLigneMenu,             0,  true,  FontWeight::Semibold, true,  FontSlant::Italic,  couleurs::claCornsilk, TextAlign::Right},
    {"lblIntroMessage", "Appuyez sur l'écran",  0,  false, FontWeight::Regular,  false, FontSlant::Regular, couleurs::claWhite,    TextAlign::Left},
    {"lRebond",         "",                     16, true,  FontWeight::Bold,     true,  FontSlant::Regular, couleurs::claCrimson,  TextAlign::Right},
};
// clang-format on

struct Legende {
    const char* button;
    const char* text;
};
// Buttons with a plain caption. The menu's four have their text in kActions, and the level buttons
// get theirs in ecrire, from their number.
const Legende kLegendes[] = {{"btnSuivant", "Suivant"},
                             {"btnReessayer", "Réessayer"},
                             {"btnRetour", "Retour"},
                             {"btnOK", "Ok"}};

// Ties a menu button to an action that construire creates: `action` is the action's name in the
// list and `text` goes to the action, not straight to the button.
struct Liaison {
    const char* button;
    const char* action;
    const char* text;
};
const Liaison kActions[] = {
    {"Button1", "actJouer", "Jouer"},
    {"Button5", "actSelectionnerNiveau", "Sélectionner un niveau"},
    {"Button3", "actStatistiques", "Statistiques"},
    {"Button2", "actQuitter", "Quitter"},
};

// Returns the new control as its base class, so that placer can set what all kinds share; what
// belongs to one kind is set later, by peindre and ecrire, which find the control again by name
// and type.
Control& ajouter(Control& parent, Kind kind, std::string name) {
    switch (kind) {
        case Lay:
            return parent.add<Layout>(std::move(name));
        case Rect:
            return parent.add<Rectangle>(std::move(name));
        case Round:
            return parent.add<RoundRect>(std::move(name));
        case Circ:
            return parent.add<Circle>(std::move(name));
        case Lbl:
            return parent.add<Label>(std::move(name));
        case Btn:
            return parent.add<Button>(std::move(name));
        case List:
            return parent.add<ListBox>(std::move(name));
    }
    throw std::logic_error("unknown kind of control");
}

// Stops the building with the missing name in the message, so a misspelling in a table shows up at
// once instead of as a null pointer.
template <class T>
T& trouver(Control& racine, const char* name) {
    T* control = racine.find<T>(name);
    if (!control) throw std::logic_error(std::string("no overlay control ") + name);
    return *control;
}

void placer(Control& racine) {
    for (const Row& row : kArbre) {
        // The topmost rows name affichage3D, which is `racine` itself when construire is given a
        // control of that name. Any other parent is searched for from the root, at whatever depth
        // it lies.
        Control& parent = std::string_view(row.parent) == racine.name()
                              ? racine
                              : trouver<Control>(racine, row.parent);
        Control& control = ajouter(parent, row.kind, row.name);
        control.setAlign(row.align);
        control.setMargins(row.margins);
        control.setBounds({row.x, row.y, row.width, row.height});
        control.tabOrder = row.tabOrder;
    }
    // The two inner panels are hidden on their own as well as through layMenu, so making layMenu
    // visible brings up recMenu without them.
    for (const char* name : kCachesAuChargement) trouver<Control>(racine, name).setVisible(false);
}

void peindre(Control& racine) {
    auto& barre = trouver<RoundRect>(racine, "RoundRect1");
    barre.setFill(Brush::verticalGradient(0xFF2A5C7B, 0xFF5D9FE5));
    barre.setOpacity(0.8f);
    // The lives bar only shows something: the pointer passes it by, and the circles need the same
    // setting below.
    barre.hitTest = false;
    // kArbre holds five circles: a kViesMax above 5 would throw here, and a smaller one would
    // leave the last circles unpainted.
    for (std::size_t i = 0; i < kViesMax; ++i) {
        auto& vie = trouver<Circle>(racine, nomCercleVie(i).c_str());
        vie.setFill(Brush::radial(0xFF6F2727, 0xFFFE4D4D));
        vie.setStroke({kBlack, 0});
        vie.hitTest = false;
    }
    trouver<Rectangle>(racine, "panneauMessage")
        .setFill(Brush::verticalGradient(0xFFA7530F, 0xFFF1B57D));
    for (const char* name : {"recMenu", "recSelectionNiveau", "recStatistiques"}) {
        habillerPanneau(trouver<Rectangle>(racine, name), kPanneauMenu);
    }
    auto& liste = trouver<ListBox>(racine, "lstStatistiques");
    liste.setOpacity(0.8f);
    liste.setShowsFocus(false);
}

void ecrire(Control& racine) {
    for (const Texte& t : kTextes) {
        auto& label = trouver<Label>(racine, t.label);
        label.setText(t.text);
        // What a row leaves to the style is not set at all, so the label keeps the style's value;
        // the alignment has no such escape and is set on every label listed.
        if (t.size > 0) label.setFontSize(t.size);
        if (t.ownWeight) label.setFontWeight(t.weight);
        if (t.ownSlant) label.setFontSlant(t.slant);
        if (t.color != 0) label.setColor(t.color);
        label.setHorizontalAlign(t.align);
    }
    for (const Legende& l : kLegendes) trouver<Button>(racine, l.button).setText(l.text);
    // Levels count from 1, in the button's name, its tag and its caption alike: level 3 is
    // btnNiveau3, tag 3, "Niveau 3". kArbre has ten such buttons, so an eleventh level needs a row
    // there first, or trouver throws.
    for (int niveau = 1; niveau <= kNombreNiveaux; ++niveau) {
        auto& bouton = trouver<Button>(racine, ("btnNiveau" + std::to_string(niveau)).c_str());
        bouton.tag = niveau;
        bouton.setText("Niveau " + std::to_string(niveau));
    }
}

}  // namespace

// `numero` counts from 0, the names from 1. The names do not run left to right: by their stored x,
// 0 gives Circle1 at the far left, but 1 gives Circle2, third along at x 60, and 2 gives Circle3,
// second at x 30.
std::string nomCercleVie(std::size_t numero) {
    return "Circle" + std::to_string(numero + 1);
}

// placer must come first, since the later steps find their controls by name. Meant to run once for
// a root: a second call would add every control again under the same names.
void construire(Control& affichage3D, ActionList& actions) {
    placer(affichage3D);
    peindre(affichage3D);
    ecrire(affichage3D);
    for (const Liaison& l : kActions)
        trouver<Button>(affichage3D, l.button).setAction(&actions.add(l.action, l.text));
}

}  // namespace surcouches
