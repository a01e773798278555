/*
 * Two steps shared by the word analyses: finding the line of a word in an installed text file, and
 * putting an analysis into the window. The search gives back the whole decoded line, leaving its
 * splitting to the caller. The filling writes four fields of the shared window and then passes the
 * code to fctLireCodeMorph for the caption.
 */
#include "morphology_greek/morph_analysis.h"

#include "common/cp1252.h"
#include "common/install_folder.h"
#include "common/text_file.h"
#include "morphology_greek/frm_analyse_morphologique.h"
#include "morphology_greek/greek_morphology.h"

namespace kestrin {

// A linear scan from the start of the file, so with duplicate forms the earliest line wins. The
// comparison is exact, including case and accent signs.
std::optional<QString> lineOfForm(const QString& path, const QString& form) {
    const TextFile file(installPath(path));
    if (form.isEmpty()) return std::nullopt;
    std::optional<QString> found;
    file.forEachLine([&](QByteArrayView bytes) {
        // Decoding comes before the comparison so that bytes above 0x7F are compared as characters
        // with the Unicode `form`.
        const QString line = cp1252::decode(bytes);
        const qsizetype blank = line.indexOf(u' ');
        // Comparing the whole text before the blank keeps a form from matching a longer word that
        // merely begins with it. Returning true goes on to the next line, false ends the pass.
        if ((blank < 0 ? line : line.left(blank)) != form) return true;
        found = line;
        return false;
    });
    return found;
}

// `code` is taken by value because fctLireCodeMorph wants a modifiable reference; the caller's
// string stays as it was.
void fillAnalysisWindow(const QString& definition, const QString& mot, const QString& lemma, QString code) {
    FrmAnalyseMorphologique& w = *frmAnalyseMorphologique;
    w.lblDefinition->setText(definition);
    w.lblmot->setCaption(mot);
    w.lblvientde->setCaption(lemma);
    // The raw code is shown before decoding, so the label holds it even when the decoder cannot
    // read it.
    w.lblanalyse2->setCaption(code);
    fctLireCodeMorph(code);
}

}  // namespace kestrin
