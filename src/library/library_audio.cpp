// The chapter audio of the Hebrew context menu: the hidden web viewer plays the recording of the
// current chapter; the same item stops it.
#include "app/frm_bible.h"
#include "common/vbstring.h"
#include "library/frm_browser.h"
#include "library/library_commands.h"
#include "library/library_viewers.h"
#include "library/web_hosts.h"
#include "platform/services.h"

namespace kestrin {
namespace {

// The folder and file name of each book's recordings on the audio site (sent in lower case).
struct Recording {
    const char16_t* book;
    const char16_t* name;
};

const Recording kRecordings[] = {
    {u"Genèse", u"01_genesis"},
    {u"Exode", u"02_exodus"},
    {u"Lévitique", u"03_leviticus"},
    {u"Nombres", u"04_numbers"},
    {u"Deutéronome", u"05_Deuteronomus"},
    {u"Josué", u"06_joshua"},
    {u"Juges", u"07_judges"},
    {u"Ruth", u"08_Ruth"},
    {u"1 Samuel", u"09_1-Samuel"},
    {u"2 Samuel", u"10_2-Samuel"},
    {u"1 Rois", u"11_1-Kings"},
    {u"2 Rois", u"12_2-Kings"},
    {u"1 Chroniques", u"13_1-Chronicles"},
    {u"2 Chroniques", u"14_2-Chronicles"},
    {u"Esdras", u"15_Ezra"},
    {u"Néhémie", u"16_Nehemia"},
    {u"Esther", u"17_Esther"},
    {u"Job", u"18_Job"},
    {u"Psaumes", u"19_Psalms"},
    {u"Proverbes", u"20_Proverbs"},
    {u"Ecclésiaste", u"21_Ecclesiastes"},
    {u"Cantique des cantiques", u"22_songofsolomon"},
    {u"Esaïe", u"23_Isaiah"},
    {u"Jérémie", u"24_Jeremiah"},
    {u"Lamentations", u"25_Lamentations"},
    {u"Ezéchiel", u"26_Ezekiel"},
    {u"Daniel", u"27_Daniel"},
    {u"Osée", u"28_Hosea"},
    {u"Joël", u"29_Joel"},
    {u"Amos", u"30_Amos"},
    {u"Abdias", u"31_Obadiah"},
    {u"Jonas", u"32_Jonah"},
    {u"Michée", u"33_Micah"},
    {u"Nahoum", u"34_Nahum"},
    {u"Habaquq", u"35_Habakkuk"},
    {u"Sophonie", u"36_Zephaniah"},
    {u"Aggée", u"37_Haggai"},
    {u"Zacharie", u"38_Zechariah"},
    {u"Malachie", u"39_Malachi"},
};

const QStringList kAudioVersions = {QStringLiteral("BHS"), QStringLiteral("BHS+"), QStringLiteral("TM")};

// The recording name of a book; a book the table does not hold is taken as its own name.
QString recordingName(const QString& livre) {
    for (const Recording& r : kRecordings)
        if (livre == QStringView(r.book)) return QString::fromUtf16(r.name);
    return livre;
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
