#include "tools/tubrix-sim/simulator.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <istream>
#include <ostream>
#include <sstream>
#include <stdexcept>

#include "engine/gfx/gl_renderer.h"
#include "engine/platform/window.h"
#include "tools/tubrix-sim/json_writer.h"

namespace {

// Far more than any replay needs, and small enough that a mistyped number cannot hang a run.
constexpr long kMaxTicks = 10'000'000;

class ErreurLigne : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

std::vector<std::string> mots(const std::string& ligne) {
    std::istringstream in(ligne);
    std::vector<std::string> out;
    for (std::string mot; in >> mot;) out.push_back(mot);
    return out;
}

long entier(const std::string& texte, long min, long max, const char* quoi) {
    long value = 0;
    const auto [end, error] = std::from_chars(texte.data(), texte.data() + texte.size(), value);
    if (error != std::errc() || end != texte.data() + texte.size() || value < min || value > max)
        throw ErreurLigne(std::string(quoi) + " must be a whole number from " +
                          std::to_string(min) + " to " + std::to_string(max) + ", not \"" + texte +
                          "\"");
    return value;
}

std::string court(double value) {
    char text[32];
    std::snprintf(text, sizeof text, "%g", value);
    return text;
}

double reel(const std::string& texte, double min, double max, const char* quoi) {
    double value = 0;
    const auto [end, error] = std::from_chars(texte.data(), texte.data() + texte.size(), value);
    if (error != std::errc() || end != texte.data() + texte.size() ||
        !(value >= min && value <= max))
        throw ErreurLigne(std::string(quoi) + " must be a number from " + court(min) + " to " +
                          court(max) + ", not \"" + texte + "\"");
    return value;
}

void arguments(const std::vector<std::string>& m, std::size_t count, const char* usage) {
    if (m.size() != count + 1) throw ErreurLigne(std::string("usage: ") + usage);
}

std::string hex(std::uint32_t argb) {
    char text[9];
    std::snprintf(text, sizeof text, "%08X", argb);
    return text;
}

void vec(JsonWriter& j, engine::Vec3 v) {
    j.vec3(v.x, v.y, v.z);
}

// Commands the driver will answer once the game has what they act on.
const char* const kPlusTard[] = {"click",    "press", "move",  "release",
                                 "autoplay", "level", "layout"};

}  // namespace

struct Simulateur::Offscreen {
    engine::Window window;
    engine::GlRenderer renderer;
    Offscreen(int w, int h) : window(makeOptions(w, h)), renderer(4) {}
    static engine::WindowOptions makeOptions(int w, int h) {
        engine::WindowOptions o;
        o.width = w;
        o.height = h;
        o.offscreen = true;
        return o;
    }
};

Simulateur::Simulateur(ImagesFormulaire images, OptionsSimulateur options)
    : options_(std::move(options)), form_(std::make_unique<TfPrincipale>(std::move(images))) {
    form_->affichage3D.setSize(options_.largeur, options_.hauteur);
}

Simulateur::~Simulateur() {
    // The form's GL resources belong to the offscreen context: the form goes first.
    form_.reset();
    offscreen_.reset();
}

void Simulateur::tick(int events) {
    for (int i = 0; i < events; ++i) {
        clock_.advanceMilliseconds(engine::AnimationTimer::kIntervalMs);
        form_->minuterie().step(clock_.now());
        form_->affichage3D.paint(nullRenderer_);
    }
}

bool Simulateur::executer(const std::string& ligne, int numero, std::ostream& out) {
    const std::vector<std::string> m = mots(ligne);
    if (m.empty() || m[0][0] == '#') return true;
    try {
        const std::string& c = m[0];
        if (c == "tick") {
            arguments(m, 1, "tick N");
            tick(static_cast<int>(entier(m[1], 0, kMaxTicks, "tick N")));
        } else if (c == "wait") {
            arguments(m, 1, "wait S");
            const double s = reel(m[1], 0, kMaxTicks / 100.0, "wait S");
            tick(static_cast<int>(std::lround(s * 1000.0 / engine::AnimationTimer::kIntervalMs)));
        } else if (c == "resize") {
            arguments(m, 2, "resize W H");
            form_->affichage3D.setSize(static_cast<int>(entier(m[1], 1, 16384, "resize W")),
                                       static_cast<int>(entier(m[2], 1, 16384, "resize H")));
        } else if (c == "state") {
            arguments(m, 0, "state");
            out << etat() << '\n';
        } else if (c == "screenshot") {
            if (m.size() < 2) throw ErreurLigne("usage: screenshot FILE");
            capture(ligne.substr(ligne.find(m[1])));
        } else {
            for (const char* plusTard : kPlusTard)
                if (c == plusTard)
                    throw ErreurLigne("\"" + c + "\" is not available in this version of the game");
            throw ErreurLigne("unknown command \"" + c + "\"");
        }
        return true;
    } catch (const std::exception& error) {
        JsonWriter j;
        j.beginObject()
            .key("error")
            .value(std::string(error.what()))
            .key("line")
            .value(numero)
            .endObject();
        out << j.str() << '\n';
        return false;
    }
}

int Simulateur::executerScript(std::istream& script, std::ostream& out) {
    int status = 0;
    int numero = 0;
    for (std::string ligne; std::getline(script, ligne);) {
        ++numero;
        if (!ligne.empty() && ligne.back() == '\r') ligne.pop_back();
        if (!executer(ligne, numero, out)) status = 1;
        out.flush();
    }
    return status;
}

void Simulateur::capture(const std::filesystem::path& file) {
    const int w = form_->affichage3D.width(), h = form_->affichage3D.height();
    try {
        if (!offscreen_) offscreen_ = std::make_unique<Offscreen>(w, h);
        offscreen_->window.setClientSize(w, h);
    } catch (const std::exception& error) {
        offscreen_.reset();
        throw ErreurLigne(std::string("screenshots need offscreen OpenGL: ") + error.what());
    }
    // The frame is painted again through OpenGL; the render callbacks run as on any paint.
    form_->affichage3D.paint(offscreen_->renderer);
    engine::savePicture(offscreen_->renderer.readPixels(), file);
}

std::string Simulateur::etat() {
    TfPrincipale& f = *form_;
    JsonWriter j;
    j.beginObject().key("state").beginObject();
    j.key("t").value(clock_.now());
    j.key("tick").value(f.aniPrincipale->running());
    j.key("transition").beginObject();
    j.key("running").value(f.aniTransition->running());
    j.key("enabled").value(f.DissolveTransitionEffect1->enabled);
    j.key("progress").value(f.DissolveTransitionEffect1->progress());
    j.endObject();
    j.key("balle"), vec(j, f.Balle->position());
    j.key("directionBalle"), vec(j, f.directionBalle);
    j.key("ombre"), vec(j, f.ombre->position());
    j.key("joueur"), vec(j, f.dmyJoueur->position());
    j.key("raquette").beginObject();
    j.key("position"), vec(j, f.raquetteJoueur->position());
    j.key("size"), vec(j, f.raquetteJoueur->size());
    j.key("color").value(hex(f.raquetteJoueur->color()));
    j.endObject();
    j.key("ancreRaquette"), vec(j, f.ancreRaquette);
    j.key("intro").beginObject();
    j.key("scale"), vec(j, f.lIntro->scale());
    j.key("rotation"), vec(j, f.lIntro->rotationAngle());
    j.endObject();
    j.key("usingDesignCamera").value(f.affichage3D.usingDesignCamera());
    j.key("visible").beginArray();
    const std::pair<const char*, const engine::Node*> montres[] = {
        {"dmyScene", f.dmyScene},
        {"dmyIntro", f.dmyIntro},
        {"raquetteJoueur", f.raquetteJoueur},
        {"lumiereIntro", f.lumiereIntro},
        {"lumiereNiveau", f.lumiereNiveau}};
    for (const auto& [nom, node] : montres)
        if (node->visible()) j.value(nom);
    j.endArray();
    j.endObject().endObject();
    return j.str();
}
