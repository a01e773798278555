#include "app/word_cleaning.h"
#include "common/book_tables.h"

namespace kestrin {

void fctVerseKestrinFr(QString& livre) {
    // The New Testament is the end of the French master list, compared exactly.
    const QStringList& books = frenchMasterList();
    for (qsizetype i = kOldTestamentBooks; i < books.size(); ++i) {
        if (livre == books[i]) {
            livre = QStringLiteral("nt");
            return;
        }
    }
}

}  // namespace kestrin
