#include "common/install_folder.h"
#include "common/vbstring.h"
#include "common/book_tables.h"
#include "readers/reader_core.h"
#include "readers/readers.h"

namespace kestrin {

void fctLireNA26(QString& livre, QString& chapitre, QString& verset) {
    const QString path = installPath(QStringLiteral("\\modules\\NA26\\na26.txt"));
    const QString code = bookCode(QString::fromUtf16(kStyleF3), livre, BookRows::NewTestament);
    // The module writes chapter and verse with two digits at least; the caller gets that form back.
    chapitre = twoDigitNumber(chapitre);
    verset = twoDigitNumber(verset);
    const QString key = na26Key(code, chapitre, verset);
    const std::optional<QString> text = findVerse(path, key, RecordRead::Field, Match::First);
    if (text) {
        // Capitals to lower case, then the final sigma before a blank or a punctuation mark.
        static const std::vector<ReplacementRule> fixes = {
            {QStringLiteral("~"), QStringLiteral(",")},   {QStringLiteral("s "), QStringLiteral("j ")},
            {QStringLiteral("s,"), QStringLiteral("j,")}, {QStringLiteral("s."), QStringLiteral("j.")},
            {QStringLiteral("s:"), QStringLiteral("j:")},
        };
        showVerse(applyRules(vb::LCase(*text), fixes));
    }
    setPassageFont(QStringLiteral("Grenet"), 12);
    showReference(livre, chapitre, verset);
}

}  // namespace kestrin
