// The verse analyser's analysis steps.
#include "common/cp1252.h"
#include "common/file_error.h"
#include "common/text_file.h"
#include "common/vbstring.h"
#include "lexicons/strong_dictionary.h"
#include "morphology_greek/frm_parse2.h"
#include "morphology_greek/greek_morphology.h"
#include "morphology_hebrew/automatos_steps.h"
#include "morphology_hebrew/frm_automatos.h"

namespace kestrin {

using namespace Qt::StringLiterals;

namespace {

const QString kGlossMark = u"LSG -"_s;

// Only the ASCII digits 0 to 9 go; blanks and punctuation around them stay, so "mot 12 a" keeps
// both its blanks.
QString withoutDigits(QString s) {
    s.removeIf([](QChar c) { return c >= u'0' && c <= u'9'; });
    return s;
}

// The first line of a word list that `matches`, or none.
template <typename F>
std::optional<QString> firstLine(const QString& path, F&& matches) {
    std::optional<QString> found;
    // The callback returns true to go on to the next line and false to stop at the match. A read
    // failure is not caught here: automatosGlossLine absorbs it, while the analysis steps let it
    // end them.
    TextFile(path).forEachLine([&](QByteArrayView raw) {
        QString line = cp1252::decode(raw);
        if (!matches(line)) return true;
        found = std::move(line);
        return false;
    });
    return found;
}

}  // namespace

QString automatosGloss(const QString& glossLine) {
    const qsizetype mark = vb::InStr(glossLine, kGlossMark);
    if (mark == 0) return {};
    // InStr counts from 1 and the mark has five characters, so + 6 also skips the character after
    // it: in "LSG - parole; 12" the mark is at 1, Mid starts at 7 and the cut at ";" leaves
    // "parole".
    QString gloss = vb::Mid(glossLine, mark + 6);
    const qsizetype semicolon = gloss.indexOf(u';');
    if (semicolon >= 0) gloss.truncate(semicolon);
    gloss.remove(u';');
    return withoutDigits(gloss);
}

QString automatosGlossLine() {
    std::optional<QString> line;
    runStep([&] {
        line = firstLine(u"\\tools\\temp2.txt"_s, [](const QString& l) { return l.contains(kGlossMark); });
    });
    return line.value_or(QString());
}

void fctAutomatosWH(QString& mot) {
    if (mot.isEmpty()) return;
    mot = vb::Replace(mot, u"V "_s, u"n "_s);
    // Only the searched word is lower-cased; each record is compared as it stands in the file.
    const QString forms[] = {vb::LCase(mot), vb::LCase(vb::Replace(mot, u"y"_s, u"§"_s)),
                             vb::LCase(vb::Replace(mot, u"q"_s, u"y"_s))};
    // Taken after the replacement above. The cuts below treat the first n characters of a record
    // as the word, whichever of the three forms matched.
    const qsizetype n = mot.size();

    // The record: the last matching line, unless one whose remainder holds a tense comes first.
    QString strong, remainder, tense;
    for (QString line : readLines(u"\\tools\\corrwh.txt"_s)) {
        line = vb::Trim(line);
        if (!line.contains(forms[0]) && !line.contains(forms[1]) && !line.contains(forms[2])) continue;
        const qsizetype brace = vb::InStr(line, u"{"_s);
        if (brace <= n) return;  // no code after the word
        // The third argument is a length, so this reaches past the brace and the next line cuts
        // there. With n = 5 and "logos 3004 5719 {V}" the field becomes "3004 5719".
        QString field = vb::Mid(line, n + 1, brace);
        field = vb::Trim(vb::Left(field, vb::InStr(field, u"{"_s) - 1));
        // Nine characters are taken as a four-digit number, a blank and a four-digit tense: "3004
        // 5719" gives "3004". Shorter pairs are cut at their blank, so "976 5719" gives "976".
        if (field.size() == 9) {
            field = vb::Left(field, 4);
        } else if (const qsizetype blank = vb::InStr(field, u" "_s); blank > 0) {
            field = vb::Left(field, blank - 1);
        }
        strong = field;
        remainder = vb::Trim(vb::Mid(line, n + field.size() + 2));
        // A blank left in the remainder separates the tense from the code: "5719 {V}" gives tense
        // "5719" and remainder "{V}", and ends the search. Without a tense the loop goes on, and a
        // later match replaces this one.
        if (const qsizetype blank = vb::InStr(remainder, u" "_s); blank > 0) {
            tense = vb::Left(remainder, blank - 1);
            remainder = vb::Mid(remainder, blank + 1);
            break;
        }
    }

    // A field longer than a number carries the tense code glued to it.
    strong = vb::Trim(strong);
    // The last four characters are the tense: "30045719" gives "3004" and "9765719" gives "976". A
    // glued tense is dropped here and does not reach the tense variable.
    if (strong.size() >= 8)
        strong = vb::Left(strong, 4);
    else if (strong.size() >= 5)
        strong = vb::Left(strong, strong.size() - 4);
    bool lookedUp = false;
    if (!strong.isEmpty()) {
        mot = strong;
        fctLireStrongFrN(strong);
        lookedUp = true;
    }
    // Without a look-up the channel holds no entry of this word.
    const QString gloss = lookedUp ? automatosGloss(automatosGlossLine()) : QString();

    FrmAutomatos& w = *frmAutomatos;
    w.lblStrong->setCaption(tense.isEmpty() ? strong : strong + u", temps : "_s + tense);
    w.lblResultat->setCaption(gloss);
    w.lblAnalyse->setVisible(false);
    remainder = withoutDigits(remainder);
    const QString copy = remainder;
    QString description = remainder;
    fctLireComplement(description);
    // fctLireComplement rewrites its argument, so the copy is what still holds the code when no
    // description comes back; the label then shows the code followed by "- ?".
    if (description.isEmpty()) description = copy + u"- ?"_s;
    w.RichTextBox1->setToolTipText(vb::Left(gloss, 35) + u" - "_s + description);
    w.Line5->setVisible(true);
    w.Label3->setVisible(true);
    w.lblMorpho->setVisible(true);
    w.lblMorpho->setCaption(description);
}

void fctAutomatosBHS(QString& mot) {
    if (mot.isEmpty()) return;
    // This must run before the look-up: fctLireATFrN leaves its entry in the same
    // \tools\temp2.txt, and the gloss is read from there afterwards.
    const std::optional<QString> token = firstLine(
        u"\\tools\\temp2.txt"_s, [&](const QString& l) { return l.contains(u'<') && l.contains(mot); });
    QString number;
    if (token) {
        const qsizetype close = vb::InStr(*token, u">"_s);
        if (close < 2) return;  // no number closed after the tag's "<"
        // The number is taken from the second character up to ">": in "<1254> abc" the ">" is at
        // 6, so four characters from position 2 give "1254". For "<>" the number is empty and no
        // look-up runs.
        number = vb::Mid(*token, 2, close - 2);
    }
    if (!number.isEmpty()) {
        mot = number;
        fctLireATFrN(mot);
    }
    const QString gloss = automatosGloss(automatosGlossLine());

    FrmAutomatos& w = *frmAutomatos;
    w.lblStrong->setCaption(number);
    w.lblResultat->setCaption(gloss);
    const qsizetype comma = gloss.indexOf(u',');
    // The tool tip shows only the first sense, "père" for "père, ancêtre", while lblResultat keeps
    // the whole gloss.
    w.RichTextBox1->setToolTipText(comma < 0 ? gloss : gloss.left(comma));
    w.lblAnalyse->setVisible(false);
    w.Line5->setVisible(false);
    w.Label3->setVisible(false);
    w.lblMorpho->setVisible(false);
}

void fctAutomatosLXX(QString& mot) {
    // Cleared first, so that a word without a matching line yields an empty entry and not the one
    // of an earlier word.
    frmParse2->Text->setText(QString());
    mot = vb::Replace(vb::Replace(mot, u"V"_s, u"v"_s), u"q"_s, u"y"_s);
    // The blank keeps a short word from matching the beginning of a longer one.
    const QString start = mot + u' ';
    const std::optional<QString> found =
        firstLine(u"\\modules\\LXX\\temp.txt"_s, [&](const QString& l) { return l.startsWith(start); });
    if (found) frmParse2->Text->setText(*found);

    // Writing the entry into lblAnalyse runs the analyser's dispatch once more, on the entry.
    const QString entry = frmParse2->Text->Text();
    FrmAutomatos& w = *frmAutomatos;
    w.lblAnalyse->setCaption(entry);
    if (entry.isEmpty()) return;

    const qsizetype lt = entry.indexOf(u'<');
    QString s = lt < 0 ? entry : entry.mid(lt + 1);
    QString code;
    // Without a brace after the "<", the number ends at ">" and the code is what follows: "abc
    // <12>N" gives "12" and "N". With a brace, the code is what follows the brace, and lblStrong
    // is not written.
    if (!s.contains(u'{')) {
        const qsizetype gt = s.indexOf(u'>');
        if (gt < 0) return;  // neither a closed number nor a code
        s.truncate(gt);
        w.lblStrong->setCaption(s);
        code = entry.mid(entry.indexOf(u'>'));
        code.remove(u'>');
        code.remove(u'}');
    } else {
        code = s.mid(s.indexOf(u'{') + 1);
    }
    code.remove(u'}');
    code.remove(u'{');
    // The raw code is shown before the look-ups, so it stays visible if one of them fails; the
    // description replaces it further down.
    w.lblMorpho->setCaption(code);
    if (s.isEmpty()) return;

    QString numero = s;
    fctLireStrongFrN(numero);
    QString gloss = automatosGloss(automatosGlossLine());
    w.lblResultat->setCaption(gloss);
    QString description = code;
    fctLireComplement(description);
    w.lblMorpho->setCaption(description);
    qsizetype shown = 0;
    // lblResultat already has the gloss with its commas. For the tool tip, "parole, mot" becomes
    // "parole mot", the blank is at 7 and the head is "parole ". For "non traduit" the head stays
    // empty.
    if (gloss != u"non traduit"_s) {
        gloss.remove(u',');
        shown = vb::InStr(gloss, u" "_s);
    }
    const QString head = gloss.left(shown);
    w.RichTextBox1->setToolTipText(description.isEmpty() ? head : head + u" - "_s + description);
    w.Line5->setVisible(true);
    w.Label3->setVisible(true);
    w.lblMorpho->setVisible(true);
}

}  // namespace kestrin
