// The main window's operations on the reference library: the Greek letters of the Bailly lexicon,
// the critical apparatus of the current passage and the chapter audio of the Hebrew context menu.
#include "app/frm_bible.h"
#include "library/frm_browser.h"
#include "library/library_procedures.h"
#include "platform/services.h"

using namespace Qt::StringLiterals;

namespace kestrin {

// The Greek letters are public operations: other windows open the lexicon at a letter with them.
void FrmBible::mnuAlpha_Click() { openBaillyLetter(u"mnuAlpha"_s); }
void FrmBible::mnuBeta_Click() { openBaillyLetter(u"mnuBeta"_s); }
void FrmBible::mnuGamma_Click() { openBaillyLetter(u"mnuGamma"_s); }
void FrmBible::mnuDelta_Click() { openBaillyLetter(u"mnuDelta"_s); }
void FrmBible::mnuEpsilonn_Click() { openBaillyLetter(u"mnuEpsilonn"_s); }
void FrmBible::mnuDzeta_Click() { openBaillyLetter(u"mnuDzeta"_s); }
void FrmBible::mnuEta_Click() { openBaillyLetter(u"mnuEta"_s); }
void FrmBible::mnuTheta_Click() { openBaillyLetter(u"mnuTheta"_s); }
void FrmBible::mnuIota_Click() { openBaillyLetter(u"mnuIota"_s); }
void FrmBible::mnuKappa_Click() { openBaillyLetter(u"mnuKappa"_s); }
void FrmBible::mnuLambda_Click() { openBaillyLetter(u"mnuLambda"_s); }
void FrmBible::mnuMu_Click() { openBaillyLetter(u"mnuMu"_s); }
void FrmBible::mnuNu_Click() { openBaillyLetter(u"mnuNu"_s); }
void FrmBible::mnuXi_Click() { openBaillyLetter(u"mnuXi"_s); }
void FrmBible::mnuOmicronn_Click() { openBaillyLetter(u"mnuOmicronn"_s); }
void FrmBible::mnuPi_Click() { openBaillyLetter(u"mnuPi"_s); }
void FrmBible::mnuRho_Click() { openBaillyLetter(u"mnuRho"_s); }
void FrmBible::mnuSigma_Click() { openBaillyLetter(u"mnuSigma"_s); }
void FrmBible::mnuTau_Click() { openBaillyLetter(u"mnuTau"_s); }
void FrmBible::mnuUpsilonn_Click() { openBaillyLetter(u"mnuUpsilonn"_s); }
void FrmBible::mnuPhi_Click() { openBaillyLetter(u"mnuPhi"_s); }
void FrmBible::mnuKhi_Click() { openBaillyLetter(u"mnuKhi"_s); }
void FrmBible::mnuPsi_Click() { openBaillyLetter(u"mnuPsi"_s); }
void FrmBible::mnuOmega_Click() { openBaillyLetter(u"mnuOmega"_s); }

// Public: the critical-apparatus window opens the apparatus page of the current passage with it.
void FrmBible::mnuApparatCritique_Click() {
    openCriticalApparatus(cbolivre->Text(), txtChapitre->Text(), txtVerset->Text());
}

// The hidden web viewer plays the recording of the current chapter; the same item stops it.
void FrmBible::mnuAudioHebrew_Click() {
    frmBrowser->setVisible(false);
    mnuAudioHebrew->setEnabled(false);

    // Stop: the recording ends with the viewer.
    if (lectureEnCours) {
        frmBrowser.Unload();
        lectureEnCours = false;
        mnuAudioHebrew->setEnabled(true);
        return;
    }

    // Another version: offer to switch to one that has the recordings.
    if (!hasHebrewAudio(cboversion->Text())) {
        const int answer = MsgBox(
            u"Cette fonctionnalité n'est disponible que pour les versions BHS, "
            "BHS+ et TM\r\nVoulez-vous basculer vers BHS+?"_s,
            vbYesNo + vbInformation);
        if (answer == vbYes) {
            cbolivre->setText(u"Genèse"_s);
            cboversion->setText(u"BHS+"_s);
        }
        // Nothing plays: the item stays available.
        mnuAudioHebrew->setEnabled(true);
        return;
    }

    // Play.
    const QString address = hebrewAudioAddress(cbolivre->Text(), txtChapitre->Text());
    if (address.isEmpty()) {
        // A book or chapter that could only steer the address: nothing is requested.
        mnuAudioHebrew->setEnabled(true);
        return;
    }
    frmBrowser.get();
    frmBrowser->setVisible(false);
    frmBrowser->cboAddress->setText(address);
    frmBrowser->setVisible(false);
    lectureEnCours = true;
}

}  // namespace kestrin
