/*
 * Looks up Latin words in a Latin-French lexicon and a vocabulary file, and French words in the
 * lexicon alone. A Latin word is first sought as a headword; unless the parallel-page window is
 * visible, its vocabulary block then supplies a lemma for a second search and the lines to
 * analyse. Results go straight into the lexicon window. The files are read afresh for each search,
 * and one that cannot be read counts as empty.
 */
#include <optional>

#include "common/file_error.h"
#include "common/install_folder.h"
#include "common/text_file.h"
#include "common/vbstring.h"
#include "concordance/fct_concordance.h"
#include "lexicons/frm_dico_lat_fr.h"
#include "morphology_greek/latin_morphology.h"

namespace kestrin {
namespace {

using namespace Qt::StringLiterals;

const QString kFraLat = u"\\lex\\fralat.raw"_s;
const QString kLVD = u"\\lex\\LVD.raw"_s;

// The lines of a lexicon file; none when it is missing or cannot be read.
QStringList linesOf(const QString& relative) {
    try {
        const QString path = installPath(relative);
        if (fileExists(path)) return readLines(path);
    } catch (const FileError&) {
    }
    return {};
}

// The first line of the Latin-French lexicon whose headword is `mot`, or none.
std::optional<QString> lexiconLine(const QString& mot) {
    // The punctuation closes the headword, so "rex" finds "rex, regis" but not "rexi, ...". Every
    // key is tried on a line before the next line, so file order decides which entry wins.
    const QStringList keys = {mot + u',', mot + u':', mot + u" :"_s, mot + u" ("_s};
    for (const QString& line : linesOf(kFraLat))
        for (const QString& k : keys)
            if (line.startsWith(k)) return line;
    return std::nullopt;
}

// Whether the parallel-page window is shown (asking does not create it).
bool concordanceWindowVisible() { return isParallelPageWindowVisible(); }

bool isAnalysisLine(const QString& line) {
    return !line.startsWith(u'*') && line.contains(u'-') && !line.contains(u',') && !line.contains(u';');
}

}  // namespace

void fctLatinFrancais(QString& mot) {
    FrmDicoLatFr& w = *frmDicoLatFr;
    mot = vb::LCase(mot);
    if (const auto line = lexiconLine(mot)) w.Text2->setText(*line);
    if (concordanceWindowVisible()) return;

    // The caller's string is changed too: "Rex" comes back as "*rex", or as "rex" when the return
    // above is taken.
    mot = u'*' + mot;
    w.txtWords->setText(QString());
    QStringList entry;
    const QStringList vocabulary = linesOf(kLVD);
    // The '*' line must equal the key exactly. If it is absent, indexOf gives -1 and the entry
    // stays empty.
    for (qsizetype i = vocabulary.indexOf(mot); i >= 0 && i < vocabulary.size(); ++i) {
        // The block's own first line starts with '*', so the end test waits until one line has
        // been taken.
        if (!entry.isEmpty() && vocabulary[i].startsWith(u'*')) break;
        entry << vocabulary[i];
    }
    w.txtWords->setText(entry.join(u"\r\n"_s));
    // The scratch copy of the entry; the steps below read the same lines.
    runStep([&] { writeScratchText(installPath(u"\\tools\\temp.txt"_s), w.txtWords->Text() + u"\r\n"_s); });
    const QStringList& scratch = entry;

    QString lemme;
    for (const QString& line : scratch) {
        // The lemma is the text before the first comma: "rex, regis" gives "rex". Lines with a
        // bracket are passed over.
        if (line.contains(u',') && !line.contains(u'(')) {
            lemme = line.left(line.indexOf(u','));
            break;
        }
    }
    // The lemma's line replaces the one found for the typed form; without a hit that earlier text
    // stays.
    if (const auto line = lexiconLine(lemme)) w.Text2->setText(*line);
    if (w.Text2->Text().isEmpty() && !lemme.isEmpty()) w.Text2->setText(lemme + u": mot inconnu."_s);

    for (const QString& line : scratch) {
        if (!isAnalysisLine(line)) continue;
        QString analyse = line;
        fctAnalyseMorphoLatin(analyse);
        w.List1->AddItem(analyse);
    }
}

void fctFrancaisLatin(QString& mot) {
    FrmDicoLatFr& w = *frmDicoLatFr;
    // `first` finds the word as the first gloss after a colon, `later` as one further on. With
    // "rex: roi, prince," the word "roi" gives just "rex", while "prince" gives the whole line.
    const QString first = u": "_s + mot + u',', later = u", "_s + mot + u',';
    w.Text2->setText(QString());
    QString found;
    for (const QString& line : linesOf(kFraLat)) {
        if (line.contains(first)) {
            // A first-gloss hit discards the lines gathered so far and ends the search.
            found = line.left(line.indexOf(u':'));
            break;
        }
        if (line.contains(later)) found += line + u"\r\n"_s;
    }
    w.Text2->setText(found);
}

}  // namespace kestrin
