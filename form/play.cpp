// One play step: the player group, the ball and its contacts, bonuses and lives.

#include "form/principale.h"

// Stand-ins until play is built.
void TfPrincipale::AvancerJeu() {}
void TfPrincipale::ObstacleRender(engine::Node&, engine::RenderContext&) {}
void TfPrincipale::aniCouleurContactFinish() {}
