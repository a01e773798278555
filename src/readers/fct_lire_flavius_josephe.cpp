#include "common/install_folder.h"
#include "common/vbstring.h"
#include "readers/reader_core.h"
#include "readers/readers_ancient.h"

namespace kestrin {

void fctLireFlaviusJosephe(QString& livre, QString& chapitre, QString& verset) {
    const bool greek = versionName() == u"Flavius Josèphe";
    const QString module = greek ? u"\\modules\\JOS\\jos.txt"_qs : u"\\modules\\JOS\\joe.txt"_qs;
    // The reference and the font come before the module is opened.
    showReference(livre, chapitre, verset);
    setPassageFont(greek ? u"Bwgrkn"_qs : u"Times"_qs, greek ? 14 : 12);

    const QString code = workCode(WorkCorpus::Josephus, livre);
    // The trimmed key ends with the verse number: the first line in canonical order wins.
    const QString key = vb::Trim(verseLineKey(code, chapitre, verset));
    const std::optional<QString> text =
        findContinuedVerse(installPath(module), key, code, QString(), Match::First);
    if (text) showVerse(tildesToCommas(*text));
}

}  // namespace kestrin
