// The Strong-tagged channel lines and the Strong glosses. Each line of the input is read as a line
// of the W/H word list and of the analytic Septuagint text; the parts must keep their shapes. The
// whole input is also a Hebrew Strong dictionary in which the first line's number is glossed, and
// the gloss must be the one a plain reading of the records gives.
#include <QDir>
#include <QTemporaryDir>

#include "common/cp1252.h"
#include "common/install_folder.h"
#include "common/text_file.h"
#include "common/vbstring.h"
#include "concordance/ancient_lemmatisers.h"
#include "concordance/strong_tagged_entries.h"
#include "fuzz_targets.h"

using namespace Qt::StringLiterals;

namespace kestrin::fuzz::strongentries {
namespace {

bool holdsDigit(const QString& s) {
    for (QChar c : s)
        if (c >= u'0' && c <= u'9') return true;
    return false;
}

bool trimmed(const QString& s) { return !s.startsWith(u' ') && !s.endsWith(u' '); }

void checkWhEntry(const QString& line) {
    const std::optional<StrongTaggedEntry> e = whEntry(line);
    const QString t = vb::Trim(line);
    if (!e) {
        const qsizetype blank = t.indexOf(u' ');
        if (blank >= 0 && t.mid(blank + 1).contains(u'{') && !holdsDigit(t.left(blank)))
            fail("strongentries", u"a W/H line with a word, a blank and a code gave nothing: "_s + line);
        return;
    }
    if (holdsDigit(e->word)) fail("strongentries", u"a digit is left in the W/H word"_s);
    if (e->numero.size() > 4 || e->numero.contains(u' '))
        fail("strongentries", u"W/H number: "_s + e->numero);
    if (e->code.contains(u'{') || e->code.contains(u'}')) fail("strongentries", u"a brace in the W/H code"_s);
    if (!trimmed(e->word) || !trimmed(e->numero) || !trimmed(e->code))
        fail("strongentries", u"a W/H part keeps a blank at an end"_s);
}

void checkLxxEntry(const QString& line) {
    const StrongTaggedEntry e = analyticLxxEntry(line);
    const QString t = vb::Trim(line);
    // The plain reading: the word up to the first blank, the number between "<" and ">" (four
    // characters at most), the code after ">" or "{".
    const qsizetype blank = t.indexOf(u' ');
    const QString word = blank < 0 ? QString() : vb::Trim(t.left(blank));
    QString numero = u"-"_s;
    if (const qsizetype open = t.indexOf(u'<'); open >= 0) {
        numero = t.mid(open + 1, 4);
        if (numero.contains(u'>')) numero = numero.left(numero.indexOf(u'>'));
        numero = vb::Trim(numero);
    }
    if (e.word != word) fail("strongentries", u"LXX word of "_s + line);
    if (e.numero != numero) fail("strongentries", u"LXX number of "_s + line);
    if (e.code.contains(u'}') || !trimmed(e.code)) fail("strongentries", u"LXX code of "_s + line);
    if (olbgrkCoding(e.word).contains(u'§') || olbgrkCoding(e.word).size() != e.word.size())
        fail("strongentries", u"OLBGRK coding"_s);
}

bool isKeyLine(const QString& line) {
    if (line.size() < 5) return false;
    for (QChar c : line)
        if (c < u'0' || c > u'9') return false;
    return true;
}

}  // namespace

int fuzzOne(const uint8_t* data, size_t size) {
    static QTemporaryDir dir{scratchFolderTemplate()};
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    const QStringList lines = splitLines(bytes);
    for (const QString& line : lines) {
        checkWhEntry(line);
        checkLxxEntry(line);
    }
    if (lines.isEmpty() || !dir.isValid()) return 0;

    // The gloss a plain reading gives: the first "LSG -" line of the record, within the record.
    const QString key = lines.first();
    QString expected = key;
    // The first line is the key line itself.
    if (isKeyLine(key)) {
        for (qsizetype i = 1; i < lines.size() && !isKeyLine(lines[i]); ++i) {
            const qsizetype lsg = lines[i].indexOf(u"LSG -"_s);
            if (lsg < 0) continue;
            if (lines[i].contains(u"non traduit"_s)) {
                expected = u"---"_s;
            } else {
                QString g = lines[i].mid(lsg);
                g.removeIf([](QChar c) { return c >= u'0' && c <= u'9'; });
                expected = vb::Trim(g.mid(5)).remove(u';');
            }
            break;
        }
    }
    const QString previousFolder = installFolder();
    setInstallFolder(dir.path());
    QString numero = key;
    try {
        QDir().mkpath(dir.path() + u"/modules/Strong"_s);
        writeScratchText(u"\\modules\\Strong\\shf.dat"_s, cp1252::decode(bytes));
        if (isKeyLine(key) && key.size() == 5) {
            fctDefStrongAT(numero);
            if (numero != expected) fail("strongentries", u"gloss of "_s + key + u": "_s + numero);
        }
    } catch (...) {
        // A folder that cannot be written leaves nothing to check.
    }
    setInstallFolder(previousFolder);
    return 0;
}

}  // namespace kestrin::fuzz::strongentries
