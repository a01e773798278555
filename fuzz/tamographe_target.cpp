// The concordance window's own scans and its hit codes. The input's first byte chooses a version of
// the window, its first line (after that byte) is the word, the rest the version's text.
// A version scanned as plain text: the count shown equals the hits, and each hit is, in file order,
// the next field of the text holding the word at the start of a word (any case, after a byte that
// is no letter or digit, in the verse text), cut to 45 characters and "...", "~" shown as ",", and
// every coded book prefix shown as the book's name from the table and a blank. A corpus version whose hits
// begin with a work code: a click on a hit puts the book that the code's row names (whatever book the
// version's load then shows), and the hit's chapter and verse, into the main window, or changes nothing when
// no row has the code.
#include "app/frm_bible.h"
#include "common/cp1252.h"
#include "common/vbstring.h"
#include "common/word_bounds.h"
#include "concordance/fct_concordance.h"
#include "concordance/frm_tamo_graphe.h"
#include "concordance/hit_codes.h"
#include "fuzz_support.h"
#include "plain_rules.h"

using namespace Qt::StringLiterals;

namespace kestrin::fuzz::tamographe {
namespace {

const char* const kTarget = "tamographe";

// The coded book prefixes replaced row after row, each everywhere, in table order.
QString namedPrefixes(QString text) {
    for (const CodedPrefixRow& row : codedPrefixTable()) text.replace(row.first, row.second + u' ');
    return text;
}

void checkPlainScan(const ScratchInstall& install, const ConcordanceDispatchRow& row, const QString& word,
                    const QByteArray& text) {
    const QString version = QString::fromUtf16(row.version);
    if (!install.write(QString::fromUtf16(row.module).replace(u'\\', u'/'), text)) return;
    FrmTamoGraphe& w = *frmTamoGraphe;
    frmBible->txtPassage->setText(QString());  // an empty word takes no selection instead
    w.txtRecherche->setText(word);
    w.cboversion->setText(version);
    w.lblResultat->setCaption(QString());
    runStep([&] { w.btnRechercher_Click(); });
    if (word.isEmpty()) return;

    QStringList hits = w.Text1->Text().split(u"\r\n"_s);
    if (hits == QStringList{QString()}) hits.clear();
    const qsizetype count = labelCount(w.lblResultat->Caption());
    if (count != hits.size())
        fail(kTarget,
             u"%1: the label says %2, the box shows %3 hits"_s.arg(version).arg(count).arg(hits.size()));
    // The search key: a blank and the word, the start of a word after a byte that is no letter or
    // digit, in the verse text.
    const QByteArray key = cp1252::encode(u' ' + vb::Trim(word));
    QStringList expected;
    for (const QByteArray& line : plainLines(text))
        for (const auto& [begin, end] : concordanceFieldSpans(line))
            if (plainHoldsConcordanceWord(line, begin, end, key, wordBounds(), true, verseKeyShape(row.keys)))
                expected << namedPrefixes(
                    cp1252::decode(line.mid(begin, end - begin).left(45)).replace(u'~', u',') + u"..."_s);
    if (hits != expected) {
        qsizetype at = 0;
        while (at < hits.size() && at < expected.size() && hits[at] == expected[at]) ++at;
        fail(kTarget,
             u"%1: hit %2 is \"%3\", the text gives \"%4\" (%5 hits, %6 fields hold the word)"_s.arg(version)
                 .arg(at + 1)
                 .arg(hits.value(at).left(60), expected.value(at).left(60))
                 .arg(hits.size())
                 .arg(expected.size()));
    }
}

void checkHitClicks(const ScratchInstall& install, const CorpusConcordance& row, const QString& word,
                    const QByteArray& text) {
    if (!install.write(QString::fromUtf16(row.corpus).replace(u'\\', u'/'), text)) return;
    FrmTamoGraphe& w = *frmTamoGraphe;
    w.lstResultat->Clear();
    w.cboversion->setText(QString::fromUtf16(row.version));
    QString mot = word;
    runStep([&] { row.run(mot); });
    FrmBible& bible = *frmBible;
    for (int i = 0; i < std::min(w.lstResultat->ListCount(), 6); ++i) {
        const QString hit = w.lstResultat->List(i);
        // "Mat 5:3 ": the code up to the first blank, the chapter up to the first colon, the verse
        // after it up to the next blank, each trimmed of blanks.
        const QString line = vb::Trim(hit);
        const qsizetype blank = line.indexOf(u' '), colon = line.indexOf(u':');
        QString name, chapitre, verset;
        if (blank >= 0 && colon > blank) {
            for (const HitCodeRow& r : hitCodeTable())
                if (name.isEmpty() && r.first == line.left(blank)) name = r.second;
            chapitre = line.mid(blank + 1, colon - blank - 1);
            verset = vb::Trim(line.mid(colon + 1).section(u' ', 0, 0));
        }
        // The books the click puts into the book box: the version's loads may put others there (a
        // New Testament version given an Old Testament book shows one of its own).
        const QString livreBefore = bible.cbolivre->Text(), chapitreBefore = bible.txtChapitre->Text();
        QStringList booksSet;
        const QMetaObject::Connection watch = QObject::connect(bible.cbolivre, &QComboBox::editTextChanged,
                                                               [&](const QString& t) { booksSet << t; });
        w.lstResultat->setListIndex(i);  // runs the list's click
        QObject::disconnect(watch);
        // The box held the name already, or was given it.
        const bool named = livreBefore == name || booksSet.contains(name);
        const QString livreSet = booksSet.isEmpty() ? livreBefore : booksSet.join(u", "_s);
        const bool loads = !name.isEmpty() && !chapitre.isEmpty() && !verset.isEmpty();
        const QString chapitreAfter = bible.txtChapitre->Text();
        if (loads && (!named || chapitreAfter != chapitre || bible.txtVerset->Text() != verset))
            fail(kTarget, u"%1: the hit \"%2\" gave \"%3\" %4:%5"_s.arg(
                              QString::fromUtf16(row.version), hit.left(40), livreSet.left(40),
                              chapitreAfter.left(10), bible.txtVerset->Text().left(10)));
        if (!loads && (!booksSet.isEmpty() || chapitreAfter != chapitreBefore))
            fail(kTarget,
                 u"%1: the hit \"%2\", of no book of the table, changed the main window to \"%3\""_s.arg(
                     QString::fromUtf16(row.version), hit.left(40), livreSet.left(40)));
    }
}

}  // namespace

int fuzzOne(const uint8_t* data, size_t size) {
    static ScratchInstall install({u"/modules/TC"_s});
    static const std::vector<ConcordanceDispatchRow> scanned = [] {
        std::vector<ConcordanceDispatchRow> rows;
        for (const ConcordanceDispatchRow& r : concordanceDispatchTable())
            if (r.module) rows.push_back(r);
        return rows;
    }();
    static const std::vector<CorpusConcordance> coded = [] {
        std::vector<CorpusConcordance> rows;
        // ANF's codes name no book: its click offers the list of them instead.
        for (const CorpusConcordance& r : corpusConcordances())
            if (r.line == HitLine::Key && QStringView(r.version) != u"ANF") rows.push_back(r);
        return rows;
    }();
    if (size < 1 || !install.isValid()) return 0;
    const auto [wordBytes, text] =
        firstLineAndRest(QByteArray(reinterpret_cast<const char*>(data + 1), qsizetype(size - 1)));
    const QString word = cp1252::decode(wordBytes);
    QuietRun run(install.path());
    RecordedWebViews views;
    const unsigned choice = data[0] & 0x7F;
    if (data[0] & 0x80)
        checkHitClicks(install, coded[choice % coded.size()], word, text);
    else
        checkPlainScan(install, scanned[choice % scanned.size()], word, text);
    return 0;
}

}  // namespace kestrin::fuzz::tamographe
