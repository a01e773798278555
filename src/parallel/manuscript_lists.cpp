/*
 * Reads the semicolon-separated manuscript lists and spreads one record over the boxes of the
 * manuscripts window. Each look-up builds a key from the id and a ";", takes the first line that
 * begins with it and then eats the rest from the left, field by field, with fieldBefore and
 * skipPast. The three lists order and quote their fields differently, so each has its own parser,
 * and quoted contents may hold semicolons themselves. Results go straight to frmNTPapyri; the
 * caller clears the old details beforehand.
 */
#include "parallel/manuscript_lists.h"

#include <optional>

#include "common/cp1252.h"
#include "common/file_error.h"
#include "common/replacement_rows.h"
#include "common/text_file.h"
#include "common/vbstring.h"
#include "parallel/frm_nt_papyri.h"
#include "platform/services.h"

using namespace Qt::StringLiterals;

namespace kestrin {
namespace {

const QString kQuote = u"\""_s;
// The pairs mark where a quoted field begins and ends, which a bare ";" cannot do, as it may also
// occur inside the quotes.
const QString kOpeningPair = u";\""_s;
const QString kClosingPair = u"\";"_s;

// The text of r before the first x; empty when r holds no x.
QString fieldBefore(const QString& r, const QString& x) {
    const qsizetype at = r.indexOf(x);
    return at < 0 ? QString() : r.left(at);
}

// r becomes the text after the first x; unchanged when r holds no x.
void skipPast(QString& r, const QString& x) {
    const qsizetype at = r.indexOf(x);
    if (at >= 0) r = r.mid(at + x.size());
}

QString removed(const QString& s, const QString& x) { return vb::Replace(s, x, QString()); }

// The first line of a list file that begins with `key`, compared exactly on the key's length.
// A missing or unreadable file has no record (and sets `missing` when given).
std::optional<QString> findRecord(const QString& file, const QString& key, bool* missing = nullptr) {
    std::optional<QString> found;
    const bool read = runStep([&] {
        TextFile(file).forEachLine([&](QByteArrayView line) {
            // Only the first bytes are decoded for the comparison; cp1252 uses one byte per
            // character, so the key's length counts both. As the key ends in ";", "p1;" does not
            // match a line that starts with "p11;". Returning true goes on to the next line, false
            // stops the reading.
            if (line.size() < key.size() || cp1252::decode(line.first(key.size())) != key) return true;
            found = cp1252::decode(line);
            return false;
        });
    });
    // Lets the caller tell a list that could not be read from a list without the record; both
    // return nothing.
    if (missing) *missing = !read;
    return found;
}

// Every line of a list file; none when the file is missing.
QStringList listLines(const QString& file) {
    QStringList lines;
    runStep([&] { lines = readLines(file); });
    return lines;
}

// Applied row by row, in order, each row on the result of the one before; blanks matter.
constexpr ReplacementRow kGntCategoryRows[] = {
    {u" A ", u" alexandrin "},
    {u" a ", u" alexandrin "},
    {u"A ", u"alexandrin "},
    {u"a ", u"alexandrin "},
    {u" B ", u" byzantin "},
    {u" b ", u" byzantin "},
    {u"B ", u"byzantin "},
    {u"b ", u"byzantin "},
    {u" W ", u" occidental "},
    {u" w ", u" occidental "},
    {u"W ", u"occidental "},
    {u"w ", u"occidental "},
    {u" W", u"occidental "},
    {u" and ", u" et "},
    {u" M ", u" mixte "},
    {u" m ", u" mixte "},
    {u"M ", u"mixte "},
    {u"m ", u"mixte "},
    {u"M: ", u"Mixte: "},
    {u"Mixed", u"Mixte"},
    {u" in ", u" dans "},
    {u"Giuda", u"Jude"},
    {u"like", u"comme "},
    {u"often", u"comme "},
    {u"gospels", u"évangiles"},
    {u"catholics", u"épîtres 'catholiques'"},
    {u"other", u"autre"},
    {u"rest", u"reste"},
    {u"mostly", u"essentiellement"},
    {u"the", u""},
    {u"and ", u"et "},
};

// A category that is one code letter alone.
constexpr ReplacementRow kGntCodeLetters[] = {
    {u"A", u"alexandrin"}, {u"a", u"alexandrin"}, {u"B", u"byzantin"},   {u"b", u"byzantin"},
    {u"C", u"césaréen"},   {u"c", u"césaréen"},   {u"W", u"occidental"}, {u"w", u"occidental"},
    {u"M", u"mixte"},      {u"m", u"mixte"},
};

// The rows replace parts of the code, so a digit and a suffix combine: "1-n" becomes "Texte de
// très bonne qualité, normal".
constexpr ReplacementRow kPapyrusCategoryRows[] = {
    {u"1", u"Texte de très bonne qualité"},
    {u"2", u"Texte de bonne qualité"},
    {u"3", u"Texte mixte, de moyenne qualité"},
    {u"4", u"Texte occidental"},
    {u"5", u"Texte byzantin"},
    {u"-n", u", normal"},
    {u"-fe", u", fixé"},
    {u"-fr", u", libre"},
};

}  // namespace

// The first table relies on the blanks around a letter, so a lone "A" passes through it unchanged.
// The second table then compares the whole text and gives "alexandrin", without touching an "A"
// inside a longer word.
QString gntCategory(const QString& category) {
    QString s = replaceRows(category, kGntCategoryRows);
    for (const ReplacementRow& r : kGntCodeLetters)
        if (s == QStringView(r.find)) {
            s = QString::fromUtf16(r.by);
            break;
        }
    return s;
}

QString papyrusCategory(const QString& category) { return replaceRows(category, kPapyrusCategoryRows); }

QStringList gntManuscriptIds() {
    QStringList ids;
    for (const QString& line : listLines(kGntManuscripts))
        if (line.contains(u';')) ids << fieldBefore(line, u";"_s);
    return ids;
}

QStringList allManuscriptIds() {
    QStringList ids;
    for (const QString& line : listLines(kAllManuscripts))
        if (line.contains(u';') && line != u";" && !line.contains(u";;")) ids << fieldBefore(line, u";"_s);
    return ids;
}

// The fields after the id are date, category, contents and name. For `p1;3;A;"Mt 1";Paris` the
// date is "3" and the category "A"; r is then cut to `;"Mt 1";Paris`, the contents come out as "Mt
// 1" and the name as " Paris", its separator turned into a blank.
void fctNtPap(const QString& id) {
    const QString key = id + u';';
    const std::optional<QString> line = findRecord(kGntManuscripts, key);
    if (!line) return;
    const QString sep = u";"_s;
    QString r = line->mid(key.size());
    FrmNTPapyri& w = *frmNTPapyri;

    w.txtDate->setText(fieldBefore(r, sep));
    skipPast(r, sep);

    QString category;
    QString contents;
    bool contentsFound = false;
    if (!r.startsWith(kQuote)) {
        category = fieldBefore(r, sep);
        // An empty category leaves its own separator in front; once it is dropped, r begins with
        // the contents.
        if (r.startsWith(u';')) r = r.mid(1);
        if (!category.isEmpty() && !r.contains(kOpeningPair)) {
            skipPast(r, sep);
        } else {
            const qsizetype at = r.indexOf(kOpeningPair);
            if (at >= 0) r = r.mid(at);
        }
        // A record that ends with the closing quote and ";" has its contents taken up to the first
        // closing quote, that quote included.
        if (r.endsWith(kClosingPair)) {
            contents = r.left(r.indexOf(kClosingPair) + 1);
            contentsFound = true;
        } else if (!r.contains(u';')) {
            contents = r;
            contentsFound = true;
        }
    } else {
        const qsizetype at = r.indexOf(kClosingPair);
        category = at < 0 ? QString() : r.left(at + 1);
    }
    if (!contentsFound) {
        const qsizetype at = r.indexOf(kClosingPair);
        if (at >= 0) {
            contents = r.left(at);
        } else {
            r = removed(r, sep);
            contents = r;
        }
    }
    // The name is cut off by the length of the contents, so the contents must still be the raw
    // start of r, quotes and separator included. Cleaning them earlier would move the cut: `;"Mt
    // 1` has 6 characters, "Mt 1" only 4.
    QString name = r.mid(contents.size());

    contents = removed(contents, kQuote);
    name = vb::Replace(removed(name, kQuote), sep, u" "_s);
    category = removed(gntCategory(category), kQuote);
    if (contents.startsWith(u';')) contents = contents.mid(1);

    w.txtCategorie->setText(category);
    w.txtcontenu->setText(contents);
    w.txtNom->setText(name);
}

// The fields after the id are name, date, two category fields, contents and further information.
// The name is held back until the end, where it heads the text of txtNom.
void fctNtTout(const QString& id) {
    const QString key = id + u';';
    const std::optional<QString> found = findRecord(kAllManuscripts, key);
    if (!found) return;
    const QString sep = u";"_s;
    const QString line = vb::Replace(*found, u"<p>"_s, u" "_s);
    QString r = line.mid(key.size());
    FrmNTPapyri& w = *frmNTPapyri;

    QString name;
    if (r.contains(u';')) name = u"Nom : "_s + fieldBefore(r, sep) + kCrLf;
    skipPast(r, sep);

    w.txtDate->setText(fieldBefore(r, sep));
    skipPast(r, sep);

    // A "-" stands in the first category field: "-" then "B" shows "-, B". Otherwise the two
    // fields change places, and "A" then "B" shows "B, A".
    if (r.startsWith(u'-')) {
        r = r.mid(1);
        if (r.startsWith(u';')) r = r.mid(1);
        const QString second = fieldBefore(r, sep);
        skipPast(r, sep);
        w.txtCategorie->setText(u"-, "_s + second);
    } else {
        const QString first = fieldBefore(r, sep);
        skipPast(r, sep);
        const QString second = fieldBefore(r, sep);
        skipPast(r, sep);
        w.txtCategorie->setText(second + u", "_s + first);
    }

    const qsizetype closing = r.indexOf(kClosingPair);
    QString contents = closing >= 0 ? r.left(closing) : fieldBefore(r, sep);
    skipPast(r, sep);
    contents = vb::Replace(vb::Replace(contents, kOpeningPair, kCrLf), kQuote, kCrLf);
    w.txtcontenu->setText(contents);

    // Contents with a ";" inside are only partly skipped by the step above: `"Jn 18; 19";X` leaves
    // ` 19";X`, and this removes the remainder up to "X".
    if (r.contains(kClosingPair)) skipPast(r, kClosingPair);
    r = vb::Replace(removed(r, kQuote), sep, kCrLf);
    w.txtNom->setText(name + r);
}

// Fills the boxes from one list and the detailed contents from another. AddItem appends to what
// lstContenu holds, and the list is cleared here only when no record is found, so the caller must
// clear it first, as txtPapyrus_Change does; otherwise the items and their count would add up
// across papyri.
void fctPapyrus(const QString& numero) {
    FrmNTPapyri& w = *frmNTPapyri;
    const QString key = u"p"_s + numero + u';';
    bool listMissing = false;
    const std::optional<QString> line = findRecord(kPapyri, key, &listMissing);
    if (!line) {
        w.clearDetails();
        // A missing list is not the user's mistake: it shows nothing and says nothing.
        if (!listMissing) MsgBox(u"Le papyrus "_s + numero + u" n'existe pas !"_s, vbInformation);
        return;
    }
    const QString sep = u";"_s;
    QString r = line->mid(key.size());

    QString category = fieldBefore(r, sep);
    skipPast(r, sep);
    QString date = fieldBefore(r, sep);
    skipPast(r, sep);

    QString contents;
    // A "*" parts the contents from the other information, and the two characters before it are
    // dropped: `Rm 5; *Paris` gives "Rm 5" and "Paris". With fewer than three characters before
    // the star the contents are empty.
    const qsizetype star = r.indexOf(u'*');
    if (star >= 0) {
        const QString before = r.left(star);
        contents = before.size() < 3 ? QString() : before.left(before.size() - 2);
        r = r.mid(star + 1);
    } else {
        // Without a star the mark is "; ;", and the one character before it goes too: `"Rm 5";
        // ;Paris` gives "Rm 5" and "Paris". With neither mark the contents stay empty and all but
        // the first two characters go to txtNom.
        const QString pair = u"; ;"_s;
        const qsizetype at = r.indexOf(pair);
        if (at >= 0) {
            contents = at < 1 ? QString() : r.left(at - 1);
            r = r.mid(at + pair.size());
        } else {
            r = r.mid(2);
        }
    }
    QString other = removed(r, kQuote);
    category = papyrusCategory(removed(category, kQuote));
    contents = removed(removed(contents, kQuote), sep);
    date = removed(date, kQuote);
    other = vb::Replace(other, sep, kCrLf);

    w.txtCategorie->setText(category);
    w.txtcontenu->setText(contents);
    w.txtDate->setText(date);
    w.txtNom->setText(other);

    // Detailed contents: every block of the papyrus, up to its "Number" line.
    const QString block = u"P"_s + numero + u';';
    // A block opens with a capital "P" where the first list has a small "p", and both comparisons
    // are exact. The opening line and the "Number" line are not listed themselves.
    bool inBlock = false;
    for (const QString& l : listLines(kPapyriContents)) {
        if (l.left(block.size()) == block) {
            inBlock = true;
            continue;
        }
        if (!inBlock) continue;
        if (l.left(6) == u"Number") {
            inBlock = false;
            continue;
        }
        // Separators go before the test, so a line made of semicolons alone adds no item and is
        // not counted.
        const QString kept = removed(l, sep);
        if (!kept.isEmpty()) w.lstContenu->AddItem(vb::Trim(kept));
    }
    w.lblNombre->setCaption(QString::number(w.lstContenu->ListCount()));
}

}  // namespace kestrin
