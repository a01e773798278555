#include "common/install_folder.h"
#include "common/vbstring.h"
#include "morphology_greek/frm_parse2.h"
#include "common/book_tables.h"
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
    // A search that finds nothing resumes the scan where it stopped: the lines it passed over hold
    // no verse of the key up to the same header, so the scan costs one pass of the module.
    qsizetype i = 0;
    while (i < lines.size() && !found) {
        if (!vb::equalsNoCase(lines[i], livre)) {
            ++i;
            continue;
        }
        qsizetype j = i + 1;
        while (j < lines.size() && !isBookHeader(lines[j]) && !lines[j].startsWith(key)) ++j;
        if (j < lines.size() && lines[j].startsWith(key) && !isBookHeader(lines[j])) {
            verse = lines[j];
            for (qsizetype k = j + 1; k < lines.size() && !lines[k].contains(u':') && !isBookHeader(lines[k]);
                 ++k)
                verse += lines[k];
            found = true;
        }
        i = j;
    }
    frmParse2->Text1->setText(verse);

    QString passage = vb::Trim(verse);
    fctCorrigerWH(passage);
    showVerse(applyRules(passage, symbolRules()));
    setPassageFont(QStringLiteral("Symbol"), 14);
    showReference(livre, chapitre, verset);
}

}  // namespace kestrin
