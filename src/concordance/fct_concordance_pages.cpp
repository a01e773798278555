#include <QByteArrayView>

#include "common/cp1252.h"
#include "common/file_error.h"
#include "common/html_page.h"
#include "common/install_folder.h"
#include "common/text_file.h"
#include "common/vbstring.h"
#include "common/word_bounds.h"
#include "concordance/concordance_scan.h"
#include "concordance/frm_concord.h"
#include "concordance/frm_tamo_graphe.h"
#include "concordance/shown_page.h"
#include "concordance/word_concordance_pages.h"

using namespace Qt::StringLiterals;

namespace kestrin {

QString highlightedPiece(const QString& line, qsizetype from, qsizetype to, const ScanWord& word,
                         const QString& before, const QString& after) {
    to = std::min(to, line.size());
    from = std::clamp<qsizetype>(from, 0, to);
    const QString sought = cp1252::decode(word.bytes);
    // A word that must be bounded is marked where it stands so in the verse text, as the scan found it.
    const qsizetype text =
        word.bounded() ? word.verseTextStart(cp1252::encode(line.left(kVerseKeyReach + 1))) : 0;
    const auto bounds = [&](qsizetype i) {
        const QChar c = line[i];
        return cp1252::hasByte(c) && word.bounds[static_cast<unsigned char>(cp1252::toByte(c))];
    };
    const auto stands = [&](qsizetype at, qsizetype end) {
        return at >= text && (!word.boundBefore || at == 0 || bounds(at - 1)) &&
               (!word.boundAfter || end == line.size() || bounds(end));
    };
    QString out;
    qsizetype done = from;  // the piece is written up to here
    if (!sought.isEmpty()) {
        qsizetype at = line.indexOf(sought);
        while (at >= 0 && at < to) {
            const qsizetype end = at + sought.size();
            if (end > to) break;
            if (!stands(at, end)) {
                at = line.indexOf(sought, at + 1);
                continue;
            }
            if (end > from) {
                const qsizetype begin = std::max(at, from);
                out += html::text(line.mid(done, begin - done)) + before +
                       html::text(line.mid(begin, end - begin)) + after;
                done = end;
            }
            at = line.indexOf(sought, end);
        }
    }
    return out + html::text(line.mid(done, to - done));
}

namespace {

constexpr const char16_t* kPlainBefore = u"<font color ='red'>";
constexpr const char16_t* kStrongBefore = u"<font color ='red'><strong>";
constexpr const char16_t* kStrongTightBefore = u"<font color='red'><strong>";
constexpr const char16_t* kPlainAfter = u"</font>";
constexpr const char16_t* kStrongAfter = u"</strong></font>";

// The reference of a verse line (common/verse_lines.h). A line without ":" is no verse line.
bool reference(const QString& line, QString& ref) {
    const std::optional<qsizetype> length = pageReferenceLength(QStringView(line));
    if (!length) return false;
    ref = line.left(*length);
    return true;
}

// Calls onLine with each line of the module that holds `word`, decoded. A missing or unreadable
// module gives no line.
template <typename F>
void scan(const QString& module, const ScanWord& word, Letters letters, F&& onLine) {
    if (word.bytes.isEmpty()) return;
    runStep([&] {
        const TextFile file(installPath(module));
        forEachLineHolding(file.bytes(), word, letters,
                           [&](QByteArrayView line, qsizetype) { onLine(cp1252::decode(line)); });
    });
}

// The term of a page as the window hands it on (a blank, the word, a blank), found in a text of the
// coding `codingFont` as a whole word: bounded on each side by a byte that bounds its words, in the
// verse text after the verse key of the module's shape `keys`.
ScanWord termIn(const QString& term, QStringView codingFont, VerseKeys keys) {
    return ScanWord(term, wordBounds(codingFont), verseKeyShape(keys));
}

QString countText(qint64 count) { return u' ' + QString::number(count); }

void show(const QString& page) {
    // The page is written into the window's own view; the window is made (hidden) when needed.
    showPage(frmConcord->ctlResultat, u"<font face='Arial' size='2'>"_s + page + u"</font>"_s);
}

// NA27 and LXX: the truncation mark "^" turns a term into the start of a word (what precedes it);
// a leading "^" is dropped, so the rest is sought as the end of a word.
void greekPage(QString& mot, const QString& module, const QString& corpus) {
    QString sought = mot;
    const qsizetype lead = sought.size() - vb::LTrim(sought).size();
    if (sought.mid(lead).startsWith(u'^')) sought = sought.mid(lead + 1);
    const bool wildcard = mot.contains(u'^');
    const qsizetype mark = sought.indexOf(u'^');
    if (mark >= 0) sought = sought.left(mark);
    if (vb::Trim(sought).isEmpty()) sought.clear();  // nothing but blanks: no word to find
    const ScanWord word = termIn(sought, u"Bwgrkn", VerseKeys::ReferenceLines);
    const QString before = QString::fromUtf16(wildcard ? kStrongBefore : kPlainBefore);
    const QString after = QString::fromUtf16(wildcard ? kStrongAfter : kPlainAfter);

    QString blocks;
    qint64 count = 0;
    scan(module, word, Letters::Exact, [&](const QString& line) {
        QString ref;
        if (!reference(line, ref)) return;
        // A verse may start with a breathing, which the coding's font draws over the glyph before
        // it: a no-break space in the verse's font holds it, as in the study pages, so that it is
        // not drawn over the reference's last digit.
        blocks += u"<br><font face='Arial' size='2'><strong>"_s + html::text(ref) +
                  u"</strong></font> <font face='Bwgrkn' size='3'>&nbsp;"_s +
                  highlightedPiece(line, ref.size(), line.size(), word, before, after) + u"</font>"_s;
        ++count;
    });
    show(u"<font face ='Arial'>Résultats pour <font face = 'Bwgrkn' size='4'>"_s + html::text(mot) +
         u"</font> dans "_s + corpus + u" : <b>"_s + countText(count) +
         countWord(count, u" passage "_s, u" passages "_s) + u"</font></b><hr>"_s + blocks);
}

}  // namespace

void fctConcordanceNA27Concord(QString& mot) { greekPage(mot, u"\\modules\\NA27\\na27.txt"_s, u"NA27"_s); }

void fctConcordanceLXXConcord(QString& mot) { greekPage(mot, u"\\modules\\LXX\\lxxt.txt"_s, u"LXX"_s); }

void fctConcordanceBHSConcord(QString& mot) {
    FrmTamoGraphe& t = *frmTamoGraphe;
    t.lstResultat->setVisible(true);
    t.lstResultat->Clear();
    QString blocks;
    qint64 count = 0;
    const QString before = QString::fromUtf16(kStrongTightBefore), after = QString::fromUtf16(kStrongAfter);
    const ScanWord word = termIn(mot, u"Bwhebb", VerseKeys::ReferenceLines);
    scan(u"\\modules\\BHSv\\wtt.txt"_s, word, Letters::Exact, [&](const QString& line) {
        QString ref;
        if (!reference(line, ref)) return;
        blocks += u"<br><font face='Bwhebb' size='5'>"_s +
                  highlightedPiece(line, ref.size(), line.size(), word, before, after) +
                  u"</font><font face ='Arial' size='2'>"_s + html::text(ref) + u"</font><br>"_s;
        ++count;
    });
    show(u"<font face ='Arial'>Résultats pour <font face = 'Bwhebb' size='5'>"_s + html::text(mot) +
         u"</font> dans BHS : <b>"_s + countText(count) + u" passages </font></b><hr><p align='right'>"_s +
         blocks);
}

void fctConcordTM(QString& mot) {
    mot = vb::Trim(mot);
    QString blocks;
    qint64 count = 0;
    const QString before = QString::fromUtf16(kPlainBefore), after = QString::fromUtf16(kPlainAfter);
    // A blank before the word: the start of a word, found in any case and marked where it is as typed.
    const ScanWord word =
        termIn(mot.isEmpty() ? QString() : u' ' + mot, u"Bwhebb", VerseKeys::ReferenceLines);
    scan(u"\\modules\\bhs\\tm.txt"_s, word, Letters::AnyCase, [&](const QString& line) {
        QString ref;
        if (!reference(line, ref)) return;
        blocks += u"<br><font face='Bwhebb' size='5'>"_s +
                  highlightedPiece(line, ref.size(), line.size(), word, before, after) +
                  u"</font><font face='Arial' size='2'><strong> "_s + html::text(ref) +
                  u"</strong></font> "_s;
        ++count;
    });
    show(u"<font face ='Arial'>Résultats pour <font face = 'Bwhebb' size='5'>"_s + html::text(mot) +
         u"</font> dans TM : <b>"_s + countText(count) + countWord(count, u" mot "_s, u" mots "_s) +
         u"</font></b><hr><p align='right'>"_s + blocks + u"</p>"_s);
}

void fctConcordanceVulgate(QString& mot) {
    QString blocks;
    qint64 count = 0;
    const QString before = QString::fromUtf16(kStrongTightBefore), after = QString::fromUtf16(kStrongAfter);
    const ScanWord word = termIn(mot, {}, VerseKeys::CodedRecords);
    scan(u"\\modules\\Vg\\vulgate.txt"_s, word, Letters::AnyCase, [&](const QString& line) {
        blocks += u"<br>&#8226; "_s + highlightedPiece(line, 0, line.size(), word, before, after);
        ++count;
    });
    show(u"<font face ='Arial'>Résultats pour "_s + html::text(mot) + u"dans la Vulgate : <b>"_s +
         countText(count) + countWord(count, u" passage "_s, u" passages "_s) + u"</font></b><hr>"_s +
         blocks);
}

QString wordConcordancePageLSG(const QString& mot, const QStringList& lines) {
    QString blocks;
    const QString before = QString::fromUtf16(kStrongTightBefore), after = QString::fromUtf16(kStrongAfter);
    const ScanWord word = termIn(mot, {}, VerseKeys::ReferenceLines);
    for (const QString& line : lines)
        blocks += u"<br>&#8226; "_s + highlightedPiece(line, 0, 200, word, before, after) + u"..."_s;
    return u"<font face='Arial' size='2'>Résultats pour \"<i>"_s + html::text(mot) +
           u"</i>\" dans LSG : <b>"_s + countText(lines.size()) + u" passages </b><hr>"_s + blocks +
           u"</font>"_s;
}

}  // namespace kestrin
