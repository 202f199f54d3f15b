// The tunnel scene as it is loaded with the form: every node, material and stored animation.

#include "form/principale.h"
#include "levels/couleurs.h"
#include "levels/tunnel.h"

using namespace couleurs;
using namespace tunnel;
using engine::MaterialSlot;
using engine::Vec3;

namespace {

// Adds a T under parent, places it relative to that parent and hands back the node itself. Callers
// keep its address in the form's pointer members, so those pointers hold only as long as the node
// stays in the scene.
template <class T>
T& ajouter(engine::Node& parent, const char* name, Vec3 position, Vec3 size) {
    T& node = parent.add<T>(name);
    node.setPosition(position);
    node.setSize(size);
    return node;
}

// Sets each property the lit materials use here, so none is left at a default. The emissive colour
// is fixed at claNull for all of them; a null texture, as lmsObstacle has, leaves the colours
// alone to give the look.
void remplirLumineux(engine::LitMaterial& m, std::uint32_t diffuse, std::uint32_t ambient,
                     std::uint32_t specular, float shininess, const engine::Picture* texture) {
    m.setDiffuse(diffuse);
    m.setAmbient(ambient);
    m.setEmissive(claNull);
    m.setSpecular(specular);
    m.setShininess(shininess);
    m.setTexture(texture);
}

}  // namespace

// The order matters: construireTunnel creates dmyScene, which the player and model steps
// dereference as their parent, and construireJoueur creates the Camera that is handed to the
// viewport at the end.
void TfPrincipale::construireScene() {
    construireMateriaux();
    affichage3D.color = claBlack;
    affichage3D.onClick = [this] { affichage3DClick(); };
    construireTunnel();
    construireJoueur();
    construireModeles();
    construireIntro();
    construireAnimations();
    construireFantome();
    affichage3D.camera = Camera;
    affichage3D.setUsingDesignCamera(false);
}

// Nodes are given the addresses of these form members, so one material serves several nodes. A
// change to lmsTunnel shows on the four tunnel faces and on the sides of the title, and one to
// lmsBalle on the ball and the title's front and back.
void TfPrincipale::construireMateriaux() {
    remplirLumineux(lmsBalle, claWhite, 0xFF202020, 0xFF606060, 30, &images.balle);
    remplirLumineux(lmsObstacle, claSteelblue, claDarkblue, claDarkviolet, 20, nullptr);
    cmsOmbre.setColor(claBlack);
    tmsArrivee.setTexture(&images.damier);
    cmsDepart.setColor(claSnow);
    remplirLumineux(lmsTunnel, claWhite, claBlue, 0xFF606060, 30, &images.tunnel);
    remplirLumineux(lmsFond, claWhite, claBlue, 0xFF606060, 30, &images.fond);
}

// dmyScene sits at the tunnel's centre, so everything under it uses coordinates measured from
// there: x, y and z run from minus half to plus half of each dimension. The floor is at positive y
// and the ceiling at negative y.
void TfPrincipale::construireTunnel() {
    dmyScene = &ajouter<engine::Dummy>(affichage3D.scene(), "dmyScene", {0, kCentreY, kCentreZ},
                                       {1, 1, 1});
    zoneJeu = &ajouter<engine::StrokeCube>(*dmyScene, "zoneJeu", {0, 0, 0},
                                           {kLargeur, kHauteur, kLongueur});
    zoneJeu->setColor(claWhite);
}

// The camera, the paddle and the level light hang from dmyJoueur, so moving that one node along z
// carries all three. The ball, the faces and the shadow hang from dmyScene and stay where they
// are.
void TfPrincipale::construireJoueur() {
    dmyJoueur = &ajouter<engine::Dummy>(*dmyScene, "dmyJoueur", {0, 0, kDepartJoueur}, {1, 1, 1});
    // The end wall is at positive z, so a negative offset puts the camera behind the paddle,
    // looking past it down the tunnel.
    Camera = &ajouter<engine::Camera>(*dmyJoueur, "Camera", {0, 0, -kReculCamera}, {1, 1, 1});
    Camera->setAngleOfView(60);

    raquetteJoueur =
        &ajouter<engine::StrokeCube>(*dmyJoueur, "raquetteJoueur", {0, 0, 0},
                                     {kTailleRaquette, kTailleRaquette, kProfondeurRaquette});
    raquetteJoueur->setColor(claWhite);
    raquetteJoueur->tag = etRaquette;
    // A press goes through the mouse handler first and then raquetteBougee, which therefore sees
    // whatever state the handler has left.
    raquetteJoueur->onMouseDown = [this](auto& s, auto& e) {
        raquetteJoueurMouseDown(s, e);
        raquetteBougee();
    };
    raquetteJoueur->onMouseMove = [this](auto& s, auto& e) { raquetteJoueurMouseMove(s, e); };
    raquetteJoueur->onMouseUp = [this](auto& s, auto& e) { raquetteJoueurMouseUp(s, e); };
    raquetteJoueur->onRender = [this](auto& s, auto& c) { ObstacleRender(s, c); };
    // The flash starts green and ends on the paddle's resting colour 0.2 seconds later. The last
    // key must match the colour set on raquetteJoueur above, or the paddle would stay tinted after
    // a contact.
    aniCouleurContact = &raquetteJoueur->addAnimation<engine::ColorKeyAnimation>(
        timer_, *raquetteJoueur, "Color",
        std::vector<engine::ColorKeyAnimation::Key>{{0.0f, claSpringgreen}, {1.0f, claWhite}});
    aniCouleurContact->setDuration(0.2);
    aniCouleurContact->onFinish = [this](auto&) { aniCouleurContactFinish(); };

    lumiereNiveau = &ajouter<engine::Light>(*dmyJoueur, "lumiereNiveau", {0, 0, 0}, {1, 1, 1});
    lumiereNiveau->setLightType(engine::LightType::Point);
    lumiereNiveau->setColor(claWhite);
    lumiereNiveau->setSpotCutOff(180);

    // The ball is 0.25 across, and the shadow disk below is given the same width; resize them
    // together.
    Balle = &ajouter<engine::Sphere>(*dmyScene, "Balle", {0, 0, 0}, {0.25f, 0.25f, 0.25f});
    Balle->setSubdivisions(24, 24);
    Balle->setMaterial(&lmsBalle);

    // The four faces of the tunnel and its end wall. The insets keep the planes just inside the
    // edges of the stroke cube; turned 90 degrees about x a plane lies flat, turned about y as
    // well it stands upright along the tunnel.
    struct Face {
        // Pointers to members let a row name both the form field that receives the plane and the
        // material it wears, so the loop below needs no case for each face.
        engine::Plane* TfPrincipale::*membre;
        const char* nom;
        Vec3 position;
        bool couche, debout;
        Vec3 taille;
        engine::LitMaterial TfPrincipale::*materiau;
    };
    constexpr float x = kDemiLargeur - kRetraitFace, y = kDemiHauteur - kRetraitFace;
    constexpr float z = kDemiLongueur - kRetraitFace, e = kEpaisseurFace;
    // clang-format off
    const Face faces[] = {
        {&TfPrincipale::sol,     "sol",     {0, y, 0},  true,  false, {kLargeur, kLongueur, e}, &TfPrincipale::lmsTunnel},
        {&TfPrincipale::gauche,  "gauche",  {-x, 0, 0}, true,  true,  {kHauteur, kLongueur, e}, &TfPrincipale::lmsTunnel},
        {&TfPrincipale::droit,   "droit",   {x, 0, 0},  true,  true,  {kHauteur, kLongueur, e}, &TfPrincipale::lmsTunnel},
        {&TfPrincipale::plafond, "plafond", {0, -y, 0}, true,  false, {kLargeur, kLongueur, e}, &TfPrincipale::lmsTunnel},
        {&TfPrincipale::fond,    "fond",    {0, 0, z},  false, false, {kLargeur, kHauteur, e},  &TfPrincipale::lmsFond},
    };
    // clang-format on
    for (const Face& f : faces) {
        engine::Plane& plane = ajouter<engine::Plane>(*dmyScene, f.nom, f.position, f.taille);
        // The second size of a tunnel face is its length, which this turn lays along z. For gauche
        // and droit the next turn then stands the first size, kHauteur, upright. The end wall
        // takes neither turn and stays across the tunnel.
        if (f.couche) plane.setRotationAngleX(90);
        if (f.debout) plane.setRotationAngleY(90);
        plane.setMaterial(&(this->*f.materiau));
        this->*f.membre = &plane;
    }

    // A disk's thickness is its y size, so it lies flat without the quarter turn the planes need.
    ombre = &ajouter<engine::Disk>(*dmyScene, "ombre", {0, kSurLeSol, 0},
                                   {0.25f, kEpaisseurFace, 0.25f});
    // Without this the shadow could take mouse events meant for the paddle.
    ombre->hitTest = false;
    ombre->setSubdivisions(24, 1);
    ombre->setMaterial(&cmsOmbre);
}

void TfPrincipale::construireModeles() {
    // Outside the tunnel, where the play camera never sees them and the ball never meets them.
    modeleObstacle = &ajouter<engine::RectangleBox>(*dmyScene, "modeleObstacle",
                                                    {6.3509645f, -2.9456432f, 0}, {4, 4, 1});
    // The box takes its material slot by slot, so front, back and shaft must each be given it.
    for (auto slot : {MaterialSlot::Front, MaterialSlot::Back, MaterialSlot::Shaft})
        modeleObstacle->setMaterial(slot, &lmsObstacle);
    modeleObstacle->onRender = [this](auto& s, auto& c) { ObstacleRender(s, c); };

    // Unlike the models, arrivee and depart start inside the tunnel. They share one position and
    // size, so they coincide until one is moved along z.
    arrivee = &ajouter<engine::Plane>(*dmyScene, "arrivee", {0, kSurLeSol, 0},
                                      {kLargeur, 0.5f, kEpaisseurFace});
    arrivee->setRotationAngleX(90);
    arrivee->setMaterial(&tmsArrivee);
    depart = &ajouter<engine::Plane>(*dmyScene, "depart", {0, kSurLeSol, 0},
                                     {kLargeur, 0.5f, kEpaisseurFace});
    depart->setRotationAngleX(90);
    depart->setMaterial(&cmsDepart);

    struct Modele {
        engine::StrokeCube* TfPrincipale::*membre;
        const char* nom;
        std::uint32_t couleur;
        int tag;  // stored with the models but read by nothing: the instances carry their own
    };
    const Modele modeles[] = {
        {&TfPrincipale::modeleBonusAgrandir, "modeleBonusAgrandir", claLimegreen, 1},
        {&TfPrincipale::modeleBonusReduire, "modeleBonusReduire", claRed, 2},
        {&TfPrincipale::modeleBonusVie, "modeleBonusVie", claDeepskyblue, 2},
    };
    for (const Modele& m : modeles) {
        // The three cubes share one spot, 12 units to the side, and differ only in colour, name
        // and tag.
        auto& cube = ajouter<engine::StrokeCube>(*dmyScene, m.nom, {12, 0, 0}, {1, 1, 1});
        cube.setColor(m.couleur);
        cube.tag = m.tag;
        this->*m.membre = &cube;
    }
}

// The intro hangs from the scene root rather than dmyScene, so it is placed independently of the
// tunnel.
void TfPrincipale::construireIntro() {
    dmyIntro = &ajouter<engine::Dummy>(affichage3D.scene(), "dmyIntro", {0, 0, 0}, {1, 1, 1});
    lIntro = &ajouter<engine::Text3D>(*dmyIntro, "lIntro", {0, 0, 0}, {10, 3, 0.5f});
    lIntro->setRotationAngleX(340);  // square to the design camera, which looks down 20 degrees
    // The scale shrinks the 10 by 3 by 0.5 text box to 1 by 0.3 by 0.05 in the scene.
    lIntro->setScale({0.1f, 0.1f, 0.1f});
    lIntro->setText("Tubrix");
    lIntro->setFont({"Arial", 11, engine::FontWeight::Black, engine::FontSlant::Regular});
    lIntro->setFlatness(1);
    // The shared fonts are optional, and the pointer is dereferenced only when there is one.
    if (options_.polices) lIntro->shareFonts(*options_.polices);
    lIntro->setMaterial(MaterialSlot::Front, &lmsBalle);
    lIntro->setMaterial(MaterialSlot::Back, &lmsBalle);
    lIntro->setMaterial(MaterialSlot::Shaft, &lmsTunnel);
    // The title has its own click handler, so a click on the letters does the same as one beside
    // them.
    lIntro->onClick = [this](auto&) { affichage3DClick(); };

    lumiereIntro = &ajouter<engine::Light>(*dmyIntro, "lumiereIntro", {0, 0, 0}, {1, 1, 1});
    lumiereIntro->setLightType(engine::LightType::Directional);
    lumiereIntro->setColor(claWhite);
    lumiereIntro->setSpotCutOff(180);
}

void TfPrincipale::construireAnimations() {
    // Two animations of viewport properties that change nothing on screen serve as timers: the
    // frame tick and the dissolve's clock.
    aniPrincipale =
        &affichage3D.addAnimation<engine::FloatAnimation>(timer_, affichage3D, "RotationCenter.X");
    aniPrincipale->setStartValue(0);
    aniPrincipale->setStopValue(1);
    aniPrincipale->setDuration(0.2);
    // Looping keeps the tick coming; otherwise onProcess would stop after the first 0.2 seconds.
    aniPrincipale->setLoop(true);
    aniPrincipale->onProcess = [this](auto&) { aniPrincipaleProcess(); };

    // This one does not loop: it runs for two seconds, calling onProcess on the way, and then
    // reaches onFinish.
    aniTransition =
        &affichage3D.addAnimation<engine::FloatAnimation>(timer_, affichage3D, "Position.X");
    aniTransition->setStartValue(0);
    aniTransition->setStopValue(1);
    aniTransition->setDuration(2);
    aniTransition->onProcess = [this](auto&) { aniTransitionProcess(); };
    aniTransition->onFinish = [this](auto&) { aniTransitionFinish(); };

    // The effect belongs to the viewport and the form only points to it. It starts disabled, so
    // the progress and target set here do not show until it is enabled.
    DissolveTransitionEffect1 = &affichage3D.dissolve();
    DissolveTransitionEffect1->enabled = false;
    DissolveTransitionEffect1->setProgress(100);
    DissolveTransitionEffect1->randomSeed = 0.2f;
    DissolveTransitionEffect1->target = &images.fond;
}
