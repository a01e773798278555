#include "common/book_tables.h"
#include "readers/reader_core.h"
#include "readers/readers.h"

namespace kestrin {

void readGreekCodedVerseRecord(const QString& modulePath, QString& livre, const QString& chapitre,
                               const QString& verset) {
    QString code = bookCode(QString::fromUtf16(kStyleF3), livre, BookRows::NewTestament);
    if (code.isEmpty()) {
        // A book outside the New Testament shows the same chapter and verse of Matthieu.
        livre = QStringLiteral("Matthieu");
        code = QStringLiteral("Mat");
        setBookBoxText(livre);
    }
    const QString key = codedRecordKey(code, chapitre, verset);
    const std::optional<QString> text = findVerse(modulePath, key, RecordRead::Field, Match::First);
    if (text) {
        // The module's own lettering brought to the Grenet coding.
        static const std::vector<ReplacementRule> fixes = {
            {QStringLiteral("c"), QStringLiteral("x")},
            {QStringLiteral("~"), QStringLiteral(",")},
            {QStringLiteral("V"), QStringLiteral("j")},
        };
        showVerse(applyRules(*text, fixes));
    }
    setPassageFont(QStringLiteral("Grenet"), 12);
    showReference(livre, chapitre, verset);
}

}  // namespace kestrin
