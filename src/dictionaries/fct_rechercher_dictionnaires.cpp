// The English dictionaries searched line by line with a start test, an end test and a join of
// their own: ATSBD, Webster, Nuttall, Wace and Vine.
#include <functional>

#include "common/vbstring.h"
#include "dictionaries/dictionary_files.h"
#include "dictionaries/dictionary_searches.h"
#include "dictionaries/frm_dictionnaires.h"

using namespace Qt::StringLiterals;

namespace kestrin {
namespace {

using vb::LCase;
using vb::UCase;

const QString kFolder = u"\\modules\\dictionnaires\\"_s;

QString firstUp(const QString& s) { return s.isEmpty() ? s : UCase(s.left(1)) + s.mid(1); }

// One dictionary's scan: the entries start at the lines that pass `starts`, show their first line
// as `first` makes it, join each later line with `join` and end before the first line that passes
// `ends` (that line is neither shown nor tested as a start).
struct Scan {
    std::function<bool(const QString&)> starts;
    std::function<QString(const QString&)> first;
    std::function<QString(const QString&)> join;
    std::function<bool(const QString&)> ends;
};

// Every entry of the file, in file order. Returns false when the file cannot be read.
bool commonScan(const QString& file, const Scan& scan, QString& answer) {
    answer.clear();
    QStringList lines;
    if (!readDictionaryLines(kFolder + file, lines)) return false;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        if (!scan.starts(lines[i])) continue;
        answer += scan.first(lines[i]);
        for (++i; i < lines.size() && !scan.ends(lines[i]); ++i) answer += scan.join(lines[i]);
    }
    return true;
}

void show(const QString& answer) { frmDictionnaires->txtResultat->setText(answer); }

// Vine's lines are broken before "(" and "<" and after ">".
QString breakUp(const QString& line) {
    QString s = vb::Replace(line, u"("_s, kCrLf + u'(');
    s = vb::Replace(s, u"<"_s, kCrLf + u'<');
    return vb::Replace(s, u">"_s, u'>' + kCrLf);
}

// A term that reads as a number, as the entry headers write theirs: ASCII digits only.
bool isNumber(const QString& term) {
    if (term.isEmpty()) return false;
    for (QChar c : term)
        if (c < u'0' || c > u'9') return false;
    return true;
}

}  // namespace

void fctRechercherATSBD(QString mot) {
    const QString term = UCase(mot);
    show(QString());
    QString answer;
    commonScan(u"ATSBD.txt"_s,
               {[&](const QString& l) { return l == term; },
                [&](const QString&) { return term + u':' + kCrLf; }, [](const QString& l) { return l; },
                [&](const QString& l) { return !l.isEmpty() && l.size() < 30 && l != term; }},
               answer);
    show(answer);
}

void fctRechercherWebster(QString mot) {
    const QString term = firstUp(LCase(mot));
    show(QString());
    const QChar initial = term.isEmpty() ? QChar() : LCase(term.left(1))[0];
    if (initial < u'a' || initial > u'z') return;
    const QString head = term + u' ';
    QString answer;
    commonScan(u"WBST\\"_s + initial + u".txt"_s,
               {[&](const QString& l) { return l.startsWith(head); }, [](const QString& l) { return l; },
                [&](const QString& l) { return kCrLf + kCrLf + QString(6, u' ') + l; },
                [&](const QString& l) { return !l.startsWith(head); }},
               answer);
    show(answer);
}

void fctRechercherNuttall(QString mot) {
    const QString head = UCase(mot) + u',';
    show(QString());
    QString answer;
    commonScan(
        u"nuttall.txt"_s,
        {[&](const QString& l) { return l.startsWith(head); }, [](const QString& l) { return u' ' + l; },
         [](const QString& l) { return l; }, [](const QString& l) { return l.isEmpty(); }},
        answer);
    show(answer);
}

void fctRechercherWace(QString mot) {
    const QString head = u"   "_s + mot + u',';
    show(QString());
    QString answer;
    commonScan(
        u"wace.txt"_s,
        {[&](const QString& l) { return l.startsWith(head); }, [](const QString& l) { return u' ' + l; },
         [](const QString& l) { return l; }, [](const QString& l) { return !l.isEmpty() && l.size() < 35; }},
        answer);
    // The text's indentation: ten blanks make one, then every four blanks go.
    answer = vb::Replace(answer, QString(10, u' '), u" "_s);
    answer = vb::Replace(answer, QString(4, u' '), QString());
    show(answer);
}

void fctRechercherVine(QString mot) {
    const QString term = firstUp(mot);
    show(QString());
    QString answer;
    if (isNumber(term)) {
        // The first header that holds the number between commas, as read.
        const QString key = u',' + term + u',';
        QStringList lines;
        readDictionaryLines(kFolder + u"Vine.txt"_s, lines);
        for (const QString& l : lines) {
            if (l.contains(u" <"_s) && l.contains(key)) {
                show(l);
                return;
            }
        }
        return;
    }
    const auto shown = [](const QString& l) { return breakUp(l); };
    const auto joined = [](const QString& l) { return u' ' + breakUp(l); };
    const auto ends = [](const QString& l) { return l.contains(u'<') && l.contains(u'>'); };
    const QString header = term + u" <"_s;
    commonScan(u"Vine.txt"_s, {[&](const QString& l) { return l.startsWith(header); }, shown, joined, ends},
               answer);
    if (answer.isEmpty()) {
        const QString listed = term + u", "_s;
        commonScan(
            u"Vine.txt"_s,
            {[&](const QString& l) { return l.contains(listed) || l.contains(header); }, shown, joined, ends},
            answer);
    }
    show(answer);
}

}  // namespace kestrin
