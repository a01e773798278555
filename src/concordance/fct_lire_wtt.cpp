#include "concordance/fct_lire_wtt.h"

#include "app/frm_bible.h"
#include "common/book_tables.h"
#include "common/file_error.h"
#include "readers/reader_core.h"

using namespace Qt::StringLiterals;

namespace kestrin {

void fctLireWTT(const QString& livre, const QString& chapitre, const QString& verset) {
    FrmBible& bible = *frmBible;
    const QString code = bookCode(QString::fromUtf16(kStyleE3), livre);
    if (!code.isEmpty()) {
        // A file that cannot be read is a verse not found: the box keeps its text.
        runStep([&] {
            const std::optional<QString> text =
                findVerse(u"\\modules\\bhs\\tm.txt"_s, verseLineKey(code, chapitre, verset),
                          RecordRead::Field, Match::Last);
            if (text) bible.txtPassage->setText(*text);
        });
    }
    bible.txtPassage->setFontSize(14);
    bible.txtPassage->setFontName(u"Bwhebb"_s);
    bible.lblchapitre->setCaption(livre + u' ' + chapitre + u':' + verset);
}

}  // namespace kestrin
