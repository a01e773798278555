#include "readers/hebrew.h"

#include <algorithm>

#include "common/book_tables.h"
#include "common/codings.h"
#include "common/install_folder.h"
#include "common/text_file.h"
#include "common/vbstring.h"
#include "platform/services.h"
#include "readers/reader_core.h"

namespace kestrin {

void fctLireBHSV(QString& livre, QString& chapitre, QString& verset) {
    const QString path = installPath(QStringLiteral("\\modules\\BHSv\\wtt.txt"));
    const QString wordList = installPath(QStringLiteral("\\tools\\temp.txt"));
    setPassageRightToLeft(true);

    // Only the 39 Old Testament rows of E3 are known here.
    const qsizetype row = frenchMasterList().indexOf(livre);
    const QString code =
        row >= 0 && row < kOldTestamentBooks ? bookCode(QString::fromUtf16(kStyleE3), livre) : QString();
    const QString key = verseLineKey(code, chapitre, verset);

    const std::optional<QString> text = findVerse(path, key, RecordRead::Line, Match::Last);
    if (text) {
        showVerse(*text);
        // The word list keeps the stored bytes ("ƒ" included): one word per line.
        writeChannel(wordList, vb::Replace(*text, QStringLiteral(" "), QStringLiteral("\r\n")));
    }
    showVerse(vb::Replace(passageText(), QStringLiteral("ƒ"), QStringLiteral("-")));
    setPassageFont(QStringLiteral("Bwhebb"), 18);
    showReference(livre, chapitre, verset);
}


void fctLireBHS(QString& livre, QString& chapitre, QString& verset) {
    const QString path = installPath(QStringLiteral("\\modules\\bhs\\bhs.txt"));
    setPassageFontName(QStringLiteral("OLBHEB"));
    setPassageFontSize(14);

    const QString code = bookCode(QString::fromUtf16(kStyleF3BHS), livre);
    if (code.isEmpty()) {
        MsgBox(QStringLiteral("Vous n'avez pas sélectionné de livre !"), vbOKOnly | vbExclamation,
               QStringLiteral("Quel verset désirez-vous ?"));
        return;
    }
    const QString key = codedRecordKey(code, chapitre, verset);
    QString verse = findVerse(path, key, RecordRead::Field, Match::First).value_or(QString());
    std::reverse(verse.begin(), verse.end());
    showVerse(u':' + bhsToOlbheb(verse));
    setPassageAlignment(Alignment::Right);
}

}  // namespace kestrin
