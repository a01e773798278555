#include "common/book_tables.h"
#include "common/word_cleaning.h"

using namespace Qt::StringLiterals;

namespace kestrin {

void fctVerseKestrinFr(QString& livre) {
    // The New Testament is the end of the French master list, compared exactly.
    const QStringList& books = frenchMasterList();
    for (qsizetype i = kOldTestamentBooks; i < books.size(); ++i) {
        if (livre == books[i]) {
            livre = u"nt"_s;
            return;
        }
    }
}

}  // namespace kestrin
