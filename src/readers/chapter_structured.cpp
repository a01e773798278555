#include "readers/chapter_structured.h"

#include <QRegularExpression>

#include "common/book_tables.h"
#include "common/install_folder.h"
#include "common/text_file.h"
#include "common/vbstring.h"
#include "morphology_greek/frm_parse2.h"
#include "platform/services.h"
#include "readers/module_scan.h"
#include "readers/reader_core.h"

using namespace Qt::StringLiterals;

namespace kestrin {

namespace {

bool isBookHeading(const QString& line) { return frenchMasterList().contains(line); }

bool isChapterHeading(const QString& line) { return line.startsWith(u"Chapitre "); }

// A verse line begins with its number, a continuation line with anything but a digit 1 to 9.
bool beginsVerse(const QString& line) { return !line.isEmpty() && line[0] >= u'1' && line[0] <= u'9'; }

}  // namespace

void readChapterModule(const QString& modulePath, const QString& livre, const QString& chapitre,
                       const QString& verset) {
    // The end of the file ends the reading wherever it comes, an empty file included.
    const QStringList lines = moduleLines(modulePath, EmptyModule::HasNoLines);
    const QString chapterHeading = u"Chapitre "_s + chapitre;
    const qsizetype n = lines.size();
    QString passage;
    qsizetype i = 0;
    while (i < n) {
        if (lines[i] != livre) {
            ++i;
            continue;
        }
        // The chapter heading inside this book, then the verse inside this chapter: a search that
        // meets the next heading gives up there and the scan for the book heading goes on.
        qsizetype j = i + 1;
        while (j < n && lines[j] != chapterHeading && !isBookHeading(lines[j])) ++j;
        if (j >= n || lines[j] != chapterHeading) {
            i = j;
            continue;
        }
        qsizetype k = j + 1;
        while (k < n && !beginsWithNumber(lines[k], verset) && !isChapterHeading(lines[k]) &&
               !isBookHeading(lines[k]))
            ++k;
        if (k >= n || !beginsWithNumber(lines[k], verset)) {
            i = k;
            continue;
        }
        // The verse number and the separator after it are skipped; continuation lines follow with
        // no separator. The next verse line or the next heading ends the verse.
        passage += lines[k].mid(verset.size() + 1);
        qsizetype m = k + 1;
        while (m < n && !beginsVerse(lines[m]) && !isChapterHeading(lines[m]) && !isBookHeading(lines[m]))
            passage += lines[m++];
        i = m + 1;
    }
    showVerse(passageText() + passage);
    setPassageFont(u"Times"_s, 12);
    showReference(livre, chapitre, verset);
}

void fctLireCRP(QString& livre, QString& chapitre, QString& verset) {
    readChapterModule(installPath(u"\\modules\\CRP\\Crp.txt"_s), livre, chapitre, verset);
}

void fctLireMRT(QString& livre, QString& chapitre, QString& verset) {
    readChapterModule(installPath(u"\\modules\\MRT\\mrt.txt"_s), livre, chapitre, verset);
}

void fctLireOST(QString& livre, QString& chapitre, QString& verset) {
    readChapterModule(installPath(u"\\modules\\OST\\ost.txt"_s), livre, chapitre, verset);
}

namespace {

bool isDigit(QChar c) { return c >= u'0' && c <= u'9'; }

bool isChapterMarker(const QString& line) { return line.startsWith(u"chapitre"); }

// Where the first inline verse number of `line` at or after `from` begins: a run of digits that
// starts with 1 to 9, is not preceded by a digit and is followed by a blank. -1 when there is none.
qsizetype nextVerseNumber(const QString& line, qsizetype from) {
    for (qsizetype p = from; p < line.size(); ++p) {
        if (line[p] < u'1' || line[p] > u'9' || (p > 0 && isDigit(line[p - 1]))) continue;
        qsizetype e = p;
        while (e < line.size() && isDigit(line[e])) ++e;
        if (e < line.size() && line[e] == u' ') return p;
    }
    return -1;
}

// Where the verse number `verset` stands in `line` at or after `from` as a whole inline number
// followed by a blank; -1 when it does not.
qsizetype findVerse(const QString& line, const QString& verset, qsizetype from) {
    const QString pattern = verset + u' ';
    for (qsizetype p = line.indexOf(pattern, from); p >= 0; p = line.indexOf(pattern, p + 1))
        if (p == 0 || !isDigit(line[p - 1])) return p;
    return -1;
}

// The verse that starts at `start` in lines[at], up to the next verse number: on its own line, or
// over the following lines of the chapter. Lines without a verse number continue it with no
// separator; the line of the next verse adds, after one blank, what stands before that number
// and the character before it.
QString gatherVerse(const QStringList& lines, qsizetype at, qsizetype start, qsizetype ownNumberLength) {
    const QString& first = lines[at];
    const qsizetype next = nextVerseNumber(first, start + ownNumberLength);
    if (next >= 0) return first.mid(start, qMax<qsizetype>(0, next - 1 - start));
    QString verse = first.mid(start);
    for (qsizetype i = at + 1; i < lines.size(); ++i) {
        const QString& line = lines[i];
        if (isChapterMarker(line) || frenchMasterList().contains(line)) break;
        const qsizetype p = nextVerseNumber(line, 0);
        if (p < 0) {
            verse += line;
            continue;
        }
        if (p > 0) verse += u' ' + line.left(p - 1);
        break;
    }
    return verse;
}

}  // namespace

void fctLireTMN(QString& livre, QString& chapitre, QString& verset) {
    showVerse(QString());
    frmParse2->Text1->setText(QString());
    const QStringList lines = moduleLines(installPath(u"\\modules\\TMN\\TMN.txt"_s));

    // The book heading, then the marker line of the chapter inside that book, then the verse
    // inside that chapter (the marker line holds the chapter's first verse after its ">").
    const qsizetype book = lines.indexOf(livre);
    if (book >= 0) {
        const QString marker = u"chapitre"_s + chapitre + u'>';
        qsizetype at = book + 1;
        while (at < lines.size() && !lines[at].startsWith(marker) && !frenchMasterList().contains(lines[at]))
            ++at;
        if (at < lines.size() && lines[at].startsWith(marker)) {
            qsizetype from = marker.size();
            for (; at < lines.size(); ++at, from = 0) {
                if (from == 0 && (isChapterMarker(lines[at]) || frenchMasterList().contains(lines[at])))
                    break;
                // The marker's own verse needs no blank after its number.
                const bool markerVerse =
                    from > 0 && beginsWithNumber(lines[at].mid(from), verset) && !verset.isEmpty();
                const qsizetype p = markerVerse ? from : findVerse(lines[at], verset, from);
                if (p >= 0) {
                    frmParse2->Text1->setText(gatherVerse(lines, at, p, verset.size()));
                    break;
                }
            }
        }
    }

    showVerse(QString());
    showVerse(vb::Replace(withoutDigits(frmParse2->Text1->Text()), u"~"_s, u","_s));
    setPassageFont(u"Times"_s, 12);
    showReference(livre, chapitre, verset);
}

void fctLireWTM(QString& livre, QString& chapitre, QString& verset, QString& mot) {
    const QString key = verseLineKey(bookCode(QString::fromUtf16(kStyleE3OT), livre), chapitre, verset);
    const QString path = installPath(u"\\modules\\BHSv\\wtm.txt"_s);
    // A module that cannot be opened leaves the buffer as it was; an empty one holds no verse.
    const QStringList fields = moduleFields(path, EmptyModule::HasNoLines);
    frmParse2->Text->setText(QString());

    // A verse runs from the field that begins with its key to the first field holding two
    // consecutive blanks, which ends it unread.
    QString verse;
    for (qsizetype i = 0; i < fields.size(); ++i) {
        if (!fields[i].startsWith(key)) continue;
        verse += fields[i].mid(key.size());
        for (++i; i < fields.size() && !fields[i].contains(u"  "); ++i) verse += fields[i];
    }

    // One item per line: after every ")" followed by a blank, and in place of every pair of blanks.
    verse = vb::Replace(verse, u") "_s, u")\r\n"_s);
    verse = vb::Replace(verse, u"  "_s, u"\r\n"_s);
    frmParse2->Text->setText(verse);
    const QString scratch = installPath(u"\\modules\\BHSv\\corrbhs.txt"_s);
    writeScratchChannel(scratch, verse);

    // The word comes back without its apostrophes and commas. The line of the scratch file that
    // holds it is of use to no caller, so it is not looked for.
    mot = vb::Replace(vb::Replace(mot, u"'"_s, QString()), u","_s, QString());
}

namespace {

// Whether `line` starts a verse: a book name (with its number, "1 John"), a blank, chapter ":"
// verse, or "Jude", a blank and the verse; then a blank and the text, or nothing at all (an empty
// verse still ends the verse before it).
bool beginsDiaglottVerse(const QString& line) {
    static const QRegularExpression key(u"^(?:[1-3] )?[A-Za-z]+ [0-9]+:[0-9]+(?: |$)|^Jude [0-9]+(?: |$)"_s);
    return key.match(line).hasMatch();
}

}  // namespace

void fctDiaglott(QString& livre, QString& chapitre, QString& verset) {
    const QString english = bookCode(QString::fromUtf16(kStyleENNT), livre);
    const QString key =
        livre == u"Jude" ? u"Jude "_s + verset + u' ' : english + u' ' + chapitre + u':' + verset + u' ';
    showVerse(QString());
    const QStringList lines =
        moduleLines(installPath(u"\\modules\\Diaglott\\Diaglott.txt"_s), EmptyModule::HasNoLines);

    // A verse goes on over the following lines up to the line that starts the next verse; the last
    // line that begins with the key is the verse shown.
    for (qsizetype i = 0; i < lines.size(); ++i) {
        if (!lines[i].startsWith(key)) continue;
        QString verse = lines[i].mid(key.size());
        while (i + 1 < lines.size() && !beginsDiaglottVerse(lines[i + 1])) verse += u' ' + lines[++i];
        showVerse(verse);
    }
    setPassageFont(u"Times"_s, 12);
    showReference(livre, chapitre, verset);
    setMainCaption(u"The Emphatic Diaglott, Harvelin [1942]"_s);
}

void fctLireFillion(QString& livre, QString& chapitre, QString& verset) {
    // "Gn 1,1. ": a name without a Fillion code gives a key that begins with the blank.
    const QString key =
        bookCode(QString::fromUtf16(kStyleBJ), livre) + u' ' + chapitre + u',' + verset + u". "_s;
    // The last matching line wins; without one the passage box keeps what it held.
    for (const QString& line : moduleLines(installPath(u"\\modules\\Fillion\\Fillion.txt"_s)))
        if (line.startsWith(key)) showVerse(vb::Trim(line.mid(key.size())));
    setPassageFont(u"Times"_s, 12);
    showReference(livre, chapitre, verset);
}

namespace {

// A line that holds a digit followed by "-" holds a verse key and ends the verse before it.
bool holdsVerseKey(const QString& line) {
    for (qsizetype i = 0; i + 1 < line.size(); ++i)
        if (line[i] >= u'0' && line[i] <= u'9' && line[i + 1] == u'-') return true;
    return false;
}

}  // namespace

void fctLireTresmontant(QString& livre, QString& chapitre, QString& verset) {
    showVerse(QString());
    QString book = livre;
    if (bookCode(QString::fromUtf16(kStyleTMN), book).isEmpty()) {
        // Another book: the first gospel of the module's order is read instead.
        MsgBox(u"Cette version ne contient que les Evangiles !"_s, vbOKOnly + vbInformation);
        book = u"Jean"_s;
        setBookBoxText(book);
    }
    livre = bookCode(QString::fromUtf16(kStyleTMN), book);
    const QString key = livre + u' ' + chapitre + u'-' + verset + u'-';

    // Each line that holds the key adds its text, then its continuation lines after a line break
    // each (empty lines carry nothing) up to the next line that holds a verse key.
    const QStringList lines = moduleLines(installPath(u"\\modules\\TRES\\Tresmontant.txt"_s));
    QString passage;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        if (!lines[i].contains(key)) continue;
        passage += vb::Trim(lines[i].mid(key.size()));
        for (++i; i < lines.size() && !holdsVerseKey(lines[i]); ++i)
            if (!lines[i].isEmpty()) passage += u"\r\n"_s + lines[i];
    }
    showVerse(vb::Replace(passage, u"~"_s, u","_s));
    setPassageFontName(u"Times New Roman"_s);
    setPassageFontSize(12);
    setPassageAlignment(Alignment::Left);
    livre = bookCode(QString::fromUtf16(kStyleTMNEvangelist), book);
    showReference(livre, chapitre, verset);
}

namespace {

// The book names of the module's chapter headers.
const QStringList& moduleBookNames() {
    static const QStringList names = [] {
        QStringList out;
        for (const QString& name : frenchMasterList()) out << bookCode(QString::fromUtf16(kStyleRWP), name);
        return out;
    }();
    return names;
}

}  // namespace

void fctLireChouraqui(QString& livre, QString& chapitre, QString& verset) {
    const QString renamed = bookCode(QString::fromUtf16(kStyleRWP), livre);
    if (!renamed.isEmpty()) livre = renamed;
    const QString header = livre + u' ' + chapitre;

    // The verse is the line of the chapter that begins with its number; the search ends at the
    // next chapter header. Only that leading number is taken off the text.
    const QStringList lines = moduleLines(installPath(u"\\modules\\CHOU\\chou.txt"_s));
    const qsizetype at = lines.indexOf(header);
    if (at >= 0) {
        for (qsizetype i = at + 1; i < lines.size() && !isChapterHeader(lines[i], moduleBookNames()); ++i) {
            const QString line = vb::LTrim(lines[i]);
            if (!verset.isEmpty() && beginsWithNumber(line, verset)) {
                showVerse(vb::Trim(line.mid(verset.size())));
                break;
            }
        }
    }
    setPassageFont(u"Times"_s, 12);
    showReference(livre, chapitre, verset);
}

}  // namespace kestrin
