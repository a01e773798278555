// The French Strong dictionary look-ups and the word-to-Strong look-ups of the tagged texts.
#include "app/frm_bible.h"
#include "common/cp1252.h"
#include "common/text_file.h"
#include "lexicons/frm_resultat_strong.h"
#include "lexicons/strong_dictionary.h"
#include "morphology_greek/frm_parse2.h"
#include "morphology_hebrew/frm_automatos.h"
#include "platform/services.h"
#include "readers/reference_lines.h"

namespace kestrin {

using namespace Qt::StringLiterals;

namespace {

// This channel is used both ways: the word look-ups read tagged lines from it, and a dictionary
// look-up then writes its definition over them. A word look-up must therefore finish reading
// before it calls the dictionary.
const QString kDefinitionChannel = u"\\tools\\temp2.txt"_s;
const QString kLemmaChannel = u"\\tools\\temp.txt"_s;

// The names are compared whole with the text of the book box, accents included. A book whose name
// is not found here goes to the Hebrew dictionary, unless the version is LXX.
const QStringList& newTestamentBooks() {
    static const QStringList books = {u"Matthieu"_s,
                                      u"Marc"_s,
                                      u"Luc"_s,
                                      u"Jean"_s,
                                      u"Actes"_s,
                                      u"Romains"_s,
                                      u"1 Corinthiens"_s,
                                      u"2 Corinthiens"_s,
                                      u"Galates"_s,
                                      u"Ephésiens"_s,
                                      u"Philippiens"_s,
                                      u"Colossiens"_s,
                                      u"1 Thessaloniciens"_s,
                                      u"2 Thessaloniciens"_s,
                                      u"1 Timothée"_s,
                                      u"2 Timothée"_s,
                                      u"Tite"_s,
                                      u"Philémon"_s,
                                      u"Hébreux"_s,
                                      u"Jacques"_s,
                                      u"1 Pierre"_s,
                                      u"2 Pierre"_s,
                                      u"1 Jean"_s,
                                      u"2 Jean"_s,
                                      u"3 Jean"_s,
                                      u"Jude"_s,
                                      u"Révélation"_s};
    return books;
}

// Marks where the next record starts. The length limit keeps a longer text line that happens to
// begin with 0 inside the definition.
bool isKeyLine(const QString& line) { return line.startsWith(u'0') && line.size() < 7; }

// The definition as the window shows it and the channel receives it.
QString shownDefinition(const QString& formatted) {
    QString d = formatted;
    return d.replace(u"     "_s, QString());
}

}  // namespace

// The first reading creates the analyser, hidden, and runs its creation step.
bool isVerseAnalyserVisible() { return frmAutomatos->Visible(); }

// Takes the leading digits, drops their zeros and pads to five: "0430a" becomes "0430", "430",
// then "00430". Text without leading digits gives "00000"; more than five significant digits are
// kept as they are.
QString strongKeyForm(const QString& numero) {
    qsizetype n = 0;
    while (n < numero.size() && numero[n] >= u'0' && numero[n] <= u'9') ++n;
    QString digits = numero.left(n);
    while (digits.startsWith(u'0')) digits.remove(0, 1);
    if (digits.size() < 5) digits = QString(5 - digits.size(), u'0') + digits;
    return digits;
}

QString strongDisplayForm(const QString& key) {
    QString s = key;
    // Each run is tried once, longest first, which is enough for a five-character key: "00001"
    // loses "000", then "0", and gives "1". A key of zeros alone ends up empty.
    for (const QString& zeros : {u"000"_s, u"00"_s, u"0"_s})
        if (s.startsWith(zeros)) s.remove(0, zeros.size());
    return s;
}

// Walks the dictionary once as a three-stage machine: seek the line equal to the key, read the
// next line as the header, then collect the definition up to the following key line. Without a
// hit, `found` is not set and the texts stay empty.
StrongRecord findStrongRecord(QByteArrayView dictionary, const QString& key) {
    StrongRecord record;
    enum class Stage { Seeking, Header, Definition } stage = Stage::Seeking;
    forEachLineOf(dictionary, [&](QByteArrayView raw) {
        const QString line = cp1252::decode(raw);
        switch (stage) {
            case Stage::Seeking:
                if (line == key) {
                    record.found = true;
                    stage = Stage::Header;
                }
                return true;
            case Stage::Header: {
                const qsizetype p = line.indexOf(u" \\"_s);
                if (p >= 0) {
                    // The search starts after the opening backslash, because a lemma beginning
                    // with n would otherwise form the closing "\n" mark with it. From " \nomos\n"
                    // the lemma is "nomos".
                    const qsizetype q = line.indexOf(u"\\n"_s, p + 2);
                    if (q >= 0) record.lemma = line.mid(p, q - p).remove(u'\\').trimmed();
                }
                // The stage advances even when the header holds no lemma, so the header line never
                // becomes part of the definition.
                stage = Stage::Definition;
                return true;
            }
            case Stage::Definition:
                if (isKeyLine(line)) return false;
                // Lines are joined without a separator; formatStrongDefinition later puts breaks
                // before the sense markers.
                record.definition += line;
                return true;
        }
        return true;
    });
    return record;
}

QString formatStrongDefinition(const QString& definition) {
    QString d = definition.trimmed();
    d.replace(u"\\\\"_s, QString());
    d.remove(u'#');
    // Built once, on the first call: 1a) to 3f), then 1) to 6). The two groups do not interfere,
    // since "1a)" does not contain "1)".
    static const QStringList markers = [] {
        QStringList m;
        for (QChar sense : {u'1', u'2', u'3'})
            for (QChar sub : {u'a', u'b', u'c', u'd', u'e', u'f'}) m << QString(sense) + sub + u')';
        for (QChar sense : {u'1', u'2', u'3', u'4', u'5', u'6'}) m << QString(sense) + u')';
        return m;
    }();
    for (const QString& marker : markers) d.replace(marker, u"\r\n"_s + marker + u' ');
    // The space added after a marker often meets one already there: "1) mot" becomes "1)  mot",
    // and this brings it back to one. It is a single pass, so four spaces become two.
    d.replace(u"  "_s, u" "_s);
    return d;
}

// The replacements form a chain in which each works on the result of those before it, so their
// order is part of the conversion. The first character is dropped before any of them.
QString convertGreekLemma(const QString& lemma) {
    if (lemma.isEmpty()) return lemma;
    QString s = lemma.mid(1);
    s.replace(u"j"_s, u"~"_s);
    s.replace(u"J"_s, u"~,"_s);
    s.replace(u"~i"_s, u"i~"_s);
    s.replace(u"~o"_s, u"o~"_s);
    s.replace(u"i~,o"_s, u"~io,"_s);
    // '!' waits as 'v' until the "~h," and "~o," rules have run, so that they cannot consume the
    // comma it finally becomes. A 'v' already in the lemma ends as a comma too.
    s.replace(u"!"_s, u"v"_s);
    // Moves a mark from behind its vowel to in front of it: "a{" becomes "{a".
    for (QChar mark : {u'{', u'}', u'[', u']'})
        for (QChar vowel : {u'a', u'o', u'i', u'u', u'w', u'h'})
            s.replace(QString(vowel) + mark, QString(mark) + vowel);
    for (QChar letter : {u'a', u'o', u'e', u'w', u'h'})
        s.replace(QString(letter) + u'~', QString(u'~') + letter);
    s.replace(u"~h,"_s, u"h~"_s);
    s.replace(u"~o,"_s, u"~o"_s);
    // This must follow the replacement of 'j' by '~', or the 'j' produced here would be converted
    // as well.
    s.replace(u"\""_s, u"j"_s);
    s.replace(u"v"_s, u","_s);
    s.replace(u"'"_s, u"/"_s);
    return s;
}

// Each input character is mapped once and its result is not looked at again. Successive
// replacements over the whole string would break this, since 'x' gives 'c', 'c' gives 'f' and 'f'
// gives 'j': here "xcf" correctly becomes "cfj". Characters outside the table pass unchanged.
QString convertHebrewLemma(const QString& lemma) {
    static const std::pair<QChar, QString> map[] = {
        {u'f', u"j"_s}, {u'c', u"f"_s}, {u':', u"'"_s},          {u';', u"'"_s}, {QChar(0xD2), u"."_s},
        {u']', u"."_s}, {u'x', u"c"_s}, {u'!', u"~"_s},          {u'@', u"!"_s}, {u'$', u"#"_s},
        {u'/', u"o"_s}, {u'>', u"/"_s}, {QChar(0xBF), QString()}};
    QString s;
    for (QChar c : lemma) {
        bool mapped = false;
        for (const auto& [from, to] : map)
            if (c == from) {
                s += to;
                mapped = true;
                break;
            }
        if (!mapped) s += c;
    }
    return s;
}

namespace {

// Reads the record and fills the parse buffer with the joined definition lines.
StrongRecord readRecord(const QString& file, const QString& key) {
    // Emptied before the file is opened, so that the previous definition is not left in the buffer
    // during the search.
    frmParse2->Text1->setText(QString());
    const TextFile dictionary(file);
    StrongRecord record = findStrongRecord(dictionary.bytes(), key);
    frmParse2->Text1->setText(record.definition);
    return record;
}

}  // namespace

void fctLireATFrN(QString& numero) {
    if (numero.isEmpty()) return;
    // The caller's number is rewritten to its key form as well.
    numero = strongKeyForm(numero);
    const StrongRecord record = readRecord(u"\\modules\\Strong\\shf.dat"_s, numero);
    const QString definition = shownDefinition(formatStrongDefinition(frmParse2->Text1->Text()));
    // The leading character is dropped after the conversion here, whereas the Greek conversion
    // drops it first.
    const QString lemma = convertHebrewLemma(record.lemma).mid(1);

    FrmResultatStrong& w = *frmResultatStrong;
    w.lblNStrong->setCaption(u"Strong : "_s + strongDisplayForm(numero));
    w.setFormFont(u"Bwhebb"_s, 16);
    w.lblMotH->setCaption(lemma);
    w.txtstrong->setText(definition);
    // When one of these windows is visible the result window is not brought up, but its boxes and
    // the channel are still filled.
    if (!isVerseAnalyserVisible() && !isHebrewMorphologyWindowVisible()) w.Show();
    writeScratchChannel(kDefinitionChannel, definition);
}

void fctLireStrongFrN(QString& numero) {
    // The Greek dictionary serves the New Testament books, and any book when the version is LXX;
    // everything else goes to the Hebrew one.
    if (!newTestamentBooks().contains(frmBible->cbolivre->Text()) &&
        frmBible->cboversion->Text() != u"LXX"_s) {
        fctLireATFrN(numero);
        return;
    }
    numero = strongKeyForm(numero);
    const StrongRecord record = readRecord(u"\\modules\\Strong\\sgf.dat"_s, numero);
    const QString definition = shownDefinition(formatStrongDefinition(frmParse2->Text1->Text()));

    // The lemma keeps its first comma-separated field, read back from the lemma channel.
    writeScratchChannel(kLemmaChannel, record.lemma);
    const TextFile channel(kLemmaChannel);
    // The span counts bytes, so the field is cut from the raw bytes before decoding. A lemma "a,
    // b" keeps only "a".
    const FieldSpan field = fieldAt(channel.bytes(), 0);
    const QString lemma = convertGreekLemma(
        cp1252::decode(QByteArrayView(channel.bytes()).sliced(field.begin, field.end - field.begin)));

    FrmResultatStrong& w = *frmResultatStrong;
    w.lblNStrong->setCaption(u"Strong : "_s + strongDisplayForm(numero));
    w.setFormFont(u"Bwgrkn"_s, 14);
    w.lblmot->setCaption(lemma);
    w.txtstrong->setText(definition);
    if (!isVerseAnalyserVisible()) w.Show();
    writeScratchChannel(kDefinitionChannel, definition);
}

void fctLireStrongLSG2(QString& mot) {
    QString word = mot;
    // Each mark is tried once, in this order, so "mot.," loses its comma and then its full stop.
    for (QChar mark : {u',', u':', u'!', u';', u'.'})
        if (word.endsWith(mark)) word.chop(1);
    if (word.startsWith(u'-')) word.remove(0, 1);

    QString number;
    if (fileExists(kDefinitionChannel)) {
        TextFile(kDefinitionChannel).forEachLine([&](QByteArrayView raw) {
            const QString line = cp1252::decode(raw);
            // The first line containing the word anywhere decides; reading stops there, with or
            // without a number.
            if (!line.contains(word)) return true;
            const qsizetype lt = line.indexOf(u'<');
            // A hit line without a tag gives no number: the word is taken as not found.
            if (lt >= 0) number = line.mid(lt).remove(u'<').remove(u'>');
            return false;
        });
    }
    mot = number;
    if (mot.isEmpty()) {
        MsgBox(u"Mot inconnu"_s, vbOKOnly + vbInformation);
        return;
    }
    // A leading 0 selects the Hebrew dictionary directly. Other numbers go through the choice by
    // book and version.
    if (mot.startsWith(u'0'))
        fctLireATFrN(mot);
    else
        fctLireStrongFrN(mot);
}

void fctStrongBHSPlus(QString& mot) {
    QString number;
    if (fileExists(kDefinitionChannel)) {
        TextFile(kDefinitionChannel).forEachLine([&](QByteArrayView raw) {
            const QString line = cp1252::decode(raw);
            // Here the tag is expected at the start of the line: "<0430> ..." has its '>' at 5,
            // and the four characters from 1 give "0430".
            if (!line.contains(mot)) return true;
            // A hit line without a tag (the text before the first tag) gives no number.
            const qsizetype gt = line.indexOf(u'>', 1);
            if (gt >= 0) number = line.mid(1, gt - 1);
            return false;
        });
    }
    mot = number;
    // With no number found `mot` is empty, and fctLireATFrN returns at once without touching the
    // window.
    fctLireATFrN(mot);
}

// Only replaces the word by its number, or by an empty string; no dictionary is opened.
void fctLireStrongC(QString& mot) {
    QString number;
    if (fileExists(kDefinitionChannel)) {
        const QString needle = mot + u" <"_s;
        TextFile(kDefinitionChannel).forEachLine([&](QByteArrayView raw) {
            const QString line = cp1252::decode(raw);
            if (line.contains(needle)) {
                const qsizetype lt = line.indexOf(u'<');
                const qsizetype gt = line.indexOf(u'>', lt);
                number = gt > lt ? line.mid(lt + 1, gt - lt - 1) : line.mid(lt + 1);
            }
            // Reading goes on after a hit, so the last matching line supplies the number.
            return true;
        });
    }
    mot = number;
}

}  // namespace kestrin
