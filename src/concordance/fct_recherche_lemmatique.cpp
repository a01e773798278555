#include <QByteArrayView>

#include "common/cp1252.h"
#include "common/file_error.h"
#include "common/text_file.h"
#include "common/vbstring.h"
#include "concordance/concordance_scan.h"
#include "concordance/fct_concordance.h"
#include "concordance/frm_tamo_graphe.h"
#include "concordance/lemma_searches.h"

using namespace Qt::StringLiterals;

namespace kestrin {
namespace {

// The lemma of the first channel line that begins with the word: the second word of the line.
// Empty when no line begins with it, or the line holds no second word.
QString lemmaOf(const QString& mot) {
    QString lemma;
    runStep([&] {
        for (const QString& line : readLines(u"\\modules\\WHpars\\morphwh.txt"_s)) {
            if (!line.startsWith(mot)) continue;
            const qsizetype blank = line.indexOf(u' ');
            if (blank < 0) return;
            const QString rest = vb::Trim(line.mid(blank));
            const qsizetype end = rest.indexOf(u' ');
            lemma = end < 0 ? rest : rest.left(end);
            return;
        }
    });
    return lemma;
}

void lemmaSearch(const QString& mot, const QString& taggedText, const QString& finalVersion) {
    FrmTamoGraphe& w = *frmTamoGraphe;
    w.lstResultat->setVisible(true);
    w.Text1->setVisible(false);
    w.lstResultat->Clear();
    const QString lemma = lemmaOf(mot);
    w.cboversion->setText(u"NA27"_s);
    qint64 count = 0;
    // A word whose lemma is unknown lists nothing (the bare " (" would match every entry).
    if (!lemma.isEmpty()) {
        QStringList items;
        runStep([&] {
            const TextFile file(taggedText);
            forEachLineHolding(file.bytes(), ScanWord(lemma + u" ("_s), Letters::Exact,
                               [&](QByteArrayView line, qsizetype) {
                                   // A line without ":" is no verse line.
                                   const std::optional<qsizetype> reference = hitListReferenceLength(line);
                                   if (!reference) return;
                                   items << cp1252::decode(line.first(*reference));
                                   ++count;
                               });
        });
        w.lstResultat->addItems(items);
    }
    w.Show();
    w.lblResultat->setCaption(countLabel(count, false));
    if (!finalVersion.isEmpty()) w.cboversion->setText(finalVersion);
}

}  // namespace

void fctRechercheLemmatiqueNA27(QString& mot) {
    lemmaSearch(mot, u"\\modules\\NA27\\na27p.txt"_s, QString());
}

void fctRechercheLemmatiqueLXX(QString& mot) { lemmaSearch(mot, u"\\modules\\LXX\\lxx.txt"_s, u"LXX"_s); }

}  // namespace kestrin
