// The pointer as a player moves it: every command goes through the window's own routing, the
// overlays first and the 3D scene beneath.

#include "app/input_dispatch.h"
#include "tools/tubrix-sim/arguments.h"
#include "tools/tubrix-sim/simulator.h"

using namespace sim;

namespace {

// `index` is where the optional button word would stand. A command that stops before it means the
// left button, so "press 10 20" and "press 10 20 left" are the same.
engine::MouseButton bouton(const std::vector<std::string>& m, std::size_t index) {
    if (m.size() <= index || m[index] == "left") return engine::MouseButton::Left;
    if (m[index] == "right") return engine::MouseButton::Right;
    throw ErreurLigne("the button must be left or right, not \"" + m[index] + "\"");
}

// The buttons held during a move, as the shift state reports them.
engine::ShiftState tenus(const std::vector<std::string>& m) {
    // Starts with no button held, which is what "none" keeps. Leaving the word out means left, so
    // a plain move is a drag; a script that wants to hover has to write "none".
    engine::ShiftState state;
    const std::string held = m.size() > 3 ? m[3] : "left";
    if (held == "left")
        state.left = true;
    else if (held == "right")
        state.right = true;
    else if (held != "none")
        throw ErreurLigne("the button held must be left, right or none, not \"" + held + "\"");
    return state;
}

// The limits are wide and take negative values, so a script can place the pointer outside the
// window, as a drag past its edge does. `quoi` names the argument for the error message.
float coordonnee(const std::string& texte, const char* quoi) {
    return static_cast<float>(reel(texte, -1e6, 1e6, quoi));
}

}  // namespace

// A script's window units in the drawable's pixels, as the window reports the pointer.
engine::Vec2 Simulateur::pixels(float x, float y) const {
    // At scale 2, the script's point (100, 50) becomes (200, 100). Each pointer command converts
    // exactly once, so scripts keep the same coordinates when the scale changes.
    return {x * form_->vue.scale(), y * form_->vue.scale()};
}

void Simulateur::cmdClick(const Mots& m, std::ostream&) {
    arguments(m, 1, 2, "click NAME | click X Y");
    // One word after the command is a control's name; two are a position.
    if (m.size() == 2) return cliquerNom(m[1]);
    const engine::Vec2 p = pixels(coordonnee(m[1], "click X"), coordonnee(m[2], "click Y"));
    engine::ShiftState held;
    // The pressed button counts as held during its own press, and the release below passes an
    // empty state because it is up by then.
    held.left = true;
    form_->vue.pointerDown(p.x, p.y, engine::MouseButton::Left, held);
    form_->vue.pointerUp(p.x, p.y, engine::MouseButton::Left, {});
}

// Clicks by name in three ways. The 3D view and the intro label have their handlers called
// directly, with no pointer position involved; any other name is looked up among the overlays and
// clicked at its centre through the pointer routing. A missing handler is not an error: the click
// then does nothing.
void Simulateur::cliquerNom(const std::string& nom) {
    TfPrincipale& f = *form_;
    if (nom == "affichage3D") {
        if (f.affichage3D.onClick) f.affichage3D.onClick();
        return;
    }
    if (nom == "lIntro") {
        // Both the label and dmyIntro have to be visible, since the handler is called directly and
        // nothing else here would stop a click on a hidden label.
        if (!f.lIntro->visible() || !f.dmyIntro->visible()) throw ErreurLigne("lIntro is hidden");
        if (f.lIntro->onClick) f.lIntro->onClick(*f.lIntro);
        return;
    }
    engine::ui::Control* control = f.surcouches.root().findByName(nom);
    if (!control) throw ErreurLigne("no control named \"" + nom + "\"");
    // Checks the parents too: a control can be visible itself and still be hidden by the one that
    // contains it.
    if (!control->visibleInTree()) throw ErreurLigne("\"" + nom + "\" is hidden");
    const engine::Vec2 c = control->absoluteRect().centre();
    // The rectangle is in window units while the view takes drawable pixels. At scale 2 a centre
    // of (50, 20) is pressed at (100, 40). The control that receives the click is the one the
    // routing finds at that point.
    const engine::Vec2 centre = pixels(c.x, c.y);
    engine::ShiftState held;
    held.left = true;
    f.vue.pointerDown(centre.x, centre.y, engine::MouseButton::Left, held);
    f.vue.pointerUp(centre.x, centre.y, engine::MouseButton::Left, {});
}

// Sends only the press, so the script has to write its own release. Moves in between make a drag.
void Simulateur::cmdPress(const Mots& m, std::ostream&) {
    arguments(m, 2, 3, "press X Y [left|right]");
    engine::ShiftState held;
    const engine::MouseButton b = bouton(m, 3);
    (b == engine::MouseButton::Left ? held.left : held.right) = true;
    const engine::Vec2 p = pixels(coordonnee(m[1], "press X"), coordonnee(m[2], "press Y"));
    form_->vue.pointerDown(p.x, p.y, b, held);
}

// The buttons held come from this line alone, not from earlier presses. After "press 10 10 right",
// a drag needs "move 30 10 right", because the default would report the left button.
void Simulateur::cmdMove(const Mots& m, std::ostream&) {
    arguments(m, 2, 3, "move X Y [left|right|none]");
    const engine::Vec2 p = pixels(coordonnee(m[1], "move X"), coordonnee(m[2], "move Y"));
    form_->vue.pointerMove(p.x, p.y, tenus(m));
}

// The shift state is empty whatever else was pressed before, so the release is reported as leaving
// no button down.
void Simulateur::cmdRelease(const Mots& m, std::ostream&) {
    arguments(m, 2, 3, "release X Y [left|right]");
    const engine::Vec2 p = pixels(coordonnee(m[1], "release X"), coordonnee(m[2], "release Y"));
    form_->vue.pointerUp(p.x, p.y, bouton(m, 3), {});
}

// NOTCHES is a whole number and its sign gives the direction. The position matters too, because
// the view gets it along with the turn.
void Simulateur::cmdWheel(const Mots& m, std::ostream&) {
    arguments(m, 3, "wheel X Y NOTCHES");
    const engine::Vec2 p = pixels(coordonnee(m[1], "wheel X"), coordonnee(m[2], "wheel Y"));
    form_->vue.wheel(p.x, p.y, static_cast<int>(entier(m[3], -1000, 1000, "wheel NOTCHES")));
}

namespace {

// The keys by SDL's names, as a script writes them.
// clang-format off
constexpr std::pair<std::string_view, engine::ui::Key> kTouches[] = {
    {"Return", engine::ui::Key::Enter},   {"Space", engine::ui::Key::Space},
    {"Escape", engine::ui::Key::Escape},  {"Tab", engine::ui::Key::Tab},
    {"Up", engine::ui::Key::Up},          {"Down", engine::ui::Key::Down},
    {"Left", engine::ui::Key::Left},      {"Right", engine::ui::Key::Right},
    {"PageUp", engine::ui::Key::PageUp},  {"PageDown", engine::ui::Key::PageDown},
    {"Home", engine::ui::Key::Home},      {"End", engine::ui::Key::End},
    {"W", engine::ui::Key::W},            {"A", engine::ui::Key::A},
    {"S", engine::ui::Key::S},            {"D", engine::ui::Key::D},
    {"P", engine::ui::Key::P},            {"M", engine::ui::Key::M},
    {"O", engine::ui::Key::O},            {"F1", engine::ui::Key::F1},
};
// clang-format on

engine::ui::Key touche(const std::string& nom) {
    // Refused before the table is searched, so the script learns why F11 has no effect here
    // instead of being told that the key is unknown.
    if (nom == "F11") throw ErreurLigne("F11 makes the real window fullscreen; here there is none");
    // Names must match exactly, case included: "Return" is found, "return" is not.
    for (const auto& [n, k] : kTouches)
        if (n == nom) return k;
    throw ErreurLigne("unknown key \"" + nom + "\"");
}

}  // namespace

// The key is looked up first, so an unknown name is reported even when the last word is wrong as
// well. A key pressed here gets no release until the script writes "up".
void Simulateur::cmdKey(const Mots& m, std::ostream&) {
    arguments(m, 2, "key NAME down|up");
    const engine::ui::Key k = touche(m[1]);
    if (m[2] == "down")
        form_->vue.keyDown(k, false);
    else if (m[2] == "up")
        form_->vue.keyUp(k);
    else
        throw ErreurLigne("usage: key NAME down|up");
}

// Passes on only the loss or return of attention; the clock does not move, so timed effects show
// with the next tick or wait.
void Simulateur::cmdFocus(const Mots& m, std::ostream&) {
    arguments(m, 1, "focus lost|gained");
    if (m[1] == "lost")
        form_->vue.attentionLost();
    else if (m[1] == "gained")
        form_->vue.attentionGained();
    else
        throw ErreurLigne("usage: focus lost|gained");
}

void Simulateur::cmdPad(const Mots& m, std::ostream&) {
    using Button = engine::InputEvent::PadButton;
    // clang-format off
    static constexpr std::pair<std::string_view, Button> kBoutons[] = {
        {"a", Button::A},         {"b", Button::B},           {"start", Button::Start},
        {"dpup", Button::Up},     {"dpdown", Button::Down},   {"dpleft", Button::Left},
        {"dpright", Button::Right},
    };
    // clang-format on
    arguments(m, 3, "pad axis leftx|lefty VALUE | pad button NAME down|up");
    // Both forms have three arguments, so the first one decides how the other two are read.
    if (m[1] == "axis") {
        if (m[2] != "leftx" && m[2] != "lefty")
            throw ErreurLigne("usage: pad axis leftx|lefty VALUE");
        // The flag is true for leftx and false for lefty. Each command sets one axis, so a
        // diagonal takes two lines.
        form_->vue.stick(m[2] == "leftx", static_cast<float>(reel(m[3], -1, 1, "pad axis VALUE")));
        return;
    }
    // Checking the last word here lets the branch below take anything but "down" as "up".
    if (m[1] != "button" || (m[3] != "down" && m[3] != "up"))
        throw ErreurLigne("usage: pad button NAME down|up");
    for (const auto& [nom, bouton] : kBoutons) {
        if (nom != m[2]) continue;
        // Pad buttons reach the view as keys, by the same calls as the key command, so a button
        // and its key cannot be told apart from there on.
        const engine::ui::Key k = keyOfPad(bouton);
        if (m[3] == "down")
            form_->vue.keyDown(k, false);
        else
            form_->vue.keyUp(k);
        return;
    }
    // Reached only when no name in the table matched, since a match returns from inside the loop.
    throw ErreurLigne("unknown pad button \"" + m[2] + "\"");
}
