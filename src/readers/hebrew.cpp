/*
 * Reads Hebrew verses from three modules. The first two go to the passage box: one is a plain line
 * lookup that also writes a word list, the other reverses the stored text and recodes it for its
 * font. The WHM module has one enciphered file per book; readWhmVerse deciphers it line by line,
 * collects the words of one verse and writes scratch files, and fctLireWHM then fills the windows
 * from that result.
 */
#include "readers/hebrew.h"

#include <algorithm>

#include "common/book_tables.h"
#include "common/codings.h"
#include "common/cp1252.h"
#include "common/file_error.h"
#include "common/install_folder.h"
#include "common/settings.h"
#include "common/text_file.h"
#include "common/vbstring.h"
#include "morphology_greek/frm_parse2.h"
#include "morphology_hebrew/frm_whm.h"
#include "platform/services.h"
#include "readers/reader_core.h"

using namespace Qt::StringLiterals;

namespace kestrin {

void fctLireBHSV(QString& livre, QString& chapitre, QString& verset) {
    const QString path = installPath(u"\\modules\\BHSv\\wtt.txt"_s);
    const QString wordList = installPath(u"\\tools\\temp.txt"_s);
    setPassageRightToLeft(true);

    // Only the 39 Old Testament rows of E3 are known here.
    const qsizetype row = frenchMasterList().indexOf(livre);
    // A name that is not in the master list gives row -1 and, like a row past the Old Testament,
    // an empty code, so the key then carries no book.
    const QString code =
        row >= 0 && row < kOldTestamentBooks ? bookCode(QString::fromUtf16(kStyleE3), livre) : QString();
    const QString key = verseLineKey(code, chapitre, verset);

    const std::optional<QString> text = findVerse(path, key, RecordRead::Line, Match::Last);
    if (text) {
        // The word list keeps the stored bytes ("ƒ" included): one word per line.
        writeScratchChannel(wordList, vb::Replace(*text, u" "_s, u"\r\n"_s));
    }
    // The box ends as when the stored verse is shown, then shown with "-" for "ƒ", then set in
    // Bwhebb 18; the font goes first and the text once, so that the verse is cut into lines once,
    // not at each of these steps.
    const QString shown = vb::Replace(text ? *text : passageText(), u"ƒ"_s, u"-"_s);
    setPassageFont(u"Bwhebb"_s, 18);
    showVerse(shown);
    showReference(livre, chapitre, verset);
}

// The font is set before the book is checked, so it changes even when an unknown book ends the
// call with a message. Unlike fctLireBHSV, this reader does not show the reference.
void fctLireBHS(QString& livre, QString& chapitre, QString& verset) {
    const QString path = installPath(u"\\modules\\bhs\\bhs.txt"_s);
    setPassageFontName(u"OLBHEB"_s);
    setPassageFontSize(14);

    const QString code = bookCode(QString::fromUtf16(kStyleF3BHS), livre);
    if (code.isEmpty()) {
        MsgBox(u"Vous n'avez pas sélectionné de livre !"_s, vbOKOnly | vbExclamation,
               u"Quel verset désirez-vous ?"_s);
        return;
    }
    const QString key = codedRecordKey(code, chapitre, verset);
    QString verse = findVerse(path, key, RecordRead::Field, Match::First).value_or(QString());
    // Reversal makes "abc" into "cba", so the ":" put in front afterwards stands on the side of
    // the last stored character. A verse that is not found takes the same path as an empty string.
    std::reverse(verse.begin(), verse.end());
    showVerse(u':' + bhsToOlbheb(verse));
    setPassageAlignment(Alignment::Right);
}

// ---- WHM

QByteArray whmDecipherBytes(QByteArrayView line, QByteArrayView key) {
    QByteArray out(line.size(), '\0');
    // An empty key leaves the line as it is; it must return here, before the remainder by
    // key.size() below divides by zero.
    if (key.isEmpty()) return line.toByteArray();
    // The key starts again at its first byte on each line, so a line can be deciphered without the
    // ones before it.
    for (qsizetype i = 0; i < line.size(); ++i) {
        int v = int(uchar(line[i])) - int(uchar(key[i % key.size()]));
        // The wrap is by 255, not 256: byte 10 under key byte 20 gives -10, then 245. Another
        // modulus would change every byte that wraps.
        if (v < 0) v += 255;
        out[i] = char(v);
    }
    return out;
}

// The subtraction works on byte values, so both strings pass through cp1252 first and the result
// is decoded from it.
QString fctdecrypter(const QString& texte, const QString& cle) {
    return cp1252::decode(whmDecipherBytes(cp1252::encode(texte), cp1252::encode(cle)));
}

// The match is exact, accents and case included, and an unknown name gives an empty string. A code
// such as "gn" is not itself a known name.
QString whmBookCode(const QString& livre) {
    static const char16_t* const table[][2] = {
        {u"Genèse", u"gn"},       {u"Exode", u"ex"},
        {u"Lévitique", u"lv"},    {u"Nombres", u"nu"},
        {u"Deutéronome", u"dt"},  {u"Josué", u"js"},
        {u"Juges", u"ju"},        {u"Ruth", u"ru"},
        {u"1 Samuel", u"1s"},     {u"2 Samuel", u"2s"},
        {u"1 Rois", u"1k"},       {u"2 Rois", u"2k"},
        {u"1 Chroniques", u"1c"}, {u"2 Chroniques", u"2c"},
        {u"Esdras", u"er"},       {u"Néhémie", u"ne"},
        {u"Esther", u"es"},       {u"Job", u"jb"},
        {u"Psaumes", u"ps"},      {u"Proverbes", u"pr"},
        {u"Ecclésiaste", u"ec"},  {u"Cantique des cantiques", u"ca"},
        {u"Esaïe", u"is"},        {u"Jérémie", u"je"},
        {u"Lamentations", u"lm"}, {u"Ezéchiel", u"ek"},
        {u"Daniel", u"da"},       {u"Osée", u"ho"},
        {u"Joël", u"jl"},         {u"Amos", u"am"},
        {u"Abdias", u"ob"},       {u"Jonas", u"jn"},
        {u"Michée", u"mi"},       {u"Habaquq", u"hb"},
        {u"Sophonie", u"zp"},     {u"Aggée", u"hg"},
        {u"Nahoum", u"na"},       {u"Zacharie", u"zc"},
        {u"Malachie", u"ma"},
    };
    for (const auto& row : table)
        if (livre == QString::fromUtf16(row[0])) return QString::fromUtf16(row[1]);
    return {};
}

// opened stays false for an unknown book or a file that cannot be opened; a verse missing from an
// opened file gives opened true with empty lists. A known livre is replaced by its code, so a
// second call needs the French name again.
WhmVerse readWhmVerse(QString& livre, const QString& chapitre, const QString& verset) {
    WhmVerse verse;
    const QString code = whmBookCode(livre);
    // A name outside the table never becomes a file name: it finds no verse.
    if (code.isEmpty()) return verse;
    livre = code;
    const QByteArray key = cp1252::encode(setting(kWhmKeySetting, kWhmDefaultKey));
    // Genèse 1:1 gives ">gn1:1". The whole deciphered line has to equal it, so 1:1 does not stop
    // at 1:10.
    const QByteArray header = cp1252::encode(u'>' + livre + chapitre + u':' + verset);
    std::optional<TextFile> file;
    try {
        file.emplace(installPath(u"\\modules\\WHM\\"_s + livre + u".whm"_s));
    } catch (const FileError&) {
        return verse;
    }
    verse.opened = true;
    bool inVerse = false;
    file->forEachLine([&](QByteArrayView raw) {
        const QByteArray line = whmDecipherBytes(raw, key);
        if (!inVerse) {
            inVerse = line == header;
            return true;
        }
        // The next header ends the verse; returning false stops the reading, while true asks for
        // the next line.
        if (line.startsWith('>')) return false;
        const QString text = cp1252::decode(line);
        // In "x abc d@e" the blanks are at 1 and 5 and the "@" at 7: the form is "abc", reversed
        // to "cba" before recoding, and rest is " d@e" with its leading blank.
        const qsizetype first = text.indexOf(u' ');
        const qsizetype second = first < 0 ? -1 : text.indexOf(u' ', first + 1);
        const qsizetype at = second < 0 ? -1 : text.indexOf(u'@', second);
        if (at < 0) return true;  // not a word line: skipped in both lists
        const QString rest = text.mid(second);
        QString form = text.mid(first + 1, second - first - 1);
        std::reverse(form.begin(), form.end());
        fctWHMtoBW(form);
        // Both lists grow together, so the same index gives a word's form and its rest.
        verse.forms << form;
        verse.rests << rest;
        // Each word goes in front of the earlier ones, so the first word ends up rightmost, in
        // keeping with the reversed letters.
        verse.richPrefix = form + u' ' + verse.richPrefix;
        verse.parseText1 += u"\r\n"_s + rest;
        // What stands between the second blank and the "@" is left out here; only parseText1 and
        // rests keep it.
        verse.parseText += u"\r\n"_s + form + text.mid(at);
        return true;
    });
    const auto channel = [](const QString& name, const QString& text) {
        writeScratchChannel(installPath(u"\\modules\\WHM\\"_s + name), text);
    };
    channel(u"temp.txt"_s, vb::Trim(verse.parseText1));
    const QString forms = vb::Trim(verse.parseText);
    channel(u"temp2.txt"_s, forms);
    channel(u"temp3.txt"_s, forms);
    return verse;
}

void fctLireWHM(QString& livre, QString& chapitre, QString& verset) {
    FrmWHM& w = *frmWHM;
    frmParse2->Text1->setText(QString());
    w.lstWHM->Clear();
    w.lstWHM2->Clear();
    frmParse2->Text->setText(QString());
    const WhmVerse verse = readWhmVerse(livre, chapitre, verset);
    // The lists and parse boxes are already cleared, so a failed opening leaves them empty and
    // does not call Show.
    if (!verse.opened) return;
    for (qsizetype i = 0; i < verse.forms.size(); ++i) {
        w.lstWHM2->AddItem(verse.rests[i]);
        w.lstWHM->AddItem(verse.forms[i]);
    }
    // This box is not cleared above: the new verse goes in front of the text it already holds.
    w.RichTextBox1->setText(verse.richPrefix + w.RichTextBox1->Text());
    frmParse2->Text1->setText(verse.parseText1);
    frmParse2->Text->setText(verse.parseText);
    w.Show();
}

}  // namespace kestrin
