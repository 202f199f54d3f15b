// The state object: what a script can read of the game at any moment.

#include "harness/game_state.h"

#include <vector>

#include "harness/json_writer.h"

namespace {

// Writes the value only, as a three-number array, so each call must follow a `j.key(...)` or sit
// inside an array.
void vec(JsonWriter& j, engine::Vec3 v) {
    j.vec3(v.x, v.y, v.z);
}

// Lists just the names of the objects that are shown, in the table's order. A hidden object is
// absent from the array, so a reader tests for the name and not for a false.
void ecrireVisibles(JsonWriter& j, TfPrincipale& f) {
    const std::pair<const char*, bool> objets[] = {
        {"dmyScene", f.dmyScene->visible()},
        {"dmyIntro", f.dmyIntro->visible()},
        {"raquetteJoueur", f.raquetteJoueur->visible()},
        {"lumiereIntro", f.lumiereIntro->visible()},
        {"lumiereNiveau", f.lumiereNiveau->visible()},
        {"layInfos", f.layInfos->visible()},
        {"layMessage", f.layMessage->visible()},
        {"layMenu", f.layMenu->visible()},
        {"layIntroMessage", f.layIntroMessage->visible()},
        {"layRebond", f.layRebond->visible()},
        {"recSelectionNiveau", f.recSelectionNiveau->visible()},
        {"recStatistiques", f.recStatistiques->visible()},
        {"pauseMenu", f.panneauPause->visible()},
        {"options", f.panneauOptions->visible()},
        {"commandes", f.carteCommandes->visible()},
        {"indiceCommandes", f.indiceCommandes->visible()},
        {"btnPauseTactile", f.btnPauseTactile->visible()},
        {"records", f.panneauRecords->visible()},
        {"replayBar", f.barreRejeu->visible()},
    };
    j.key("visible").beginArray();
    for (const auto& [nom, montre] : objets)
        if (montre) j.value(nom);
    j.endArray();
}

// `vies` holds one boolean per life circle, hidden ones included, so a position in the array stays
// tied to its circle. `niveauxActifs` instead holds the tags of the enabled buttons alone.
void ecrireSurcouches(JsonWriter& j, TfPrincipale& f) {
    j.key("vies").beginArray();
    for (const engine::ui::Circle* c : f.cerclesVie) j.value(c->visible());
    j.endArray();
    j.key("lMessage").value(f.lMessage->text());
    j.key("lRebond").value(f.lRebond->text());
    j.key("lNomNiveau").value(f.lNomNiveau->text());
    j.key("lstStatistiques").beginArray();
    for (const std::string& item : f.lstStatistiques->items()) j.value(item);
    j.endArray();
    j.key("niveauxActifs").beginArray();
    for (const engine::ui::Button* bouton : f.btnNiveau)
        if (bouton->enabled()) j.value(bouton->tag);
    j.endArray();
}

void ecrireJeu(JsonWriter& j, TfPrincipale& f) {
    j.key("raquette").beginObject();
    // The comma is the operator, which finishes the key before `vec` writes its value. The same
    // form is used wherever a vector follows a key.
    j.key("position"), vec(j, f.raquetteJoueur->position());
    j.key("size"), vec(j, f.raquetteJoueur->size());
    j.key("color").value(hexArgb(f.raquetteJoueur->color()));
    j.endObject();
    j.key("ancreRaquette"), vec(j, f.ancreRaquette);
    j.key("balle"), vec(j, f.Balle->position());
    j.key("directionBalle"), vec(j, f.directionBalle);
    j.key("ombre"), vec(j, f.ombre->position());
    j.key("joueur"), vec(j, f.dmyJoueur->position());
}

// The instances a level start put under zoneJeu, in child order: the obstacles' positions are
// where their sweeps have them now.
void ecrireInstances(JsonWriter& j, TfPrincipale& f) {
    // The writer can only append, so the children are sorted into two lists first and each array
    // is then written in one go.
    std::vector<const engine::ProxyObject*> bonus, obstacles;
    for (const auto& enfant : f.zoneJeu->children()) {
        const auto* instance = dynamic_cast<const engine::ProxyObject*>(enfant.get());
        // Children that are not proxies are skipped. Among proxies, whatever does not copy
        // `modeleObstacle` counts as a bonus, so a third kind of instance put under zoneJeu would
        // show up there.
        if (!instance) continue;
        (instance->sourceObject() == f.modeleObstacle ? obstacles : bonus).push_back(instance);
    }
    j.key("bonus").beginArray();
    for (const engine::ProxyObject* b : bonus) {
        // A hidden bonus is still listed, with `visible` false, so the array keeps its length
        // while bonuses come and go from view.
        j.beginObject().key("tag").value(b->tag).key("visible").value(b->visible());
        j.key("position"), vec(j, b->position());
        j.endObject();
    }
    j.endArray();
    j.key("obstacles").beginArray();
    for (const engine::ProxyObject* o : obstacles) {
        j.beginObject().key("position"), vec(j, o->position());
        j.key("size"), vec(j, o->size());
        j.endObject();
    }
    j.endArray();
}

void ecrireChamps(JsonWriter& j, TfPrincipale& f) {
    j.key("jeu").value(nomEtatJeu(f.jeu));
    j.key("nbVie").value(static_cast<int>(f.nbVie));
    j.key("nbViePerdue").value(static_cast<int>(f.nbViePerdue));
    j.key("nbRebond").value(static_cast<int>(f.nbRebond));
    j.key("numNiveau").value(static_cast<int>(f.numNiveau));
    j.key("gagne").value(f.gagne);
}

// The last level recorded whole, as its replay would be kept.
void ecrireRejeu(JsonWriter& j, const TfPrincipale& f) {
    j.key("replay").beginObject();
    j.key("playing").value(f.rejeuEnCours());
    j.key("watching").value(f.enVisionnage());
    j.key("speed").value(f.allure());
    j.key("recorded").value(static_cast<std::int64_t>(f.niveauxEnregistres()));
    // The key is out before the test, so both branches must write exactly one value: an object
    // when a replay is kept, null otherwise.
    j.key("last");
    if (const auto& r = f.dernierRejeu()) {
        j.beginObject();
        j.key("level").value(static_cast<int>(r->depart.niveau));
        j.key("outcome").value(r->fin.issue == rejeu::Issue::Gagne ? "gagne" : "perdu");
        j.key("nbRebond").value(static_cast<int>(r->fin.nbRebond));
        j.key("nbViePerdue").value(static_cast<int>(r->fin.nbViePerdue));
        j.key("timerEvents").value(static_cast<std::int64_t>(r->fin.evenementsMinuterie));
        // The cast selects one `value` overload; an unsigned size converts equally well to several
        // of them and would not compile.
        j.key("inputs").value(static_cast<std::int64_t>(r->evenements.size()));
        j.endObject();
    } else {
        j.null();
    }
    j.endObject();
}

void ecrireResultats(JsonWriter& j, TfPrincipale& f) {
    j.key("statistiques").beginArray();
    // With no list yet, the key still gets an empty array, so readers find it in every state.
    if (f.Statistiques)
        for (const std::string& entree : *f.Statistiques) j.value(entree);
    j.endArray();
    j.key("resultsFile").value(f.nomFichierStat);
}

void ecrireReglages(JsonWriter& j, const TfPrincipale& f) {
    j.key("settings").beginObject();
    reglages::pourChaque(f.reglagesEnVigueur(), [&j](std::string_view cle, auto valeur) {
        j.key(cle);
        // The visit hands over the setting's held type, which picks the matching `value` overload:
        // a flag is written as true or false, a number as a number. A new type of setting needs an
        // overload of its own.
        std::visit([&j](auto v) { j.value(v); }, valeur);
    });
    j.endObject();
}

}  // namespace

// Without `garderTout`, trims in batches and not one entry at a time: the 257th entry drops the
// oldest 129 and leaves 128, so the next erase is another 129 entries away.
void Journal::noter(const Entendu& entendu) {
    partition.push_back(entendu);
    if (garderTout || partition.size() <= kGardesSansEtat) return;
    const std::size_t oublies = partition.size() - kGardesSansEtat / 2;
    partition.erase(partition.begin(), partition.begin() + static_cast<std::ptrdiff_t>(oublies));
    // `listes` is an index into the partition and must move with it. If `garderTout` is turned off
    // after 300 listed entries, the next one makes 301, 173 are dropped and `listes` becomes 127,
    // the index of that new entry.
    listes = listes > oublies ? listes - oublies : 0;
}

// Each hook captures `this`, and two of them the clock by reference, so the journal must stay at
// its address and both must outlive the hooks. The former hook is moved into the new one's capture
// before the assignment replaces it, and an empty one is skipped when called.
void Journal::ecouter(OptionsFormulaire& options, const engine::Clock& horloge) {
    options.avertir = [this, avant = std::move(options.avertir)](const std::string& message) {
        avertissements.push_back(message);
        if (avant) avant(message);
    };
    options.son = [this, &horloge, avant = std::move(options.son)](Son son) {
        noter({horloge.now(), son});
        if (avant) avant(son);
    };
    options.volume = [this, &horloge, avant = std::move(options.volume)](float niveau,
                                                                         float fondu) {
        noter({horloge.now(), std::nullopt, niveau, fondu});
        // Kept apart from the partition, whose entries may be trimmed or cleared while the volume
        // still has to be reported.
        volume_ = niveau;
        if (avant) avant(niveau, fondu);
    };
}

// Reading the state has an effect: the sounds it lists are marked as heard, so a second call
// straight after gives an empty `sounds`. Warnings are not consumed and come back whole each time.
std::string etatJeu(TfPrincipale& f, double t, Journal& journal) {
    JsonWriter j;
    j.beginObject().key("state").beginObject();
    j.key("t").value(t);
    j.key("events").value(static_cast<std::int64_t>(f.minuterie().events()));
    ecrireChamps(j, f);
    j.key("tick").value(f.aniPrincipale->running());
    j.key("paused").value(f.enPause());
    j.key("transition").beginObject();
    j.key("running").value(f.aniTransition->running());
    j.key("enabled").value(f.DissolveTransitionEffect1->enabled);
    j.key("progress").value(f.DissolveTransitionEffect1->progress());
    j.endObject();
    ecrireJeu(j, f);
    ecrireInstances(j, f);
    j.key("intro").beginObject();
    j.key("scale"), vec(j, f.lIntro->scale());
    j.key("rotation"), vec(j, f.lIntro->rotationAngle());
    j.endObject();
    j.key("usingDesignCamera").value(f.affichage3D.usingDesignCamera());
    ecrireVisibles(j, f);
    ecrireSurcouches(j, f);
    ecrireResultats(j, f);
    ecrireRejeu(j, f);
    ecrireReglages(j, f);
    j.key("warnings").beginArray();
    for (const std::string& a : journal.avertissements) j.value(a);
    j.endArray();
    j.key("muted").value(f.sonCoupe());
    j.key("volume").value(journal.volume());
    j.key("sounds").beginArray();
    // Starts where the last state stopped: with 5 entries and `listes` at 3, entries 3 and 4 are
    // looked at. Volume changes carry no sound and are passed over.
    for (std::size_t i = journal.listes; i < journal.partition.size(); ++i)
        if (const Journal::Entendu& e = journal.partition[i]; e.son)
            j.beginObject().key("t").value(e.t).key("name").value(nomDuSon(*e.son)).endObject();
    j.endArray();
    // Counts the skipped volume changes too, since it marks a place in the partition and not a
    // number of sounds.
    journal.listes = journal.partition.size();
    // Once listed, the entries serve nobody here, so they are freed; the index goes back to 0 with
    // them, or the next sounds would be missed.
    if (!journal.garderTout) {
        journal.partition.clear();
        journal.listes = 0;
    }
    // Closes `state`, then the outer object that holds it.
    j.endObject().endObject();
    return j.str();
}
