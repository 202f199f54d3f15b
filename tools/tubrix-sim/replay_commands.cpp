// Replays in the driver: the last level recorded saved to a file, a file played again from its
// level's start, and a file checked by playing it whole.

#include <ostream>

#include "engine/view/timer_event.h"
#include "form/file_reasons.h"
#include "harness/json_writer.h"
#include "tools/tubrix-sim/arguments.h"
#include "tools/tubrix-sim/simulator.h"

using namespace sim;

namespace {

// Timer events a replay is played past the end its file claims before it is called a
// mismatch: a level that does not end there is not the one recorded.
constexpr std::uint32_t kMargeVerification = 1000;

// Anything but Gagne is written as a loss.
const char* nomIssue(rejeu::Issue issue) {
    return issue == rejeu::Issue::Gagne ? "gagne" : "perdu";
}

// Adds its keys to the object the caller has open and does not close it, which lets verifier write
// the played ending and the claimed one at different depths with the same names.
void ecrireFin(JsonWriter& j, const rejeu::Fin& fin) {
    j.key("outcome").value(nomIssue(fin.issue));
    j.key("nbRebond").value(static_cast<int>(fin.nbRebond));
    j.key("nbViePerdue").value(static_cast<int>(fin.nbViePerdue));
    j.key("timerEvents").value(static_cast<std::int64_t>(fin.evenementsMinuterie));
    j.key("trace").value(rejeu::empreinteEnTexte(fin.trace));
}

// Every field has to agree. Two endings with the same outcome and counts but different traces are
// still a mismatch.
bool memeFin(const rejeu::Fin& a, const rejeu::Fin& b) {
    return a.issue == b.issue && a.nbRebond == b.nbRebond && a.nbViePerdue == b.nbViePerdue &&
           a.evenementsMinuterie == b.evenementsMinuterie && a.trace == b.trace;
}

}  // namespace

void Simulateur::cmdReplay(const Mots& m, std::ostream&) {
    arguments(m, 2, "replay save|load FILE");
    // The first call drops "replay" and the second drops "save" or "load", so "replay save a.rep"
    // leaves "a.rep". It works on the raw line rather than on the split words.
    const std::string fichier = resteApresCommande(resteApresCommande(ligneCourante_));
    if (m[1] == "save") {
        const auto& dernier = form_->dernierRejeu();
        if (!dernier) throw ErreurLigne("no level has been recorded to its end yet");
        try {
            rejeu::ecrireFichier(fichier, *dernier);
        } catch (const engine::FileError& e) {
            throw ErreurLigne("the replay could not be written: " + raisonDe(e));
        }
    } else if (m[1] == "load") {
        // Reading reports failure through `erreur`, whereas writing throws, hence the two styles
        // of error handling here.
        const rejeu::Lecture lu = rejeu::lireFichier(fichier);
        if (!lu.erreur.empty()) throw ErreurLigne("the replay could not be read: " + lu.erreur);
        const std::string refus = form_->rejouer(lu.rejeu);
        if (!refus.empty()) throw ErreurLigne("the replay cannot be played: " + refus);
    } else {
        throw ErreurLigne("usage: replay save|load FILE");
    }
}

int Simulateur::verifier(const std::filesystem::path& fichier, std::ostream& out) {
    JsonWriter j;
    j.beginObject().key("verify").beginObject();
    const rejeu::Lecture lu = rejeu::lireFichier(fichier);
    std::string refus = lu.erreur;
    if (refus.empty()) {
        // Written before the replay is started, so a file that reads well but is refused still
        // tells its level.
        j.key("level").value(static_cast<int>(lu.rejeu.depart.niveau));
        refus = form_->rejouer(lu.rejeu);
    }
    if (!refus.empty()) {
        j.key("match").value(false).key("refused").value(refus).endObject().endObject();
        out << j.str() << '\n';
        return 1;
    }
    // The end of the level is noticed by this count changing. It is taken after the replay has
    // started, so only a level recorded from then on counts.
    const std::uint64_t avant = form_->niveauxEnregistres();
    // Widened to 64 bits before the margin is added, so a very large claimed count cannot wrap. A
    // claim of 500 events gives a limit of 1500, and the loop below runs at most 1501 events.
    const std::uint64_t limite =
        static_cast<std::uint64_t>(lu.rejeu.fin.evenementsMinuterie) + kMargeVerification;
    for (std::uint64_t i = 0; i <= limite && form_->niveauxEnregistres() == avant; ++i) {
        engine::runNextTimerEvent(clock_, form_->minuterie(), form_->vue);
    }
    const bool fini = form_->niveauxEnregistres() != avant;
    // `fini` is tested first because the last replay may only be read once a level has been
    // recorded.
    const bool egal = fini && memeFin(form_->dernierRejeu()->fin, lu.rejeu.fin);
    if (fini) ecrireFin(j, form_->dernierRejeu()->fin);
    j.key("match").value(egal);
    j.key("claimed").beginObject();
    ecrireFin(j, lu.rejeu.fin);
    // Closes the claimed ending, the "verify" object and the whole answer.
    j.endObject().endObject().endObject();
    out << j.str() << '\n';
    return egal ? 0 : 1;
}
