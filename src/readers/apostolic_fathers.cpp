#include "readers/reader_core.h"
#include "readers/readers_ancient.h"

namespace kestrin {

// The Apostolic Fathers readers: continuation lines joined with one blank, the last match shown,
// then the font and the reference.
void readApostolicFathers(const QString& modulePath, const QString& livre, const QString& chapitre,
                          const QString& verset, const QString& fontName, double fontSize) {
    const QString code = workCode(WorkCorpus::ApostolicFathers, livre);
    const std::optional<QString> text =
        findContinuedVerse(modulePath, verseLineKey(code, chapitre, verset), code, u" "_qs, Match::Last);
    if (text) showVerse(*text);
    setPassageFont(fontName, fontSize);
    showReference(livre, chapitre, verset);
}

}  // namespace kestrin
