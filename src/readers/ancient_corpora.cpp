#include "readers/ancient_corpora.h"

#include <vector>

#include "common/book_tables.h"
#include "common/cp1252.h"
#include "common/file_error.h"
#include "common/install_folder.h"
#include "common/text_file.h"
#include "common/vbstring.h"
#include "readers/reader_core.h"

using namespace Qt::StringLiterals;

namespace kestrin {

std::optional<QString> findContinuedVerse(const QString& path, const QString& key, const QString& workCode,
                                          const QString& joiner, Match match) {
    const TextFile file(path);
    // The first line read of an empty file fails.
    if (file.bytes().isEmpty()) throw FileError(path, u"no line"_s);
    if (!cp1252::hasBytes(key) || !cp1252::hasBytes(workCode)) return std::nullopt;
    const QByteArray k = cp1252::encode(key);
    const QByteArray code = cp1252::encode(workCode);

    std::vector<QByteArrayView> lines;
    file.forEachLine([&](QByteArrayView line) {
        lines.push_back(line);
        return true;
    });
    std::optional<QString> found;
    for (size_t i = 0; i < lines.size(); ++i) {
        if (!lines[i].startsWith(k)) continue;
        QString text = cp1252::decode(lines[i].sliced(k.size()));
        size_t next = i + 1;
        for (; next < lines.size() && !lines[next].startsWith(code); ++next)
            text += joiner + cp1252::decode(lines[next]);
        found = text;
        if (match == Match::First) break;
        // The line that ended the continuation is not tested against the key.
        i = next;
    }
    return found;
}

// The Apostolic Fathers readers: continuation lines joined with one blank, the last match shown,
// then the font and the reference.
void readApostolicFathers(const QString& modulePath, const QString& livre, const QString& chapitre,
                          const QString& verset, const QString& fontName, double fontSize) {
    const QString code = workCode(WorkCorpus::ApostolicFathers, livre);
    const std::optional<QString> text =
        findContinuedVerse(modulePath, verseLineKey(code, chapitre, verset), code, u" "_s, Match::Last);
    if (text) showVerse(*text);
    setPassageFont(fontName, fontSize);
    showReference(livre, chapitre, verset);
}

void fctLirePeresEn(QString& livre, QString& chapitre, QString& verset) {
    const QString module =
        versionName() == u"Lightfoot" ? u"\\modules\\APF\\Lightfoot.txt"_s : u"\\modules\\APF\\ape.txt"_s;
    readApostolicFathers(installPath(module), livre, chapitre, verset, u"Times"_s, 12);
}

void fctLirePereGrecs(QString& livre, QString& chapitre, QString& verset) {
    readApostolicFathers(installPath(u"\\modules\\APF\\apfg.txt"_s), livre, chapitre, verset, u"Bwgrkn"_s,
                         14);
}

namespace {

// A corpus of one line per verse, keyed by the work's code: the last line holding the key is shown,
// then the font and the reference.
void readWorkLine(WorkCorpus corpus, const QString& module, const QString& livre, const QString& chapitre,
                  const QString& verset, const QString& fontName, double fontSize) {
    const QString key = verseLineKey(workCode(corpus, livre), chapitre, verset);
    const std::optional<QString> text = findVerse(installPath(module), key, RecordRead::Line, Match::Last);
    if (text) showVerse(*text);
    setPassageFont(fontName, fontSize);
    showReference(livre, chapitre, verset);
}

}  // namespace

void fctLireANF(QString& livre, QString& chapitre, QString& verset) {
    readWorkLine(WorkCorpus::AnteNiceneFathers, u"\\modules\\ANF\\anf.txt"_s, livre, chapitre, verset,
                 u"Times"_s, 12);
}

void fctLireHomere(QString& livre, QString& chapitre, QString& verset) {
    // The module's bytes are Greek only in the SPIonic coding's font.
    readWorkLine(WorkCorpus::Homer, u"\\modules\\HHG\\hhg.txt"_s, livre, chapitre, verset, u"SPIonic"_s, 12);
}

void fctLireFlaviusJosephe(QString& livre, QString& chapitre, QString& verset) {
    const bool greek = versionName() == u"Flavius Josèphe";
    const QString module = greek ? u"\\modules\\JOS\\jos.txt"_s : u"\\modules\\JOS\\joe.txt"_s;
    // The reference and the font come before the module is opened.
    showReference(livre, chapitre, verset);
    setPassageFont(greek ? u"Bwgrkn"_s : u"Times"_s, greek ? 14 : 12);

    const QString code = workCode(WorkCorpus::Josephus, livre);
    // The trimmed key ends with the verse number: the first line in canonical order wins.
    const QString key = vb::Trim(verseLineKey(code, chapitre, verset));
    const std::optional<QString> text =
        findContinuedVerse(installPath(module), key, code, QString(), Match::First);
    if (text) showVerse(tildesToCommas(*text));
}

void fctLireTIS(QString& livre, QString& chapitre, QString& verset) {
    const QString code = bookCode(QString::fromUtf16(kStyleE3), livre, BookRows::NewTestament);
    const QString key = verseLineKey(code, chapitre, verset);
    const std::optional<QString> text =
        findVerse(installPath(u"\\modules\\TIS\\tis.txt"_s), key, RecordRead::Line, Match::First);
    if (text) showVerse(tildesToCommas(*text));
    setPassageFont(u"Bwgrkn"_s, 14);
    showReference(livre, chapitre, verset);
}

}  // namespace kestrin
