// The results file, the results panel and the level selection.

#include "form/principale.h"

// Stand-ins until the results are built.
void TfPrincipale::ChargerResultats() {}
bool TfPrincipale::EnregistrerResultat() {
    return false;
}
void TfPrincipale::actSelectionnerNiveauExecute() {}
void TfPrincipale::actStatistiquesExecute() {}
void TfPrincipale::btnNiveau1Click(engine::ui::Control& sender) {
    LancerPartie(sender.tag);
}
void TfPrincipale::btnRetourClick() {}
void TfPrincipale::btnOKClick() {}
