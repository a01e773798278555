// The Strong entry, French or Thayer, of a double-clicked word of "W/H & Strong", through the
// verse's word list \tools\corrwh.txt.
#include "app/frm_bible.h"
#include "common/cp1252.h"
#include "common/text_file.h"
#include "lexicons/frm_resultat_strong.h"
#include "lexicons/strong_dictionary.h"
#include "morphology_greek/frm_parse2.h"
#include "morphology_greek/greek_morphology.h"
#include "platform/services.h"

namespace kestrin {

using namespace Qt::StringLiterals;

// Works in one pass, character by character, because chained replacements would collide: a "q"
// turned into "y" would then become "§". Lower-casing comes last, since the test for final sigma
// needs the capital "V".
QString whFormOfDisplayedWord(const QString& mot) {
    // The passage shows theta stored "y" as "q", psi stored "§" as "y" and final sigma "v" as "V".
    QString out;
    for (QChar c : mot) {
        if (c == u'q')
            out += u'y';
        else if (c == u'y')
            out += QChar(0xA7);
        else if (c == u'V' || c == u'j')
            out += u'v';
        else
            out += c;
    }
    return out.toLower();
}

// Takes a word form and gives back its Strong number in the same string, or an empty string when
// the list is missing or has no such form.
void fctAvantLireStrong(QString& mot) {
    mot = mot.toLower();
    const QString key = mot;
    QString number;
    const QString path = u"\\tools\\corrwh.txt"_s;
    if (!key.isEmpty() && fileExists(path)) {
        const TextFile file(path);
        const QByteArray& bytes = file.bytes();
        forEachFieldOf(bytes, [&](const FieldSpan& f) {
            const QString field =
                cp1252::decode(QByteArrayView(bytes).sliced(f.begin, f.end - f.begin)).trimmed();
            const qsizetype blank = field.indexOf(u' ');
            // A field is the form, a blank, the number part, then "{". The whole form must equal
            // the key, and the first match ends the scan even when it has no "{" and so gives no
            // number.
            if (field.left(blank < 0 ? field.size() : blank) != key) return true;
            const QString rest = blank < 0 ? QString() : field.mid(blank + 1).trimmed();
            const qsizetype brace = rest.indexOf(u'{');
            number = brace < 0 ? QString() : rest.left(brace).trimmed();
            // The number part may hold a second number after the first, and its length tells how
            // much to keep: "3056 5719" has 9 characters and gives "3056", while "25 5719" has 7
            // and gives "25 ", which the trim below cleans. Four characters or fewer stay whole.
            if (number.size() >= 8)
                number = number.left(4);
            else if (number.size() == 7)
                number = number.left(3);
            else if (number.size() == 6)
                number = number.left(2);
            else if (number.size() == 5)
                number = number.left(1);
            number = number.trimmed();
            return false;
        });
    }
    mot = number;
}

void fctAnalyseWHStrong(QString& mot) {
    const bool french = frmBible->chkstrong->Value();
    mot = whFormOfDisplayedWord(mot);
    fctAvantLireStrong(mot);
    if (french) {
        // Only the French branch stops on a word without a number; the Thayer branch calls its
        // reader even then.
        if (mot.isEmpty()) {
            MsgBox(u"Une erreur s'est produite, le mot est égal à zéro!"_s, vbOKOnly);
            return;
        }
        fctLireStrongFrN(mot);
        return;
    }
    QString entree;
    fctLireThayer(mot, entree);
    FrmResultatStrong& w = *frmResultatStrong;
    w.Show();
    // Drops from the front of the text as many characters as the entry name returned in entree
    // has.
    w.txtstrong->setText(frmParse2->Text1->Text().mid(entree.size()));
    w.setCaption(u"Thayer's Dictionnary of Greek Words"_s);
}

}  // namespace kestrin
