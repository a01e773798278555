/*
 * Looks a word up in the NT word list and spreads the entry found over the lexicon window: form,
 * lemma, code and a readable analysis. The entry gives the code, and the code with its blanks
 * reduced is the key into a second list holding the descriptions. The word must come in the list's
 * own capitals, and goes back to the caller with its final sigma as "j".
 */
#include "common/file_error.h"
#include "common/install_folder.h"
#include "common/text_file.h"
#include "common/vbstring.h"
#include "lexicons/frm_lexique_nt.h"
#include "morphology_greek/nt_lexicon_morph.h"
#include "readers/module_scan.h"

namespace kestrin {
namespace {

using namespace Qt::StringLiterals;

// The fields of a file below the install folder; none when it is missing or unreadable.
QStringList fieldsOf(const QString& relative) {
    const QString path = installPath(relative);
    try {
        if (fileExists(path)) return moduleFields(path, EmptyModule::HasNoLines);
    } catch (const FileError&) {
    }
    return {};
}

// Tests the capital "S" only, so it has to run before lower-casing: "LOGOS" becomes "LOGOj", then
// "logoj".
QString finalSigmaAsJ(const QString& s) { return s.endsWith(u'S') ? s.left(s.size() - 1) + u'j' : s; }

}  // namespace

void fctLexiqueNTMorph(QString& mot) {
    FrmLexiqueNT& w = *frmLexiqueNT;
    for (auto* box : {w.txtGrec, w.txtVientde}) box->setText(QString());
    w.txtFrancais->setText(QString());
    w.txtAnalyse->setText(QString());
    w.txtCode->setText(QString());
    w.txtNotes->setText(QString());

    // Entries read form<code>lemma. The "<" in the key makes the whole form match, not just its
    // beginning.
    const QString key = mot + u'<';
    for (QString field : fieldsOf(u"\\tools\\greeknt.txt"_s)) {
        field.remove(u'*');
        if (field.startsWith(key)) {
            w.txtCode->setText(field);
            break;
        }
    }
    const QString entry = w.txtCode->Text();
    const qsizetype gt = entry.indexOf(u'>');
    const QString lemma = finalSigmaAsJ(gt < 0 ? QString() : entry.mid(gt + 1));
    mot = finalSigmaAsJ(mot);
    w.txtVientde->setText(vb::LCase(lemma));
    w.txtGrec->setText(vb::LCase(mot));

    const qsizetype lt = entry.indexOf(u'<');
    const QString rest = lt < 0 ? QString() : entry.mid(lt + 1);
    // Without a code there is nothing to describe; the txtCode box then keeps what the look-up
    // left in it.
    if (rest.isEmpty()) return;
    const QString code = rest.left(rest.indexOf(u'>'));  // the whole rest when it has no ">"
    w.txtCode->setText(code);
    QString reduced = code;
    // Longest run first, so that three passes are enough for the usual gaps: five blanks become
    // two, then one.
    for (const QString& run : {u"    "_s, u"   "_s, u"  "_s}) reduced = vb::Replace(reduced, run, u" "_s);

    const QStringList descriptions = fieldsOf(u"\\tools\\packard.txt"_s);
    const qsizetype at = descriptions.indexOf(reduced);
    if (at < 0) return;
    // For this code the entry itself is shown and the fields after it are not read.
    if (reduced == u"X") {
        w.txtAnalyse->setText(descriptions[at]);
        return;
    }
    QString analyse;
    // The description is every field after the code up to the first empty one, joined as lines. A
    // closing line break is added only when an empty field ends it, not when the list does.
    for (qsizetype i = at + 1; i < descriptions.size(); ++i) {
        const QString& field = descriptions[i];
        if (field.isEmpty()) {
            if (!analyse.isEmpty()) analyse += u"\r\n"_s;
            break;
        }
        analyse = analyse.isEmpty() ? field : analyse + u"\r\n"_s + field;
    }
    w.txtAnalyse->setText(analyse);
}

}  // namespace kestrin
