// The chapter audio of the Hebrew context menu: the hidden web viewer plays the recording of the
// current chapter; the same item stops it.
#include "app/frm_bible.h"
#include "common/book_tables.h"
#include "common/vbstring.h"
#include "library/frm_browser.h"
#include "library/library_commands.h"
#include "library/library_viewers.h"
#include "library/web_hosts.h"
#include "platform/services.h"

namespace kestrin {
namespace {

const QStringList kAudioVersions = {QStringLiteral("BHS"), QStringLiteral("BHS+"), QStringLiteral("TM")};

// The recording name of a book; a book the table does not hold is taken as its own name.
QString recordingName(const QString& livre) {
    const QString name = bookCode(QString::fromUtf16(kStyleAudio), livre);
    return name.isEmpty() ? livre : name;
}

}  // namespace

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
    if (!kAudioVersions.contains(cboversion->Text())) {
        const int answer = MsgBox(QStringLiteral("Cette fonctionnalité n'est disponible que pour les versions BHS, "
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
    const QString name = vb::LCase(recordingName(cbolivre->Text()));
    const QString chapitre = threeDigits(txtChapitre->Text());
    const QString address =
        webAddress(web_hosts::kAudioBible, QStringLiteral("/audio/0123/OT/OTaudio/") + addressValue(name) +
                                               QStringLiteral("/") + addressValue(name) + QStringLiteral("_") +
                                               addressValue(chapitre) + QStringLiteral(".mp3"));
    frmBrowser.get();
    frmBrowser->setVisible(false);
    frmBrowser->cboAddress->setText(address);
    frmBrowser->setVisible(false);
    lectureEnCours = true;
}

MenuCommands audioCommands() {
    return {{QStringLiteral("mnuAudioHebrew"), [](FrmBible& w) { w.mnuAudioHebrew_Click(); }}};
}

}  // namespace kestrin
