#include "common/install_folder.h"
#include "morphology_greek/frm_parse2.h"
#include "common/book_tables.h"
#include "readers/reader_core.h"
#include "readers/readers.h"

namespace kestrin {

void fctLireLSG(QString& livre, QString& chapitre, QString& verset) {
    const QString path = installPath(QStringLiteral("\\modules\\lsg\\lsgfr.txt"));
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
    setPassageFont(QStringLiteral("Times"), 12);
    showReference(livre, chapitre, verset);
}

}  // namespace kestrin
