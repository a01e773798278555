/*
 * Finds a verse of the anf.txt module by a key made from the work's code, chapter and verse.
 */
#include "common/install_folder.h"
#include "readers/reader_core.h"
#include "readers/readers_ancient.h"

namespace kestrin {

void fctLireANF(QString& livre, QString& chapitre, QString& verset) {
    const QString key = verseLineKey(workCode(WorkCorpus::AnteNiceneFathers, livre), chapitre, verset);
    const std::optional<QString> text =
        findVerse(installPath(u"\\modules\\ANF\\anf.txt"_qs), key, RecordRead::Line, Match::Last);
    // The font and reference change even when no line matches.
    if (text) showVerse(*text);
    setPassageFont(u"Times"_qs, 12);
    showReference(livre, chapitre, verset);
}

}  // namespace kestrin
