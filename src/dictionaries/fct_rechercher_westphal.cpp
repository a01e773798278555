// The Westphal dictionary: one plain-text file per initial letter, an entry index in capitals
// down to a line holding "***", then the articles in index order.
#include "common/vbstring.h"
#include "dictionaries/dictionary_files.h"
#include "dictionaries/frm_westphal.h"
#include "dictionaries/westphal.h"

using namespace Qt::StringLiterals;

namespace kestrin {
namespace {

using vb::LCase;
using vb::UCase;

const QString kPendingList = u"ok"_s;

// Initial letters and their files, tried in order.
struct LetterRow {
    const char16_t* initials;
    const char16_t* file;  // nullptr: the letter itself + ".txt"
};
const LetterRow kLetterFiles[] = {
    {u"aâ", u"a.txt"}, {u"b", u"b.txt"},      {u"c", u"c.txt"},
    {u"d", u"d.txt"},  {u"eéè", u"e.txt"},    {u"fghijklmn", nullptr},
    {u"oô", u"o.txt"}, {u"pqrstuv", nullptr}, {u"xyz", u"xyz.txt"},
};

// A heading line that carries several names separated by commas.
bool isCommaHeading(const QString& line, const QString& W) {
    return line.size() < 25 && UCase(line).contains(W + u',');
}

bool isHeading(const QString& line, const QString& W) { return UCase(line) == W || isCommaHeading(line, W); }

// The article whose index entry is followed by the end marker at `endMarker` (a line index).
QString articleScan(const QStringList& lines, qsizetype endMarker, const QString& W) {
    const QString& E = lines[endMarker];
    qsizetype i = endMarker + 1;
    while (i < lines.size() && !isHeading(lines[i], W)) ++i;
    if (i >= lines.size()) return {};
    QString text = lines[i] + kCrLf;
    for (++i; i < lines.size(); ++i) {
        const QString& l = lines[i];
        if (l == E || l == u"***") break;
        text += u' ' + l;
    }
    return text;
}

// The candidate list: the matching line, the next one, and the lines after them that begin
// with the word.
QString candidateList(const QStringList& lines, qsizetype match, const QString& W) {
    QString text =
        u"Choisissez parmi les résultats suivants :"_s + kCrLf + lines[match] + kCrLf + lines[match + 1];
    for (qsizetype i = match + 2; i < lines.size() && lines[i].startsWith(W); ++i) text += kCrLf + lines[i];
    return text;
}

// The exact scan, while a candidate list is pending: only the word's own entry, every article
// whose heading is exactly the word. Clears the flag when it shows one.
QString exactScan(const QStringList& lines, const QString& W, Label& flag) {
    qsizetype i = 1;
    while (i < lines.size() && !isHeading(lines[i], W)) ++i;
    if (i + 1 >= lines.size()) return {};
    const QString E = lines[i + 1];
    QString text;
    for (i += 2; i < lines.size(); ++i) {
        if (lines[i] != W) continue;
        text += lines[i] + kCrLf;
        flag.setCaption(QString());
        for (++i; i < lines.size() && !lines[i].contains(E); ++i) text += u' ' + lines[i];
    }
    return text;
}

// The cover page: each line after a line break, each numbered paragraph on a line of its own.
QString coverPage() {
    QStringList lines;
    if (!readDictionaryLines(kWestphalFolder + u"copyright.txt"_s, lines)) return {};
    QString text;
    for (const QString& l : lines) text += kCrLf + l;
    for (int n = 1; n <= 11; ++n) {
        const QString number = QString::number(n) + u". "_s;
        text = vb::Replace(text, u' ' + number, kCrLf + number);
    }
    return text;
}

}  // namespace

QString westphalLetterFile(const QString& lowerCasedWord) {
    if (lowerCasedWord.isEmpty() || lowerCasedWord == u"copyright") return {};
    const QChar first = lowerCasedWord[0];
    for (const LetterRow& row : kLetterFiles) {
        if (!QStringView(row.initials).contains(first)) continue;
        return row.file ? QString::fromUtf16(row.file) : QString(first) + u".txt"_s;
    }
    return {};
}

void fctRechercherWestphal(QString& mot) {
    FrmWestphal& w = *frmWestphal;
    w.txtResultat->setText(QString());
    if (mot.isEmpty()) return;
    mot = LCase(mot);
    if (mot == u"copyright") {
        w.txtResultat->setText(coverPage());
        return;
    }
    const QString file = westphalLetterFile(mot);
    if (file.isEmpty()) return;
    mot = UCase(mot);
    const QString& W = mot;
    QStringList lines;
    if (!readDictionaryLines(kWestphalFolder + file, lines)) return;

    const bool pending = w.lblRech2->Caption() == kPendingList;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const QString& L = lines[i];
        const bool first = L.contains(W) || (!pending && isCommaHeading(L, W));
        if (first || isHeading(L, W)) {
            // The entry's successor in the index is the end marker of its article.
            if (i + 1 >= lines.size()) return;
            if (first && lines[i + 1].startsWith(W)) {
                w.txtResultat->setText(candidateList(lines, i, W));
                w.lblRech2->setCaption(kPendingList);
            } else {
                w.txtResultat->setText(articleScan(lines, i + 1, W));
            }
            return;
        }
        if (pending) {
            w.txtResultat->setText(exactScan(lines, W, *w.lblRech2));
            return;
        }
    }
}

void fctLettreWestphal(QString& mot) {
    FrmWestphal& w = *frmWestphal;
    w.cboContenu->Clear();
    mot = LCase(mot);
    const QString file = westphalLetterFile(mot);
    QStringList lines;
    if (!file.isEmpty() && readDictionaryLines(kWestphalFolder + file, lines)) {
        for (const QString& l : lines) {
            if (l.contains(u"***")) break;
            w.cboContenu->AddItem(l);
        }
    }
    if (!mot.isEmpty()) w.cboContenu->setText(w.txtMot->Text());
}

}  // namespace kestrin
