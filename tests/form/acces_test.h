#pragma once

// The one door through which tests call the form's private operations.

#include "form/principale.h"

struct AccesTest {
    static void PlacerNiveau(TfPrincipale& f) { f.PlacerNiveau(); }
    static void ConstruireNiveau(TfPrincipale& f, int n) { f.ConstruireNiveau(n); }
    static void AvancerJeu(TfPrincipale& f) { f.AvancerJeu(); }
    static void AfficherVies(TfPrincipale& f) { f.AfficherVies(); }
    static bool toucheBalle(TfPrincipale& f, const engine::Node& o) { return f.toucheBalle(o); }
    static void ajouterBonus(TfPrincipale& f, const TBonusInfo& b) { f.ajouterBonus(b); }
};
