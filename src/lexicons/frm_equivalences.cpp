/*
 * Looks a word or a Strong number up in an equivalence file and lists the hits as numbered lines.
 * equivalenceResult works in two passes and touches no control: it first gathers the matching
 * fields in one CR LF separated text, then cuts that text again to number and shorten each piece.
 * One form class serves both directions, the side given at construction choosing the captions, the
 * file, the cutting of the pieces and the extra button.
 */
#include "lexicons/frm_equivalences.h"

#include "common/cp1252.h"
#include "common/text_file.h"
#include "lexicons/strong_dictionary.h"

namespace kestrin {

using namespace Qt::StringLiterals;

namespace {

// Codes 47 to 57 are "/" and the digits, so "1/25" passes and "g25" does not. An empty text passes
// too, so the caller has to deal with it beforehand.
bool isKeyText(const QString& s) {
    for (QChar c : s)
        if (c.unicode() < 47 || c.unicode() > 57) return false;
    return true;
}

// The text after the first blank, trimmed; for Greek to Hebrew, what is left from its first blank
// on. A piece lacking a blank a cut needs shows what the earlier cuts left.
QString shownPiece(const QString& piece, EquivalenceSide side) {
    const qsizetype b = piece.indexOf(u' ');
    QString s = b < 0 ? piece : piece.mid(b + 1);
    s = s.trimmed();
    if (side == EquivalenceSide::GreekToHebrew) {
        const qsizetype b2 = s.indexOf(u' ');
        // For "a bc de" the first cut left "bc de" and this one leaves " de": the blank itself is
        // kept, as nothing trims afterwards.
        if (b2 >= 0) s = s.mid(b2);
    }
    return s;
}

}  // namespace

QString equivalenceResult(QByteArrayView file, const QString& typed, EquivalenceSide side) {
    const QString search = typed.toLower();
    if (search.isEmpty()) return QString();
    QString found;
    auto fieldText = [&](const FieldSpan& f) {
        // The spans are offsets into the view that was walked, so this helper fits only walks over
        // the file; the second pass slices its own bytes.
        return cp1252::decode(file.sliced(f.begin, f.end - f.begin));
    };
    if (isKeyText(search)) {
        QString key = search;
        key.replace(u'0', u'O');
        // "430" has become "43O" and is padded to "OO43O"; "00430" already has five characters and
        // is "OO43O" by the replacement alone.
        if (!key.isEmpty() && key.size() <= 4) key = oKeyOf(key);
        bool inRecord = false;
        forEachFieldOf(file, [&](const FieldSpan& f) {
            const QString field = fieldText(f);
            // Tested before the key comparison, so a field beginning with "O" closes the open
            // record and can still open one itself when it equals the key. The key field is not
            // listed, only the fields after it.
            if (inRecord && field.startsWith(u'O')) inRecord = false;
            if (inRecord)
                found += u"\r\n"_s + field;
            else if (field == key)
                inRecord = true;
            return true;
        });
    } else {
        forEachFieldOf(file, [&](const FieldSpan& f) {
            const QString field = fieldText(f);
            // The comparison is case-sensitive and only the typed text was lowered, so a stored
            // capital within the compared length prevents a match.
            if (!field.startsWith(search)) return true;
            found += u"\r\n"_s + field;
            return !field.startsWith(u'O');
        });
    }
    QString result;
    const QByteArray bytes = cp1252::encode(found);
    int n = 0;
    forEachFieldOf(bytes, [&](const FieldSpan& f) {
        ++n;
        const QString piece = cp1252::decode(QByteArrayView(bytes).sliced(f.begin, f.end - f.begin));
        // The gathered text begins with CR LF, so its first piece is empty and n is 2 at the first
        // hit, shown as "1)". An empty piece further on prints nothing but still uses up a number.
        if (!piece.isEmpty())
            result += u"\r\n"_s + QString::number(n - 1) + u") "_s + shownPiece(piece, side);
        return true;
    });
    return result;
}

FrmEquivalences::FrmEquivalences(EquivalenceSide side) : side_(side) {
    const bool greek = side == EquivalenceSide::GreekToHebrew;
    setCaption(greek ? u"Lexique grec/hébreu"_s : u"Lexique hébreu/grec"_s);
    setClientSizeTwips(5400, 4920);
    QWidget* c = client();
    Label1 = new Label(c, u"Mot ou  n° Strong"_s);
    setControlFont(Label1, u"Times New Roman"_s, 9, true);
    setGeometryTwips(Label1, 120, 120, 1800, 255);
    txtstrong = new TextBox(c);
    setControlFont(txtstrong, u"Times New Roman"_s, 12);
    setGeometryTwips(txtstrong, 120, 420, 2400, 405);
    Command1 = new CommandButton(c, greek ? u"&Correspondant(s) hébreu"_s : u"&Correspondant(s) grec"_s);
    setGeometryTwips(Command1, 2640, 420, 2415, 405);
    txtResultat = new RichTextBox(c);
    txtResultat->setFontName(u"Times New Roman"_s);
    txtResultat->setFontSize(12);
    setGeometryTwips(txtResultat, 120, 960, 5160, 3375);
    Command2 = new CommandButton(c, u"&ok"_s);
    setGeometryTwips(Command2, 4440, 4440, 840, 375);
    Text1 = new MultiLineTextBox(c);
    Text1->setVisible(false);
    Command3 = nullptr;
    if (greek) {
        Command3 = new CommandButton(c, u"&voir hébreu"_s);
        Command3->setVisible(false);
        Command3->Click = [this] { Command3_Click(); };
    }
    setDefaultButton(Command1);
    setCancelButton(Command2);
    Command1->Click = [this] { Command1_Click(); };
    Command2->Click = [this] { Command2_Click(); };
}

void FrmEquivalences::Command1_Click() {
    // Emptied before the file is looked for, so that a missing file does not leave the previous
    // answer on show.
    txtResultat->setText(QString());
    frmTSK->Text->setText(QString());
    const QString path = side_ == EquivalenceSide::GreekToHebrew ? u"\\modules\\gh\\grechebreu.txt"_s
                                                                 : u"\\modules\\gh\\hebreugrec.txt"_s;
    // A missing file gives an empty result.
    if (!fileExists(path)) return;
    const TextFile file(path);
    // The look-up reads the file's bytes through a view, so the file object has to live until it
    // returns; the result is a string of its own.
    txtResultat->setText(equivalenceResult(file.bytes(), txtstrong->Text(), side_));
}

// Unloads this instance rather than a named handle, because the class stands behind both
// frmGrecHebreu and frmHebreuGrec.
void FrmEquivalences::Command2_Click() { Unload(); }

void FrmEquivalences::Command3_Click() { (void)txtstrong->Text(); }

FrmTSK::FrmTSK() {
    setClientSizeTwips(3000, 1500);
    Text = new TextBox(client());
    Text->setText(u"Text1"_s);
    setGeometryTwips(Text, 120, 120, 2400, 405);
}

}  // namespace kestrin
