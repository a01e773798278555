// The dictionaries, encyclopedias and grammar maps. The input's first line is the word (and the
// grammatical category), the rest is written as every dictionary file at once. A look-up shows its
// record and never reads past it, by a plain reading of the file's lines; a grammar map answers
// with one of its rows or nothing. The word is also typed as the page of the grammar's scanned
// pages: only the number read from it reaches the picture's name.
#include <QBuffer>
#include <QImage>

#include "common/cp1252.h"
#include "common/vbstring.h"
#include "dictionaries/dictionary_searches.h"
#include "dictionaries/frm_dictionnaires.h"
#include "dictionaries/frm_fbd.h"
#include "dictionaries/frm_isbe.h"
#include "dictionaries/frm_references.h"
#include "dictionaries/frm_westphal.h"
#include "dictionaries/grammar_maps.h"
#include "dictionaries/westphal.h"
#include "fuzz_support.h"
#include "plain_rules.h"

using namespace Qt::StringLiterals;

namespace kestrin::fuzz::dictionaries {
namespace {

const char* const kTarget = "dictionaries";
const QString kFolder = u"/modules/dictionnaires"_s;

QString shortText(const QString& s) { return s.left(60); }

// The in-window search of the keyed dictionaries: the first line that begins with "\term\", joined
// by blanks with the lines after it up to one that begins with "$$"; shown after the term in
// capitals, less the key and the character after it.
void checkKeyed(const QString& word, const QStringList& lines) {
    FrmDictionnaires& w = *frmDictionnaires;
    for (const char16_t* name : {u"Easton", u"Smith", u"ISBE", u"Hitchcock"}) {
        const QString dictionary = QString::fromUtf16(name);
        w.cboEncyclo->setText(dictionary);
        w.txtRecherche->setText(word);
        w.txtResultat->setText(QString());
        runStep([&] { w.btnRechercher_Click(); });
        if (word.isEmpty()) continue;  // the button does nothing then
        const QString term = inWindowSearchTerm(dictionary, QString(word).remove(u','));
        const QString key = u'\\' + term + u'\\';
        QString gathered;
        qsizetype i = 0;
        while (i < lines.size() && !lines[i].startsWith(key)) ++i;
        if (i < lines.size()) {
            gathered = lines[i];
            for (++i; i < lines.size() && !lines[i].startsWith(u"$$"_s); ++i) gathered += u' ' + lines[i];
        }
        const QString expected = vb::UCase(term) + u" :\r\n"_s + gathered.mid(term.size() + 3);
        if (w.txtResultat->Text() != expected)
            fail(kTarget,
                 u"%1, \"%2\": \"%3\", the record says \"%4\""_s.arg(
                     dictionary, shortText(word), shortText(w.txtResultat->Text()), shortText(expected)));
    }
}

// ISBE: the lines after the line that is "\TITLE\" up to one that begins with "$$".
void checkIsbe(const QString& word, const QStringList& lines) {
    const QString title = u'\\' + vb::UCase(word) + u'\\';
    QString expected;
    qsizetype i = lines.indexOf(title);
    if (i >= 0)
        for (++i; i < lines.size() && !lines[i].startsWith(u"$$"_s); ++i) expected += u' ' + lines[i];
    const QString got = isbeArticle(word);
    if (got != expected)
        fail(kTarget, u"ISBE \"%1\": \"%2\", the record says \"%3\""_s.arg(shortText(word), shortText(got),
                                                                           shortText(expected)));
}

// FBD: every article whose title line is the word in capitals, each up to the line that is its end
// title (the end title's "?" left out); that line closes the article and is no title.
void checkFbd(const QString& word, const QStringList& lines) {
    if (word.isEmpty()) return;
    const QString endTitle = fbdEndTitle(word);
    const QString title = vb::UCase(word), end = QString(endTitle).remove(u'?');
    QString expected;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        if (lines[i] != title) continue;
        for (++i; i < lines.size() && lines[i] != end; ++i) expected += u' ' + lines[i];
    }
    const QString got = fbdArticles(word, endTitle);
    if (got != expected)
        fail(kTarget, u"FBD \"%1\": \"%2\", the records say \"%3\""_s.arg(shortText(word), shortText(got),
                                                                          shortText(expected)));
}

// Westphal: the letter's list holds the index, the lines up to the first that holds "***".
void checkWestphal(const QString& word, const QStringList& lines) {
    FrmWestphal& w = *frmWestphal;
    QString mot = word;
    runStep([&] { fctRechercherWestphal(mot); });
    mot = word;
    w.txtMot->setText(word);
    runStep([&] { fctLettreWestphal(mot); });
    if (westphalLetterFile(vb::LCase(word)).isEmpty()) return;
    QStringList index;
    for (const QString& l : lines) {
        if (l.contains(u"***"_s)) break;
        index << l;
    }
    QStringList listed;
    for (int i = 0; i < w.cboContenu->ListCount(); ++i) listed << w.cboContenu->List(i);
    if (listed != index) fail(kTarget, u"Westphal: the index list is not the lines before \"***\""_s);
}

// The dictionaries with a layout of their own: an answer only when a line starts an entry.
void checkOwnLayouts(const QString& word, const QStringList& lines) {
    const QString term = QString(word).remove(u',');
    const auto anyLine = [&](const std::function<bool(const QString&)>& starts) {
        return std::any_of(lines.begin(), lines.end(), starts);
    };
    const QString firstUp = term.isEmpty() ? term : vb::UCase(term.left(1)) + vb::LCase(term.mid(1));
    const struct {
        void (*search)(QString);
        const char* name;
        std::function<bool(const QString&)> starts;
    } searches[] = {
        {fctRechercherATSBD, "ATSBD", [&](const QString& l) { return l == vb::UCase(term); }},
        {fctRechercherWebster, "Webster", [&](const QString& l) { return l.startsWith(firstUp + u' '); }},
        {fctRechercherNuttall, "Nuttall",
         [&](const QString& l) { return l.startsWith(vb::UCase(term) + u','); }},
        {fctRechercherWace, "Wace", [&](const QString& l) { return l.startsWith(u"   "_s + term + u','); }},
        {fctRechercherVine, "Vine", [](const QString&) { return true; }},
    };
    for (const auto& s : searches) {
        frmDictionnaires->txtResultat->setText(QString());
        runStep([&] { s.search(term); });
        if (!frmDictionnaires->txtResultat->Text().isEmpty() && !anyLine(s.starts))
            fail(kTarget,
                 u"%1 \"%2\": an answer with no entry line"_s.arg(QLatin1String(s.name), shortText(word)));
    }
}

// A grammar map answers with one of its rows, or nothing.
void checkGrammarMaps(const QString& categorie) {
    const struct {
        void (*map)(QString&);
        const GrammarRules& (*rules)();
    } pdfMaps[] = {
        {fctGrammaireAbel, abelRules},           {fctGrammaireBoxus, boxusRules},
        {fctGrammaireWallace, wallaceRules},     {fctGrammaireSmyth, smythRules},
        {fctGrammaireBurnouf, burnoufRules},     {fctGrammaireBurton, burtonRules},
        {fctGrammaireConybeare, conybeareRules}, {fctGrammaireGesenius, geseniusRules},
        {fctGrammaireCellerier, cellerierRules}, {fctGrammaireAuvray, auvrayRules},
    };
    for (const auto& m : pdfMaps) {
        QString answer = categorie;
        m.map(answer);
        const GrammarRules& rules = m.rules();
        if (!answer.isEmpty() && std::none_of(rules.begin(), rules.end(),
                                              [&](const GrammarRule& r) { return r.answer == answer; }))
            fail(kTarget, u"a grammar map answered \"%1\", none of its rows"_s.arg(shortText(answer)));
    }
    QString cox = categorie;
    fctGrammaireCox(cox);
    if (!cox.isEmpty() && std::none_of(coxRules().begin(), coxRules().end(), [&](const GrammarRule& r) {
            return cox.endsWith(u":chapter="_s + r.answer + u":form="_s + r.form);
        }))
        fail(kTarget, u"Cox answered \"%1\", none of its rows"_s.arg(shortText(cox)));
    QString gildersleeve = categorie;
    fctGrammaireGildersleeve(gildersleeve);
    if (!gildersleeve.isEmpty() &&
        std::none_of(gildersleeveRules().begin(), gildersleeveRules().end(),
                     [&](const GrammarRule& r) { return gildersleeve.endsWith(u"head%3D%23"_s + r.answer); }))
        fail(kTarget, u"Gildersleeve answered \"%1\", none of its rows"_s.arg(shortText(gildersleeve)));
}

// A JPEG picture of the given size.
QByteArray jpeg(QSize size) {
    QImage img(size, QImage::Format_RGB32);
    img.fill(Qt::white);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    img.save(&buffer, "JPG");
    return bytes;
}

// The scanned pages: the scan of page 1 and pictures that only a name built from the typed text
// itself (not its number) could reach. Typing the word shows the scan of page 1 or nothing, and
// the scan exactly when the word is a plain number of page 1; the arrows leave a number.
void checkScanPage(const ScratchInstall& install, const QString& word) {
    static const QSize page1(30, 40), decoy(70, 80);
    static const bool planted = [&] {
        bool ok = install.write(u"/ref/ges/ges_01_0001.jpg"_s, jpeg(page1));
        for (const QString& name :
             {u"/ref/decoy.jpg"_s, u"/ref/ges/decoy.jpg"_s, u"/ref/ges/ges_decoy.jpg"_s})
            ok = install.write(name, jpeg(decoy)) && ok;
        return ok;
    }();
    if (!planted) return;
    FrmReferences& w = *frmReferences;
    w.txtPage->setText(u"2"_s);  // a page without scan: the box empties
    w.txtPage->setText(word);
    const QSize shown = w.imgPage->pixmap().size();
    if (!w.imgPage->pixmap().isNull() && shown != page1)
        fail(kTarget, u"the page \"%1\" showed a picture other than a scan"_s.arg(shortText(word)));
    // A few digits between blanks, tabs or CRs: the number is plainly theirs.
    static const QRegularExpression plainNumber(u"^[ \t\r]*([0-9]{1,6})[ \t\r]*$"_s);
    const QRegularExpressionMatch m = plainNumber.match(word);
    if (m.hasMatch() && (m.captured(1).toInt() == 1) != (shown == page1))
        fail(kTarget, u"the page \"%1\" %2 the scan of page 1"_s.arg(
                          shortText(word), shown == page1 ? u"shows"_s : u"lacks"_s));
    w.btnSuivant_Click();
    static const QRegularExpression number(u"^-?[0-9]+$"_s);
    if (w.txtPage->Text() != word && !number.match(w.txtPage->Text()).hasMatch())
        fail(kTarget,
             u"the arrow after \"%1\" wrote \"%2\""_s.arg(shortText(word), shortText(w.txtPage->Text())));
}

}  // namespace

int fuzzOne(const uint8_t* data, size_t size) {
    static ScratchInstall install({kFolder});
    if (!install.isValid()) return 0;
    static const QStringList files = [] {
        QStringList out;
        for (const QString& f : install.sampleFiles())
            if (f.endsWith(u".txt"_s)) out << f;
        return out;
    }();
    const auto [wordBytes, file] =
        firstLineAndRest(QByteArray(reinterpret_cast<const char*>(data), qsizetype(size)));
    const QString word = cp1252::decode(wordBytes);
    QStringList written = files;
    // The Webster and Westphal files of the word's initial, which the sample may lack (the searches
    // of their own layout look up the word without its commas).
    if (const QString initial = vb::LCase(QString(word).remove(u',').left(1));
        initial >= u"a"_s && initial <= u"z"_s)
        written << kFolder + u"/WBST/"_s + initial + u".txt"_s;
    if (const QString w = westphalLetterFile(vb::LCase(word)); !w.isEmpty())
        written << kFolder + u"/West/"_s + w;
    for (const QString& relative : written)
        if (!install.write(relative, file)) return 0;
    QuietRun run(install.path());

    QStringList lines;
    for (const QByteArray& l : plainLines(file)) lines << cp1252::decode(l);
    checkKeyed(word, lines);
    checkIsbe(word, lines);
    checkFbd(word, lines);
    checkWestphal(word, lines);
    checkOwnLayouts(word, lines);
    checkGrammarMaps(word);
    checkScanPage(install, word);
    return 0;
}

}  // namespace kestrin::fuzz::dictionaries
