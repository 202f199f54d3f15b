#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/anim/animation_timer.h"
#include "engine/anim/color_key_animation.h"
#include "engine/anim/float_animation.h"
#include "engine/anim/tick_animation.h"
#include "engine/media/picture.h"
#include "engine/scene/camera.h"
#include "engine/scene/light.h"
#include "engine/scene/material.h"
#include "engine/scene/proxy_object.h"
#include "engine/scene/shapes.h"
#include "engine/scene/viewport3d.h"
#include "engine/ui/action.h"
#include "engine/ui/button.h"
#include "engine/ui/freetype_text_measurer.h"
#include "engine/ui/label.h"
#include "engine/ui/layout.h"
#include "engine/ui/list_box.h"
#include "engine/ui/shapes.h"
#include "engine/ui/ui_root.h"
#include "engine/view/overlaid_viewport.h"
#include "form/controls_card.h"
#include "form/controls_hint.h"
#include "form/options_panel.h"
#include "form/paddle_input.h"
#include "form/pause_panel.h"
#include "form/player_results.h"
#include "form/player_settings.h"
#include "form/records_panel.h"
#include "form/replay_bar.h"
#include "form/replay_file.h"
#include "form/replay_recorder.h"
#include "form/sound_controls.h"
#include "form/sound_mark.h"
#include "form/sounds.h"
#include "form/warning_banner.h"
#include "form/warnings.h"
#include "levels/niveau.h"

// The pictures the form loads with itself, from one folder.
struct ImagesFormulaire {
    engine::Picture balle;   // 200 x 200, the ball
    engine::Picture damier;  // 128 x 32, the finish strip
    engine::Picture tunnel;  // 20 x 200, floor, walls and ceiling
    engine::Picture fond;    // 640 x 360, the title card on the end wall and the dissolve's target

    // Throws engine::PictureError naming the file that is missing or unreadable.
    static ImagesFormulaire charger(const std::filesystem::path& dossier);
};

class CourseFantome;

// What the form takes from the program that runs it.
struct OptionsFormulaire {
    // The folder the results file lives in; unset: the user's documents folder, as the
    // environment says (unset: the process's own; tests give one).
    std::optional<std::filesystem::path> documents;
    std::function<const char*(const char*)> environnement;
    // The system's code page, for results files without a byte-order mark; empty: the
    // locale's.
    std::string codeset;
    // Tells the player something they should know but that does not stop the game (a results
    // file that cannot be read or written). Unset: standard error.
    std::function<void(const std::string&)> avertir;
    // The settings file; unset: the defaults, for this run only (tools and tests).
    std::optional<std::filesystem::path> reglages;
    // Told after the results or the settings file was written whole: a browser copies its
    // folder to the page's lasting storage then.
    std::function<void()> fichiersEcrits;
    // The time now on the file system's clock, read by the program: temporary files that a
    // killed save left beside the results are cleared away at start once they are old enough.
    // Unset: nothing is cleared away.
    std::function<std::filesystem::file_time_type()> heureFichiers;
    // Hears the game's sounds as they happen. Unset: silence.
    std::function<void(Son)> son;
    // How loud they are heard, from 0 (silent) to 1, reached over `fondu` seconds: the player's
    // volume, or silence while the player has muted the game, while it is paused, or while the
    // window is in the background.
    std::function<void(float volume, float fondu)> volume;
    // The window, where the program can change it (a page cannot): whether it fills the screen
    // now, and the switch. Unset: the options show both window settings greyed.
    std::function<bool()> pleinEcran;
    std::function<void(bool)> mettrePleinEcran;
    // Antialiasing turned on or off, from the next picture on. Unset: only remembered.
    std::function<void(bool)> antialiasing;
    // Whether the player touches the screen (a phone, a tablet), perhaps without a key to
    // pause with. Unset: never.
    std::function<bool()> ecranTactile;
    // The system's fonts, looked up in a configuration the program loaded (and shares with its
    // renderer), so it is read once. Unset: the form loads its own.
    std::optional<engine::FontFinder> polices;
    // Room for the inputs of a level's replay, taken once. None: no replay is recorded (the
    // ghost's hidden game plays one and keeps none).
    std::size_t placeDuRejeu = Enregistreur::kPlace;

    static OptionsFormulaire avecDocuments(std::filesystem::path dossier) {
        OptionsFormulaire o;
        o.documents = std::move(dossier);
        return o;
    }
};

// Why this game cannot play `r` as it was played (another version of the game, a level it does
// not have or whose definition changed since); empty when it can.
std::string refusDuRejeu(const rejeu::Rejeu& r);

// What a node's tag says it is, for the contact tests: the paddle, or the kind of a bonus still
// to be taken (a taken bonus is left with none).
enum EtiquetteObjet : int {
    etAucune = 0,
    etRaquette = 1,
    etAgrandir = 2,
    etReduire = 3,
    etVie = 4
};

// The paddle's width and height at the start of every level, before any bonus changes them.
inline constexpr float kTailleRaquette = 0.75f;

// The game's one form: the scene, the overlays, the game flow and its handlers. Its components
// are members with the game's names; the viewport's node tree owns their memory.
class TfPrincipale {
    // Declared first so it outlives every animation it steps.
    engine::AnimationTimer timer_;

  public:
    // `images` are the form's pictures, loaded beforehand so a missing file is reported before
    // anything is built.
    explicit TfPrincipale(ImagesFormulaire images, OptionsFormulaire options = {});
    ~TfPrincipale();
    TfPrincipale(const TfPrincipale&) = delete;
    TfPrincipale& operator=(const TfPrincipale&) = delete;

    engine::AnimationTimer& minuterie() { return timer_; }

    // --- Pictures and materials (declared before the scene that draws with them).
    ImagesFormulaire images;
    engine::LitMaterial lmsBalle;
    engine::LitMaterial lmsObstacle;
    engine::ColorMaterial cmsOmbre;
    engine::TextureMaterial tmsArrivee;
    engine::ColorMaterial cmsDepart;
    engine::LitMaterial lmsTunnel;
    engine::LitMaterial lmsFond;

    // --- The scene.
    engine::Viewport3D affichage3D{"affichage3D"};
    engine::Dummy* dmyScene = nullptr;
    engine::StrokeCube* zoneJeu = nullptr;
    engine::Dummy* dmyJoueur = nullptr;
    engine::Camera* Camera = nullptr;
    engine::StrokeCube* raquetteJoueur = nullptr;
    engine::ColorKeyAnimation* aniCouleurContact = nullptr;
    engine::Light* lumiereNiveau = nullptr;
    engine::Sphere* Balle = nullptr;
    engine::Plane* sol = nullptr;
    engine::Plane* gauche = nullptr;
    engine::Plane* droit = nullptr;
    engine::Plane* plafond = nullptr;
    engine::Plane* fond = nullptr;
    engine::Disk* ombre = nullptr;
    engine::RectangleBox* modeleObstacle = nullptr;
    engine::Plane* arrivee = nullptr;
    engine::Plane* depart = nullptr;
    engine::StrokeCube* modeleBonusAgrandir = nullptr;
    engine::StrokeCube* modeleBonusReduire = nullptr;
    engine::StrokeCube* modeleBonusVie = nullptr;
    engine::Dummy* dmyIntro = nullptr;
    engine::Text3D* lIntro = nullptr;
    engine::Light* lumiereIntro = nullptr;
    // The record run raced, translucent: no part in the game (form/ghost.cpp).
    engine::StrokeCube* raquetteFantome = nullptr;
    engine::Sphere* balleFantome = nullptr;
    engine::FloatAnimation* aniPrincipale = nullptr;
    engine::FloatAnimation* aniTransition = nullptr;
    engine::DissolveEffect* DissolveTransitionEffect1 = nullptr;

    // --- The overlays drawn over the viewport, and the window's surface that joins the two.
    engine::ui::FreetypeTextMeasurer mesureTexte;
    engine::ui::UiRoot surcouches{"affichage3D"};
    engine::OverlaidViewport vue{affichage3D, surcouches, mesureTexte};
    engine::ui::ActionList ActionList1;
    engine::ui::Action* actJouer = nullptr;
    engine::ui::Action* actSelectionnerNiveau = nullptr;
    engine::ui::Action* actStatistiques = nullptr;
    engine::ui::Action* actQuitter = nullptr;
    engine::ui::Layout* layInfos = nullptr;
    engine::ui::Layout* layVie = nullptr;
    engine::ui::RoundRect* RoundRect1 = nullptr;
    // The lives bar's circles by number: cerclesVie[0] is Circle1. With n lives the last n
    // show, the bar filling from its right end.
    std::array<engine::ui::Circle*, kViesMax> cerclesVie{};
    engine::ui::Circle*& Circle1 = cerclesVie[0];
    engine::ui::Circle*& Circle2 = cerclesVie[1];
    engine::ui::Circle*& Circle3 = cerclesVie[2];
    engine::ui::Circle*& Circle4 = cerclesVie[3];
    engine::ui::Circle*& Circle5 = cerclesVie[4];
    engine::ui::Label* lNomNiveau = nullptr;
    engine::ui::Layout* layMessage = nullptr;
    engine::ui::Rectangle* panneauMessage = nullptr;
    engine::ui::Label* lMessage = nullptr;
    engine::ui::Layout* layBandeau = nullptr;
    engine::ui::Button* btnSuivant = nullptr;
    engine::ui::Button* btnReessayer = nullptr;
    engine::ui::Layout* layMenu = nullptr;
    engine::ui::Rectangle* recMenu = nullptr;
    engine::ui::Button* Button1 = nullptr;
    engine::ui::Button* Button5 = nullptr;
    engine::ui::Button* Button3 = nullptr;
    engine::ui::Button* Button2 = nullptr;
    engine::ui::Label* Label1 = nullptr;
    engine::ui::Rectangle* recSelectionNiveau = nullptr;
    engine::ui::Layout* layBoutonsHaut = nullptr;
    engine::ui::Layout* layBoutonsBas = nullptr;
    engine::ui::Layout* layRetour = nullptr;
    engine::ui::Button* btnRetour = nullptr;
    std::array<engine::ui::Button*, 10> btnNiveau{};  // btnNiveau1 ... btnNiveau10
    engine::ui::Rectangle* recStatistiques = nullptr;
    engine::ui::Button* btnOK = nullptr;
    engine::ui::ListBox* lstStatistiques = nullptr;
    engine::ui::Layout* layIntroMessage = nullptr;
    engine::ui::Label* lblIntroMessage = nullptr;
    engine::ui::Layout* layRebond = nullptr;
    engine::ui::Label* lRebond = nullptr;
    // Above the play view's bottom strip until a new player first moves the paddle.
    std::unique_ptr<IndiceCommandes> indiceCommandes;
    // Over the play view while the game stands still.
    std::unique_ptr<PanneauPause> panneauPause;
    // Over the menu or the pause menu, and over everything by F1.
    std::unique_ptr<PanneauOptions> panneauOptions;
    std::unique_ptr<CarteCommandes> carteCommandes;
    // Over the menu: each level's record, and its record run to watch.
    std::unique_ptr<PanneauRecords> panneauRecords;
    // At the top of the view while a replay is watched.
    std::unique_ptr<BarreRejeu> barreRejeu;
    engine::ui::Button* btnOptions = nullptr;       // the menu screen's bottom-right corner
    engine::ui::Button* btnRecords = nullptr;       // beside it
    engine::ui::Button* btnPauseTactile = nullptr;  // in play, on a touch screen: top centre
    // In a corner for a moment after the player mutes or unmutes the game.
    std::unique_ptr<MarqueSon> marqueSon;
    // Over every other overlay: what the player should know about their results.
    std::unique_ptr<BandeauAvertissements> bandeau;

    // --- Game fields.
    TEtatJeu jeu = ejIntro;
    std::unique_ptr<TNiveauJeu> niveauJeu;  // refilled in place for every level
    std::int32_t nbVie = 0;
    std::int32_t nbViePerdue = 0;  // since the level (or its replay) began
    std::int32_t nbRebond = 0;
    std::int32_t numNiveau = 0;  // from the won tick on, already the next level's number
    bool gagne = false;
    std::string nomFichierStat;
    std::unique_ptr<std::vector<std::string>> Statistiques;

    // --- Play state.
    engine::Vec3 directionBalle{0.0f};
    engine::Vec3 ancreRaquette{0.0f};

    // --- The form's life: created (by the constructor), shown, destroyed (by the destructor).
    void FormCreate();
    void FormShow();
    void FormDestroy();
    // Set by "Quitter": the window closes and the program ends.
    bool fermee() const { return fermee_; }

    // --- Handlers bound to the scene.
    void affichage3DClick();
    void raquetteJoueurMouseDown(engine::Node& sender, const engine::PointerEvent& event);
    void raquetteJoueurMouseMove(engine::Node& sender, const engine::PointerEvent& event);
    void raquetteJoueurMouseUp(engine::Node& sender, const engine::PointerEvent& event);
    void ObstacleRender(engine::Node& sender, engine::RenderContext& context);
    void BonusRender(engine::Node& sender, engine::RenderContext& context);
    void aniCouleurContactFinish();
    void aniPrincipaleProcess();
    void aniTransitionProcess();
    void aniTransitionFinish();

    // --- The keyboard (the overlays take what they use first) and the pause.
    bool toucheEnfoncee(engine::ui::Key touche);
    void toucheRelachee(engine::ui::Key touche);
    void attentionPerdue();
    void attentionRetrouvee();
    bool enPause() const;
    // --- What the player hears: M mutes and unmutes.
    void basculerSon();
    bool sonCoupe() const { return sonorisation_->coupe(); }
    const reglages::Reglages& reglagesEnVigueur() const { return reglages_.valeurs(); }
    // --- Replays: every level played to its end is recorded; the last one is kept here.
    const std::optional<rejeu::Rejeu>& dernierRejeu() const { return dernierRejeu_; }
    // How many levels were recorded whole since the form was made.
    std::uint64_t niveauxEnregistres() const { return niveauxEnregistres_; }
    // True while a replay is being played and has inputs left to give.
    bool rejeuEnCours() const { return rejeuJoue_.has_value(); }
    // Starts playing `r` again from its level's start, as it began; its inputs are then given
    // before each timer event. Returns why it cannot be played (another version of the game, a
    // level changed since), or nothing when it starts.
    std::string rejouer(const rejeu::Rejeu& r);
    // --- Watching a replay (form/replay_viewing.cpp): played as `rejouer` plays it, in the
    // tunnel with its sounds, the player's hands off the paddle and nothing stored; its end
    // shows the message its run showed, then the records.
    // Watches the replay in `fichier`; one that cannot be read or played is told in the
    // banner, and the game stays where it was. Tells whether it started.
    bool revoirFichier(const std::filesystem::path& fichier);
    bool enVisionnage() const { return visionnage_.has_value(); }
    // How many timer events each period of the game's pace takes: more to watch faster.
    int allure() const { return visionnage_ ? visionnage_->vitesse : 1; }

    // The game ends with the window as the player leaves it: its size in window units while
    // not filling the screen, and whether it does, kept for the next start when the player
    // asked for that; and any setting not written yet is written.
    void retenirFenetre(int largeur, int hauteur, bool pleinEcran);

    // --- Handlers bound to the overlays.
    void panneauMessageClick();
    void btnReessayerClick();
    void actJouerExecute();
    void actSelectionnerNiveauExecute();
    void actStatistiquesExecute();
    void actQuitterExecute();
    void btnNiveau1Click(engine::ui::Control& sender);
    void btnRetourClick();
    void btnOKClick();
    void btnRecordsClick();

  private:
    // Tests reach the private operations through this one accessor (tests/form/acces_test.h).
    friend struct AccesTest;

    // The game flow.
    void AnimerIntro();
    void AnimerMenu();
    void MettreAJourAffichage();
    void AfficherMessage(const std::string& texte);
    void AfficherVies();
    void tickGagne();
    void LancerPartie(std::int32_t niveau);
    // Level staging, play and results.
    void ConstruireNiveau(std::int32_t niveau);
    void PlacerNiveau();
    void retirerInstances();
    void ajouterBonus(const TBonusInfo& bonus);
    void ajouterObstacle(const TObstacle& obstacle);
    void AvancerJeu();
    void perdreVie();
    void DeplacerBalle();
    engine::Vec3 TailleObjet(const engine::Node* objet) const;
    bool toucheBalle(const engine::Node& objet) const;
    void terminerRebondEnCours();
    bool rebondCompte() const;
    void remettreRebonds();
    void ombreSousBalle();
    void ChargerResultats();
    bool EnregistrerResultat();

    OptionsFormulaire options_;
    bool fermee_ = false;
    // What the player is told about their files, each cause once a run.
    Avertissements avertissements_;
    // The results file: where it is, how it was read, how it is written back.
    ResultatsJoueur resultats_;
    // The player's settings, read before anything they change is built.
    ReglagesJoueur reglages_;
    bool rebondEnCours_ = false;  // the paddle's flash belongs to a bounce made in play
    // What the player hears, and how loud; built with its mark over the overlays.
    std::unique_ptr<Sonorisation> sonorisation_;
    void emettre(Son son) { sonorisation_->emettre(son); }
    void construireSon();

    void construireSurcouches();
    void construireCommandes();
    // The panels over everything and the options button.
    void construirePanneaux();
    void construireBoutonOptions();
    void construireBoutonPause();
    void lierPanneauPause();
    void lierPanneauOptions();
    void appliquerAntialiasing(bool on);
    void appliquerAcceleration(bool on);
    std::optional<bool> fenetrePleinEcran() const;
    void ouvrirOptions(engine::ui::Control* appelant);
    void fermerOptions();
    void ouvrirCommandes(engine::ui::Control* appelant);
    void fermerCommandes();
    void basculerCommandes();
    void abandonner();
    bool toucheDansPanneau(engine::ui::Key touche);
    bool ouvrirOptionsDuMenu();
    void raquetteBougee();
    void suivreIndice();
    void suivreBoutonPause();
    void vueRedimensionnee();
    // Where the focus goes back when a panel closes: the control that opened it.
    engine::ui::Control* retourOptions_ = nullptr;
    engine::ui::Control* retourCommandes_ = nullptr;
    // Replays (form/replays.cpp): what is being recorded, the last level recorded whole, and
    // the replay being played with the index of its next input.
    Enregistreur enregistreur_{options_.placeDuRejeu};
    std::optional<rejeu::Rejeu> dernierRejeu_;
    std::uint64_t niveauxEnregistres_ = 0;
    struct RejeuJoue {
        rejeu::Rejeu rejeu;
        std::size_t prochain = 0;
        std::uint64_t debut = 0;  // the timer's events when it began
    };
    std::optional<RejeuJoue> rejeuJoue_;
    rejeu::Depart departNiveau(rejeu::Chemin chemin) const;
    void noter(const rejeu::Entree& entree);
    void noterPointeur(rejeu::Pointeur::Geste geste, const engine::PointerEvent& e);
    std::uint32_t empreinteEtat() const;
    // True when the level was recorded whole: its replay is dernierRejeu_.
    bool terminerEnregistrement(rejeu::Issue issue, bool record);
    // Gives the replay's inputs due before the next timer event; false once none is left.
    bool avancerRejeu();
    void garderRejeuDuRecord();
    void nettoyerRejeux();
    void appliquer(const rejeu::Entree& entree);
    void lacherCommandesTenues();
    void appliquerRetourAuCentre(bool on);
    bool retourAuCentre_ = true;
    // Set while the level played is a replay's, to what its run's message said of a record: a
    // replay stores nothing (no result, no replay) and says what its run said.
    std::optional<bool> recordDuRejeu_;
    // The replay watched: how fast it goes, whether the player stopped it; once its message
    // shows, the ticks left before the records show again.
    struct Visionnage {
        int vitesse = 1;
        bool arrete = false;
        int avantRetour = -1;
    };
    std::optional<Visionnage> visionnage_;
    engine::TickAnimation* aniVisionnage_ = nullptr;
    engine::ui::Control* retourRecords_ = nullptr;
    void construireVisionnage();
    // The ghost (form/ghost.cpp): the level's record run played beside the player's, once
    // built kept for the next levels.
    std::unique_ptr<CourseFantome> courseFantome_;
    bool fantomeEnCourse_ = false;
    void construireFantome();
    void preparerFantome(std::int32_t niveau);
    void suivreFantome();
    void montrerFantome(bool montre);
    void appliquerFantome(bool on);
    std::string revoir(const rejeu::Rejeu& r);
    bool revoirLu(const std::filesystem::path& fichier, const rejeu::Lecture& lu);
    void revoirRecord(std::int32_t niveau);
    rejeu::Lecture lireRecord(std::int32_t niveau) const;
    void avertirRejeu(const std::filesystem::path& fichier, const std::string& quoi,
                      const std::string& raison);
    bool toucheVisionnage(engine::ui::Key touche);
    void arreterVisionnage(bool arrete);
    void changerVitesse(int vitesse);
    void finDuVisionnage();
    void attendreRetour();
    void quitterVisionnage();
    std::vector<PanneauRecords::Ligne> lignesRecords();
    void ouvrirRecords(engine::ui::Control* appelant);
    void fermerRecords();
    // The paddle by the keys and the pad: what they hold, and the per-tick step while any is.
    CommandesRaquette commandes_;
    engine::TickAnimation* aniClavier_ = nullptr;
    void appuyerDirection(CommandesRaquette::Direction direction, bool appuye);
    void bougerManette(bool horizontal, float valeur);
    void suivreCommandes();
    void lacherClavier();
    // The paddle glides back to the tunnel's centre, as when a drag lets go of it.
    void glisserAuCentre();
    void deplacerRaquetteClavier();
    void mettreEnPause();
    void reprendre();
    void construireScene();
    void construireMateriaux();
    void construireTunnel();
    void construireJoueur();
    void construireModeles();
    void construireIntro();
    void construireAnimations();
};
