/*
 * Runs the game from text commands. executerScript reads the lines, executer splits each into
 * words and finds its handler in the table, and the handler acts on the form or writes an answer.
 * A handler reports a mistake by throwing; executer turns that into a JSON error and the script
 * goes on. Here time moves only through tick, which tick and wait share, so the game stands still
 * between commands. The size in window units is kept apart from the scale so that either can
 * change alone.
 */
#include "tools/tubrix-sim/simulator.h"

#include <cmath>
#include <istream>
#include <ostream>

#include "engine/view/timer_event.h"
#include "harness/json_writer.h"
#include "tools/tubrix-sim/arguments.h"
#include "tools/tubrix-sim/offscreen.h"

using namespace sim;

namespace {
// Far more than any replay needs, and small enough that a mistyped number cannot hang a run.
constexpr long kMaxTicks = 10'000'000;
}  // namespace

// A new command needs a method with the common signature and an entry here. The names are searched
// in order and matched whole.
const Simulateur::EntreeCommande Simulateur::kCommandes[] = {
    {"tick", &Simulateur::cmdTick},         {"wait", &Simulateur::cmdWait},
    {"resize", &Simulateur::cmdResize},     {"click", &Simulateur::cmdClick},
    {"press", &Simulateur::cmdPress},       {"move", &Simulateur::cmdMove},
    {"release", &Simulateur::cmdRelease},   {"wheel", &Simulateur::cmdWheel},
    {"key", &Simulateur::cmdKey},           {"focus", &Simulateur::cmdFocus},
    {"pad", &Simulateur::cmdPad},           {"scale", &Simulateur::cmdScale},
    {"state", &Simulateur::cmdState},       {"layout", &Simulateur::cmdLayout},
    {"level", &Simulateur::cmdLevel},       {"screenshot", &Simulateur::cmdScreenshot},
    {"autoplay", &Simulateur::cmdAutoplay}, {"sound-dump", &Simulateur::cmdSoundDump},
    {"replay", &Simulateur::cmdReplay},
};

namespace {
// An empty documents path is left unset rather than passed on, so the form falls back to its own
// folder. The journal is hooked into the options here, before the form is built from them.
OptionsFormulaire optionsFormulaire(const OptionsSimulateur& s, Journal& journal,
                                    const engine::Clock& horloge) {
    OptionsFormulaire o;
    if (!s.documents.empty()) o.documents = s.documents;
    o.reglages = s.reglages;
    // File times come from the system clock, while the game itself runs on the manual one.
    o.heureFichiers = std::filesystem::file_time_type::clock::now;
    journal.ecouter(o, horloge);
    return o;
}
}  // namespace

// The form's options are built from options_, journal_ and clock_, so these have to stay declared
// before form_ in the class: members are initialised in that order.
Simulateur::Simulateur(ImagesFormulaire images, OptionsSimulateur options)
    : options_(std::move(options)),
      form_(std::make_unique<TfPrincipale>(std::move(images),
                                           optionsFormulaire(options_, journal_, clock_))) {
    // The view gets its size before the form is shown.
    dimensionner(options_.largeur, options_.hauteur, 1.0f);
    form_->FormShow();
}

// Left to themselves, members are destroyed in reverse order of declaration, which would take
// offscreen_ first. Defined in this file because destroying Offscreen needs its full type.
Simulateur::~Simulateur() {
    // The form's GL resources belong to the offscreen context: the form goes first.
    form_.reset();
    offscreen_.reset();
}

// The active bot acts after each event, so it sees the state that event left and its input counts
// from the next one.
void Simulateur::tick(int events) {
    for (int i = 0; i < events; ++i) {
        engine::runNextTimerEvent(clock_, form_->minuterie(), form_->vue);
        if (autoplay_ == Autoplay::Souris) pilote_.piloter(*form_);
        if (autoplay_ == Autoplay::Clavier) piloteClavier_.piloter(*form_);
    }
}

void Simulateur::cmdAutoplay(const Mots& m, std::ostream&) {
    arguments(m, 1, "autoplay on|off|keys");
    // Checked before anything changes, so a mistyped word leaves the current bot steering.
    if (m[1] != "on" && m[1] != "off" && m[1] != "keys")
        throw ErreurLigne("usage: autoplay on|off|keys");
    // Both bots let go, whichever was active, so a switch leaves no input held by the old one.
    // This also happens when the same mode is chosen again.
    pilote_.lacher(*form_);
    piloteClavier_.lacher(*form_);
    autoplay_ = m[1] == "on"     ? Autoplay::Souris
                : m[1] == "keys" ? Autoplay::Clavier
                                 : Autoplay::Non;
}

void Simulateur::cmdTick(const Mots& m, std::ostream&) {
    arguments(m, 1, "tick N");
    tick(static_cast<int>(entier(m[1], 0, kMaxTicks, "tick N")));
}

void Simulateur::cmdWait(const Mots& m, std::ostream&) {
    arguments(m, 1, "wait S");
    const double s = reel(m[1], 0, kMaxTicks / 100.0, "wait S");
    // Rounded to the nearest whole event: with an interval of 10 ms, 0.256 s would give 26 events.
    tick(static_cast<int>(std::lround(s * 1000.0 / engine::AnimationTimer::kIntervalMs)));
}

void Simulateur::dimensionner(int largeur, int hauteur, float echelle) {
    largeur_ = largeur;
    hauteur_ = hauteur;
    form_->vue.setSize(static_cast<int>(std::lround(static_cast<float>(largeur) * echelle)),
                       static_cast<int>(std::lround(static_cast<float>(hauteur) * echelle)),
                       echelle);
}

void Simulateur::cmdResize(const Mots& m, std::ostream&) {
    arguments(m, 2, "resize W H");
    // Keeps the scale in force, as cmdScale keeps the size.
    dimensionner(static_cast<int>(entier(m[1], 1, 16384, "resize W")),
                 static_cast<int>(entier(m[2], 1, 16384, "resize H")), form_->vue.scale());
}

void Simulateur::cmdScale(const Mots& m, std::ostream&) {
    arguments(m, 1, "scale F");
    dimensionner(largeur_, hauteur_, static_cast<float>(reel(m[1], 0.5, 4, "scale F")));
}

std::string Simulateur::etat() {
    return etatJeu(*form_, clock_.now(), journal_);
}

void Simulateur::cmdState(const Mots& m, std::ostream& out) {
    arguments(m, 0, "state");
    out << etat() << '\n';
}

bool Simulateur::executer(const std::string& ligne, int numero, std::ostream& out) {
    const Mots m = mots(ligne);
    // Blank lines and comments succeed without an answer.
    if (m.empty() || m[0][0] == '#') return true;
    try {
        // Set before the handler runs, because those that take a file name read it from here.
        ligneCourante_ = ligne;
        for (const EntreeCommande& commande : kCommandes) {
            if (m[0] != commande.nom) continue;
            (this->*commande.executer)(m, out);
            return true;
        }
        throw ErreurLigne("unknown command \"" + m[0] + "\"");
    } catch (const std::exception& error) {
        // What a handler did before it threw is not undone.
        JsonWriter j;
        j.beginObject().key("error").value(std::string(error.what()));
        j.key("line").value(numero).endObject();
        out << j.str() << '\n';
        return false;
    }
}

int Simulateur::executerScript(std::istream& script, std::ostream& out) {
    int status = 0;
    int numero = 0;
    for (std::string ligne; std::getline(script, ligne);) {
        // Blank and comment lines count too, so the number in an error matches the script as an
        // editor shows it.
        ++numero;
        // getline leaves the carriage return of a CRLF line, which would otherwise stick to the
        // last word.
        if (!ligne.empty() && ligne.back() == '\r') ligne.pop_back();
        if (!executer(ligne, numero, out)) status = 1;
        // Flushed after each line, so a program that feeds commands through a pipe can read each
        // answer before sending the next.
        out.flush();
    }
    return status;
}
