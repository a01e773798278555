// The main window's operations on the reference library: the Greek letters of the Bailly lexicon,
// the critical apparatus of the current passage and the chapter audio of the Hebrew context menu.
#include "app/frm_bible.h"
#include "library/frm_browser.h"
#include "library/library_procedures.h"
#include "platform/services.h"

namespace kestrin {

// The Greek letters are public operations: other windows open the lexicon at a letter with them.
void FrmBible::mnuAlpha_Click() { openBaillyLetter(QStringLiteral("mnuAlpha")); }
void FrmBible::mnuBeta_Click() { openBaillyLetter(QStringLiteral("mnuBeta")); }
void FrmBible::mnuGamma_Click() { openBaillyLetter(QStringLiteral("mnuGamma")); }
void FrmBible::mnuDelta_Click() { openBaillyLetter(QStringLiteral("mnuDelta")); }
void FrmBible::mnuEpsilonn_Click() { openBaillyLetter(QStringLiteral("mnuEpsilonn")); }
void FrmBible::mnuDzeta_Click() { openBaillyLetter(QStringLiteral("mnuDzeta")); }
void FrmBible::mnuEta_Click() { openBaillyLetter(QStringLiteral("mnuEta")); }
void FrmBible::mnuTheta_Click() { openBaillyLetter(QStringLiteral("mnuTheta")); }
void FrmBible::mnuIota_Click() { openBaillyLetter(QStringLiteral("mnuIota")); }
void FrmBible::mnuKappa_Click() { openBaillyLetter(QStringLiteral("mnuKappa")); }
void FrmBible::mnuLambda_Click() { openBaillyLetter(QStringLiteral("mnuLambda")); }
void FrmBible::mnuMu_Click() { openBaillyLetter(QStringLiteral("mnuMu")); }
void FrmBible::mnuNu_Click() { openBaillyLetter(QStringLiteral("mnuNu")); }
void FrmBible::mnuXi_Click() { openBaillyLetter(QStringLiteral("mnuXi")); }
void FrmBible::mnuOmicronn_Click() { openBaillyLetter(QStringLiteral("mnuOmicronn")); }
void FrmBible::mnuPi_Click() { openBaillyLetter(QStringLiteral("mnuPi")); }
void FrmBible::mnuRho_Click() { openBaillyLetter(QStringLiteral("mnuRho")); }
void FrmBible::mnuSigma_Click() { openBaillyLetter(QStringLiteral("mnuSigma")); }
void FrmBible::mnuTau_Click() { openBaillyLetter(QStringLiteral("mnuTau")); }
void FrmBible::mnuUpsilonn_Click() { openBaillyLetter(QStringLiteral("mnuUpsilonn")); }
void FrmBible::mnuPhi_Click() { openBaillyLetter(QStringLiteral("mnuPhi")); }
void FrmBible::mnuKhi_Click() { openBaillyLetter(QStringLiteral("mnuKhi")); }
void FrmBible::mnuPsi_Click() { openBaillyLetter(QStringLiteral("mnuPsi")); }
void FrmBible::mnuOmega_Click() { openBaillyLetter(QStringLiteral("mnuOmega")); }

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
        const int answer =
            MsgBox(QStringLiteral("Cette fonctionnalité n'est disponible que pour les versions BHS, "
                                  "BHS+ et TM\r\nVoulez-vous basculer vers BHS+?"),
                   vbYesNo + vbInformation);
        if (answer == vbYes) {
            cbolivre->setText(QStringLiteral("Genèse"));
            cboversion->setText(QStringLiteral("BHS+"));
        }
        // Nothing plays: the item stays available.
        mnuAudioHebrew->setEnabled(true);
        return;
    }

    // Play.
    const QString address = hebrewAudioAddress(cbolivre->Text(), txtChapitre->Text());
    frmBrowser.get();
    frmBrowser->setVisible(false);
    frmBrowser->cboAddress->setText(address);
    frmBrowser->setVisible(false);
    lectureEnCours = true;
}

}  // namespace kestrin
