#include "overlay_fixture.h"

#include <stdexcept>

#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/layout.h"
#include "engine/ui/list_box.h"
#include "engine/ui/shapes.h"

namespace tubrix_test {

using namespace engine::ui;
using engine::FontSlant;
using engine::FontWeight;

namespace {

enum class Kind { Lay, Rect, Round, Circ, Lbl, Btn, List };
using enum Kind;
using enum Align;

struct Row {
    const char* name;
    Kind kind;
    const char* parent;
    Align align;
    Margins margins;
    float width, height;
    // Stored positions: for aligned controls they only decide the stacking order. The circles
    // are stored left to right as Circle1, Circle3, Circle2, Circle4, Circle5.
    float x, y;
    int tabOrder;
};

const char* const kHiddenAtLoad[] = {"layMessage", "layMenu", "recSelectionNiveau",
                                     "recStatistiques", "layRebond"};

// Margins: left, top, right, bottom.
constexpr Margins kNone{};
constexpr Margins kOne{1, 1, 1, 1};
constexpr Margins kLife{1, 4, 1, 4};
constexpr Margins kPanel{120, 80, 120, 80};
constexpr Margins kStrip{20, 2, 20, 5};
constexpr Margins kPlay{20, 20, 20, 2};
constexpr Margins kMenu{20, 2, 20, 2};
constexpr Margins kQuit{20, 3, 20, 20};
constexpr Margins kCorner{0, 0, 5, 5};
constexpr Margins kLevel{10, 20, 10, 20};
constexpr Margins kWide{40, 0, 40, 10};
constexpr Margins kList{200, 50, 200, 50};
constexpr Margins kHint{3, 3, 3, 3};
constexpr Margins kCount{0, 0, 3, 0};

// The overlay tree in child order.
// clang-format off
const Row kTree[] = {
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

Control& addControl(Control& parent, Kind kind, std::string name) {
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
    throw std::logic_error("unknown kind");
}

constexpr std::uint32_t kPanelStroke = 0xFF1C07A3;
const Brush kPanelFill = Brush::verticalGradient(0xFF5D97F7, 0xFF57CDEC);

}  // namespace

OverlayTree::OverlayTree() {
    ui.setSize(640, 360);
    build();
    bindActions();
}

Control& OverlayTree::operator[](std::string_view name) {
    Control* control = ui.root().findByName(name);
    if (!control) throw std::out_of_range("no control named " + std::string(name));
    return *control;
}

void OverlayTree::build() {
    for (const Row& row : kTree) {
        Control& control = addControl((*this)[row.parent], row.kind, row.name);
        control.setAlign(row.align);
        control.setMargins(row.margins);
        control.setBounds({row.x, row.y, row.width, row.height});
        control.tabOrder = row.tabOrder;
        if (row.kind == Rect || row.kind == Btn)
            control.onClick = [this](Control& sender) { clicks.push_back(sender.name()); };
    }
    for (const char* name : kHiddenAtLoad) (*this)[name].setVisible(false);
    auto& bar = get<RoundRect>("RoundRect1");
    bar.setFill(Brush::verticalGradient(0xFF2A5C7B, 0xFF5D9FE5));
    bar.setOpacity(0.8f);
    bar.hitTest = false;
    for (const char* name : {"Circle1", "Circle2", "Circle3", "Circle4", "Circle5"}) {
        auto& life = get<Circle>(name);
        life.setFill(Brush::radial(0xFF6F2727, 0xFFFE4D4D));
        life.setStroke({kBlack, 0});
        life.hitTest = false;
    }
    get<Rectangle>("panneauMessage").setFill(Brush::verticalGradient(0xFFA7530F, 0xFFF1B57D));
    for (const char* name : {"recMenu", "recSelectionNiveau", "recStatistiques"}) {
        auto& panel = get<Rectangle>(name);
        panel.setFill(kPanelFill);
        panel.setStroke({kPanelStroke, 3});
        panel.setOpacity(0.8f);
    }
    (*this)["lstStatistiques"].setOpacity(0.8f);
    get<ListBox>("lstStatistiques").setShowsFocus(false);
    setTexts();
    for (int level = 1; level <= 10; ++level) {
        auto& button = get<Button>("btnNiveau" + std::to_string(level));
        button.tag = level;
        button.setText("Niveau " + std::to_string(level));
    }
}

void OverlayTree::setTexts() {
    auto& levelName = get<Label>("lNomNiveau");
    levelName.setText("lNomNiveau");
    levelName.setFontSize(18);
    levelName.setFontWeight(FontWeight::Semibold);
    levelName.setFontSlant(FontSlant::Italic);
    levelName.setColor(0xFFF0E68C);
    auto& message = get<Label>("lMessage");
    message.setText("lMessage");
    message.setFontSize(28);
    message.setFontWeight(FontWeight::Bold);
    message.setFontSlant(FontSlant::Regular);
    message.setHorizontalAlign(TextAlign::Centre);
    auto& address = get<Label>("Label1");
    address.setText("tubrix.example");
    address.setFontWeight(FontWeight::Semibold);
    address.setFontSlant(FontSlant::Italic);
    address.setColor(0xFFFFF8DC);
    address.setHorizontalAlign(TextAlign::Right);
    auto& hint = get<Label>("lblIntroMessage");
    hint.setText("Appuyez sur l'écran");
    hint.setColor(kWhite);
    auto& bounces = get<Label>("lRebond");
    bounces.setFontSize(16);
    bounces.setFontWeight(FontWeight::Bold);
    bounces.setFontSlant(FontSlant::Regular);
    bounces.setColor(0xFFDC143C);
    bounces.setHorizontalAlign(TextAlign::Right);
    const std::pair<const char*, const char*> captions[] = {{"btnSuivant", "Suivant"},
                                                            {"btnReessayer", "Réessayer"},
                                                            {"btnRetour", "Retour"},
                                                            {"btnOK", "Ok"}};
    for (const auto& [button, caption] : captions) get<Button>(button).setText(caption);
}

void OverlayTree::bindActions() {
    struct Binding {
        const char* button;
        const char* action;
        const char* text;
    };
    const Binding bindings[] = {
        {"Button1", "actJouer", "Jouer"},
        {"Button5", "actSelectionnerNiveau", "Sélectionner un niveau"},
        {"Button3", "actStatistiques", "Statistiques"},
        {"Button2", "actQuitter", "Quitter"},
    };
    for (const Binding& binding : bindings) {
        Action& action = actions.add(binding.action, binding.text);
        action.onExecute = [this](Action& sender) { clicks.push_back(sender.name()); };
        get<Button>(binding.button).setAction(&action);
    }
}

void OverlayTree::showOnly(std::initializer_list<std::string_view> overlays) {
    for (const char* overlay :
         {"layInfos", "layMessage", "layMenu", "layIntroMessage", "layRebond"}) {
        bool shown = false;
        for (std::string_view wanted : overlays) shown = shown || wanted == overlay;
        (*this)[overlay].setVisible(shown);
    }
}

void OverlayTree::showIntro() {
    showOnly({"layIntroMessage"});
}

void OverlayTree::showPlay() {
    showOnly({"layRebond", "layInfos"});
}

void OverlayTree::showMessage() {
    showOnly({"layRebond", "layInfos", "layMessage"});
}

void OverlayTree::showMenu() {
    showOnly({"layMenu"});
    Control& viewport = ui.root();
    Control& panel = (*this)["recMenu"];
    panel.setPosition(
        {(viewport.width() - panel.width()) / 2, (viewport.height() - panel.height()) / 2});
}

void OverlayTree::openLevelSelection() {
    showMenu();
    Control& panel = (*this)["recSelectionNiveau"];
    panel.setVisible(true);
    const double rows = (static_cast<double>(panel.height()) - (*this)["layRetour"].height()) / 2;
    (*this)["layBoutonsHaut"].setHeight(static_cast<float>(rows));
}

void OverlayTree::openResults() {
    showMenu();
    (*this)["recStatistiques"].setVisible(true);
}

void OverlayTree::showLives(int lives) {
    for (int circle = 1; circle <= 5; ++circle)
        (*this)["Circle" + std::to_string(circle)].setVisible(circle > 5 - lives);
}

}  // namespace tubrix_test
