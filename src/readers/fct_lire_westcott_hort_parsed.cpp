#include "common/install_folder.h"
#include "common/vbstring.h"
#include "morphology_greek/frm_parse2.h"
#include "readers/book_tables.h"
#include "readers/fct_corriger_wh.h"
#include "readers/module_scan.h"
#include "readers/reader_core.h"
#include "readers/readers_tagged.h"

namespace kestrin {
namespace {

bool isBookHeader(const QString& line) {
    for (const QString& name : frenchMasterList())
        if (vb::equalsNoCase(line, name)) return true;
    return false;
}

// The WH Greek form to the letters of the Symbol font: final sigma, theta, then psi (theta's "y"
// must become "q" before psi's "§" becomes "y").
const std::vector<ReplacementRule>& symbolRules() {
    static const std::vector<ReplacementRule> rules = {
        {u"v "_qs, u"V "_qs}, {u"y"_qs, u"q"_qs}, {u"§"_qs, u"y"_qs}};
    return rules;
}

}  // namespace

void fctLireWestcottHortParsed(QString& livre, QString& chapitre, QString& verset) {
    const QString key = chapitre + u':' + verset + u' ';
    frmParse2->Text1->setText(QString());

    // The verse begins with its reference, in the book whose header equals livre (case ignored);
    // the search ends at the next book header. It goes on over the lines that hold no ":", up to
    // the next book header (which holds none either).
    const QStringList lines = moduleLines(installPath(QStringLiteral("\\modules\\WHpars\\whpar.whp")));
    QString verse;
    bool found = false;
    for (qsizetype i = 0; i < lines.size() && !found; ++i) {
        if (!vb::equalsNoCase(lines[i], livre)) continue;
        for (qsizetype j = i + 1; j < lines.size() && !isBookHeader(lines[j]); ++j) {
            if (!lines[j].startsWith(key)) continue;
            verse = lines[j];
            for (qsizetype k = j + 1; k < lines.size() && !lines[k].contains(u':') && !isBookHeader(lines[k]);
                 ++k)
                verse += lines[k];
            found = true;
            break;
        }
    }
    frmParse2->Text1->setText(verse);

    QString passage = vb::Trim(verse);
    fctCorrigerWH(passage);
    showVerse(applyRules(passage, symbolRules()));
    setPassageFont(QStringLiteral("Symbol"), 14);
    showReference(livre, chapitre, verset);
}

}  // namespace kestrin
