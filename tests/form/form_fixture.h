#pragma once

// The real form on a manual clock, shown as the game shows it, with a frame of the scene (its
// render callbacks) after every timer event as the loop does.

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "acces_test.h"
#include "engine/anim/clock.h"
#include "engine/view/timer_event.h"
#include "form/fenetre.h"
#include "form/principale.h"
#include "support/temp_folder.h"

namespace tubrix_test {

// Create it inside a test: its folder is named after the test.
class FormeDeTest {
  public:
    FormeDeTest() : form(ImagesFormulaire::charger(TUBRIX_ASSET_DIR), options()) {
        form.vue.setSize(kLargeurFenetre, kHauteurFenetre);
        form.FormShow();
    }

    // Results go to the test's own folder in ASCII (or, SansDossier, where the user's
    // environment says), and warnings are kept to be read.
    enum Dossier { DossierDuTest, SansDossier };
    OptionsFormulaire options(Dossier dossier = DossierDuTest) {
        OptionsFormulaire o;
        if (dossier == DossierDuTest) o.documents = documents.chemin();
        o.codeset = "ANSI_X3.4-1968";
        o.heureFichiers = std::filesystem::file_time_type::clock::now;
        o.avertir = [this](const std::string& message) { avertissements.push_back(message); };
        o.son = [this](Son son) { entendus.emplace_back(nomDuSon(son)); };
        o.volume = [this](float v, float fondu) { volumes.push_back({v, fondu}); };
        return o;
    }

    // `events` timer events 10 ms apart.
    void tick(int events = 1) {
        for (int i = 0; i < events; ++i)
            engine::runNextTimerEvent(clock, form.minuterie(), form.vue);
    }

    // A left click at the centre of a shown control, routed as the pointer would be.
    void cliquer(engine::ui::Control& control) {
        ASSERT_TRUE(control.visibleInTree()) << control.name() << " is hidden";
        const engine::Vec2 c = control.absoluteRect().centre();
        form.vue.pointerDown(c.x, c.y, engine::MouseButton::Left, {});
        form.vue.pointerUp(c.x, c.y, engine::MouseButton::Left, {});
    }

    // A bonus of `type` at `ou` in the tunnel, placed as a level places it: its model, its tag,
    // its size and its contact.
    engine::ProxyObject& poserBonus(TBonus type, engine::Vec3 ou) {
        TBonusInfo bonus;
        bonus.setX(ou.x);
        bonus.setY(ou.y);
        bonus.setZ(ou.z);
        bonus.setTypeBonus(type);
        AccesTest::ajouterBonus(form, bonus);
        return dynamic_cast<engine::ProxyObject&>(*form.zoneJeu->children().back());
    }

    void ouvrirMenu() {
        form.affichage3DClick();
        tick();
    }

    DossierTemporaire documents;  // before the form, which reads it when created
    std::vector<std::string> avertissements;
    std::vector<std::string> entendus;  // the sounds' names, in order
    struct Volume {
        float niveau;
        float fondu;
        bool operator==(const Volume&) const = default;
    };
    std::vector<Volume> volumes;  // each change the game asked for
    engine::ManualClock clock;
    TfPrincipale form;
};

class FormeMontree : public testing::Test, public FormeDeTest {};

}  // namespace tubrix_test
