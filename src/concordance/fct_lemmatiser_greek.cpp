/*
 * Turns the Greek verse named in the main window into a hover page that gives a word's lemma,
 * definition and grammatical analysis. The two public functions differ only in the GreekLemmatiser
 * record they hand to lemmatise, which finds the verse line, splits it into entries and builds one
 * item from each usable entry. Decoding and definitions go through the functions of one shared
 * GreekAnalysis. Its window serves as the decoder's output, so it is closed only after the last
 * word.
 */
#include "app/frm_bible.h"
#include "common/book_tables.h"
#include "common/file_error.h"
#include "common/text_file.h"
#include "common/vbstring.h"
#include "concordance/greek_lemmatisers.h"
#include "concordance/hover_page.h"
#include "lexicons/greek_lexicon.h"
#include "morphology_greek/frm_analyse_morphologique.h"
#include "morphology_greek/greek_morphology.h"

using namespace Qt::StringLiterals;

namespace kestrin {

GreekAnalysis connectedGreekAnalysis() {
    GreekAnalysis a;
    // The analysis is the caption the code decoder writes; cleared first, so that a code it cannot
    // decode gives an empty analysis rather than the previous word's. The window stays minimised
    // while the page is built.
    a.analyse = [](const QString& code) {
        frmAnalyseMorphologique->lblAnalyse->setCaption(QString());
        // The decoder gets a copy of its own, so the caller's code stays as it was.
        QString c = code;
        fctLireCodeMorph(c);
        const QString analysis = frmAnalyseMorphologique->lblAnalyse->Caption();
        frmAnalyseMorphologique->setWindowState(Qt::WindowMinimized);
        return analysis;
    };
    a.closeAnalysis = [] { frmAnalyseMorphologique.Unload(); };
    a.definir = [](QString& mot, QString& definition) { fctDefinirGrec(mot, definition); };
    return a;
}

// One instance for the whole program, built on the first call and returned by reference: a
// function replaced in it serves every later lemmatisation.
GreekAnalysis& greekAnalysis() {
    static GreekAnalysis seam = connectedGreekAnalysis();
    return seam;
}

// Rewrites the accent and breathing signs of a lemma into those of the lexicon keys: "avga,ph"
// becomes "a)ga/ph".
QString lexiconKey(const QString& lemma) {
    // The order matters, since each step works on the result of the ones before. "/" and "\" are
    // replaced first because later steps write them: were "\" handled after ".", a "." would end
    // as "|" instead of "\".
    static const std::pair<const char16_t*, const char16_t*> steps[] = {
        {u"/", u"="},   {u"\\", u"|"}, {u"v", u")"},  {u"~", u"("},   {u".", u"\\"},
        {u"_", u"(="},  {u"+", u")="}, {u"[", u"(/"}, {u"]", u"(\\"}, {u";", u")/"},
        {u"'", u")\\"}, {u",", u"/"},  {u"-", u")"},  {u"`", u"("},   {u"V", u")"},
    };
    QString key = lemma;
    for (const auto& [from, to] : steps) key.replace(QString::fromUtf16(from), QString::fromUtf16(to));
    return key;
}

namespace {

using Abbreviations = std::vector<std::pair<const char16_t*, const char16_t*>>;

// One lemmatiser as data.
struct GreekLemmatiser {
    const char16_t* module;
    const char16_t* bookStyle;
    BookRows bookRows;
    const char16_t* page;
    const char16_t* background;
    hover::Layout layout;
    qsizetype analysisLength;  // -1: whole
    // Applied in list order, as plain text replacements anywhere in the analysis.
    Abbreviations abbreviations;
};

const GreekLemmatiser kNA27 = {
    u"\\modules\\NA27\\na27p.txt",
    kStyleE3,
    BookRows::NewTestament,
    u"na27.htm",
    u"#FFFFCE",
    hover::Layout::NA27,
    -1,
    {{u"singulier", u"sg."},
     {u"pluriel", u"pl."},
     {u"masculin", u"masc."},
     {u"féminin", u"fém."},
     {u"neutre", u"neut."},
     {u"(", u""},
     {u")", u""},
     {u"1ère", u"1"},
     {u"2ème", u"2"},
     {u"3ème", u"3"},
     {u"aoriste", u"aor."}},
};

const GreekLemmatiser kLXX = {
    u"\\modules\\LXX\\lxx.txt",
    kStyleE3LXX,
    BookRows::All,
    u"lxx.htm",
    u"#FFFFCC",
    hover::Layout::LXX,
    40,
    {{u"personne", u"p."},
     {u"singulier", u"sg."},
     {u"pluriel", u"pl."},
     {u"masculin", u"masc."},
     {u"féminin", u"fém."},
     {u"(", u""},
     {u")", u""},
     {u"1ère", u"1"},
     {u"2ème", u"2"},
     {u"3ème", u"3"},
     {u"commun", u"com."},
     {u"propre", u"pr."}},
};

// The verse text after its key, trimmed, or nothing when no line begins with the key.
QString verseText(const QString& module, const QString& key) {
    QString verse;
    // The return inside leaves only the step, so the first matching line wins. A module that
    // cannot be read leaves the verse empty.
    runStep([&] {
        for (const QString& line : readLines(module))
            if (line.startsWith(key)) {
                verse = vb::Trim(line.mid(key.size()));
                return;
            }
    });
    return verse;
}

void lemmatise(const GreekLemmatiser& l, QString& html) {
    FrmBible& bible = *frmBible;
    const QString livre = bible.cbolivre->Text();
    // The closing blank keeps verse 1 from matching verse 10: "5:1 " does not begin "5:10 ".
    const QString key = bookCode(QString::fromUtf16(l.bookStyle), livre, l.bookRows) + u' ' +
                        bible.txtChapitre->Text() + u':' + bible.txtVerset->Text() + u' ';
    // A verse the text lacks gives a page with no word.
    QString verse = verseText(QString::fromUtf16(l.module), key);
    // An entry ends with the ")" of its code, so a line break after each ")" puts one entry on a
    // line.
    verse.replace(u")"_s, u")\r\n"_s);
    runStep([&] { writeScratchText(u"\\tools\\temp.txt"_s, verse + u"\r\n"_s); });

    const GreekAnalysis& seam = greekAnalysis();
    QStringList items;
    // The entries are read back from the work file, as other procedures may inspect it.
    QStringList entries;
    if (!runStep([&] { entries = readLines(u"\\tools\\temp.txt"_s); })) entries = verse.split(u"\r\n"_s);
    for (const QString& raw : entries) {
        // A step for each entry, so a failure costs that word alone. In "evn evn (P)" the form is
        // "evn", the lemma "evn" and the code "P"; a piece without a blank, such as the empty end
        // of the text, is skipped.
        runStep([&] {
            const QString entry = vb::Trim(raw);
            const qsizetype blank = entry.indexOf(u' ');
            if (blank < 0) return;
            QString form = entry.left(blank);
            const QString rest = vb::Trim(entry.mid(blank + 1));
            const qsizetype lemmaEnd = rest.indexOf(u' ');
            const QString lemma = lemmaEnd < 0 ? rest : rest.left(lemmaEnd);
            QString code = lemmaEnd < 0 ? QString() : vb::Trim(rest.mid(lemmaEnd + 1));
            code.remove(u'(').remove(u')');

            // Each word gets its own analysis: an undecoded code gives an empty one.
            QString analysis = seam.analyse ? seam.analyse(code) : QString();
            QString mot = lexiconKey(lemma);
            // A capital's breathing stands before the letter in the key. With the lemma "VAbraa,m"
            // the key is ")Abraa/m", and a form "VAbraa,m" is shown as "a)braa,m". The test reads
            // the lemma's key, but the change is made to the form.
            if (mot.startsWith(u")A"_s)) form = u"a)"_s + form.mid(2);
            if (mot.startsWith(u")E"_s)) form = u"e)"_s + form.mid(2);
            QString definition;
            if (seam.definir) {
                // An unreadable lexicon gives an empty definition.
                if (!runStep([&] { seam.definir(mot, definition); })) definition.clear();
            }
            for (const auto& [from, to] : l.abbreviations)
                analysis.replace(QString::fromUtf16(from), QString::fromUtf16(to));
            // Cut after the abbreviations, so that the kept characters hold as much of the
            // analysis as possible.
            if (l.analysisLength >= 0) analysis = analysis.left(l.analysisLength);
            items << hover::classItem(l.layout, {form, lemma, definition.left(40), analysis});
        });
    }
    html = hover::assemble(hover::styleBlock(u"2em"_s, QString::fromUtf16(l.background)), items,
                           hover::Direction::LeftToRight);
    hover::writeSetPage(QString::fromUtf16(l.page), html);
    if (seam.closeAnalysis) runStep(seam.closeAnalysis);
}

}  // namespace

void fctLemmatiserNA27(QString& html) { lemmatise(kNA27, html); }

void fctLemmatiserLXX(QString& html) { lemmatise(kLXX, html); }

}  // namespace kestrin
