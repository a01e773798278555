#include "common/install_folder.h"
#include "morphology_greek/frm_parse2.h"
#include "common/book_tables.h"
#include "readers/readers_tagged.h"

namespace kestrin {

void fctLireNA27(QString& livre, QString& chapitre, QString& verset) {
    const QString path = installPath(QStringLiteral("\\modules\\NA27\\na27p.txt"));
    const QString key = readTaggedGreekVerse(path, QString::fromUtf16(kStyleE3), livre, chapitre, verset);
    // The key, closing blank included, is what the morphological analysis of a word looks up.
    frmParse2->Text1->setText(key);
}

}  // namespace kestrin
