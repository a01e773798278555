#include "common/install_folder.h"
#include "readers/reader_core.h"
#include "readers/readers_ancient.h"

namespace kestrin {

void fctLireHomere(QString& livre, QString& chapitre, QString& verset) {
    const QString key = verseLineKey(workCode(WorkCorpus::Homer, livre), chapitre, verset);
    const std::optional<QString> text =
        findVerse(installPath(u"\\modules\\HHG\\hhg.txt"_qs), key, RecordRead::Line, Match::Last);
    if (text) showVerse(*text);
    // The module's bytes are Greek only in the SPIonic coding's font.
    setPassageFont(u"SPIonic"_qs, 12);
    showReference(livre, chapitre, verset);
}

}  // namespace kestrin
