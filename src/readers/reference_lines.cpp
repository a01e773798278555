#include "readers/reference_lines.h"

#include "common/book_tables.h"
#include "common/file_error.h"
#include "common/install_folder.h"
#include "morphology_greek/frm_parse2.h"
#include "morphology_hebrew/frm_whm.h"
#include "readers/reader_core.h"

using namespace Qt::StringLiterals;

namespace kestrin {

void fctLireLSG(QString& livre, QString& chapitre, QString& verset) {
    const QString path = installPath(u"\\modules\\lsg\\lsgfr.txt"_s);
    // A name outside the style gives an empty code: the key then starts with the blank and matches
    // no line.
    const QString code = bookCode(QString::fromUtf16(kStyleE3), livre);
    const QString key = verseLineKey(code, chapitre, verset);
    const std::optional<QString> text = findVerse(path, key, RecordRead::Line, Match::Last);
    if (text) {
        if (isHebrewMorphologyWindowVisible())
            frmParse2->Text->setText(tildesToCommas(*text));
        else
            showVerse(tildesToCommas(*text));
    }
    setPassageFont(u"Times"_s, 12);
    showReference(livre, chapitre, verset);
}

// Reading the window's visibility is a use of it: it creates the window, hidden, the first time.
bool isHebrewMorphologyWindowVisible() { return frmWHM->Visible(); }

void readReferenceVerseLine(const QString& modulePath, const QString& livre, const QString& chapitre,
                            const QString& verset, const QString& fontName, double fontSize) {
    const QString code = bookCode(QString::fromUtf16(kStyleE3), livre);
    const std::optional<QString> text =
        findVerse(modulePath, verseLineKey(code, chapitre, verset), RecordRead::Line, Match::Last);
    if (text) showVerse(*text);
    showVerse(tildesToCommas(passageText()));
    setPassageFont(fontName, fontSize);
    showReference(livre, chapitre, verset);
}

void fctLireNET(QString& livre, QString& chapitre, QString& verset) {
    const QString version = versionName();
    QString module;
    if (version == u"NET")
        module = u"\\modules\\NET\\net.txt"_s;
    else if (version == u"JPS")
        module = u"\\modules\\JPS\\jps.txt"_s;
    // Under any other version name there is no module: the opening fails.
    if (module.isEmpty()) throw FileError(version, u"no module for this version"_s);
    readReferenceVerseLine(installPath(module), livre, chapitre, verset, u"Times"_s, 12);
}

void fctLireHNT(QString& livre, QString& chapitre, QString& verset) {
    // Bwhebb letters in display order, shown as stored; the caller sets the reading order.
    readReferenceVerseLine(installPath(u"\\modules\\HNT\\hnt.txt"_s), livre, chapitre, verset, u"Bwhebb"_s,
                           18);
}

}  // namespace kestrin
