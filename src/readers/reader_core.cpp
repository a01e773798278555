#include "readers/reader_core.h"

#include <cmath>
#include <cstring>

#include "app/frm_bible.h"
#include "common/byte_search.h"
#include "common/cp1252.h"
#include "common/decimal_text.h"
#include "common/file_error.h"
#include "common/text_file.h"
#include "common/vbstring.h"

using namespace Qt::StringLiterals;

namespace kestrin {
namespace {

bool isBlank(char c) { return c == ' ' || c == '\t'; }

// Where the value of a record lies: [begin, end) in the file's bytes.
struct Value {
    qsizetype begin = 0;
    qsizetype end = 0;
};

// The end of the value that starts at `from`: the next line end (or comma, with `commaStops`), or
// the end of the file.
qsizetype valueEnd(const char* p, qsizetype n, qsizetype from, bool commaStops) {
    qsizetype e = from;
    while (e < n && !isLineEnd(p[e]) && !(commaStops && p[e] == ',')) ++e;
    return e;
}

// Finds the record whose value begins exactly at a place where the key occurs. The places are taken
// in rising order, and the walk only moves forward.
//
// A line starts the file or follows a line end. A field's bounds depend on the bytes before it only
// through double quotes (a field that begins with one runs to the next, across commas and line
// ends), so the walk goes from one double quote to the next with a byte search: between them every
// comma and line end separates two fields, and a field begins after one of them and its blanks.
class RecordWalker {
public:
    RecordWalker(QByteArrayView bytes, RecordRead read) : p_(bytes.data()), n_(bytes.size()), read_(read) {}

    std::optional<Value> recordAt(qsizetype pos) {
        if (read_ == RecordRead::Line) {
            if (pos > 0 && !isLineEnd(p_[pos - 1])) return std::nullopt;
            return Value{pos, valueEnd(p_, n_, pos, false)};
        }
        while (true) {
            if (nextQuote_ < walked_) nextQuote_ = quoteFrom(walked_);
            if (nextQuote_ >= pos) break;
            takeQuote(nextQuote_);
        }
        if (pos < walked_) {  // inside a quoted field, or in what is dropped after its closing quote
            if (pos != quoted_.begin) return std::nullopt;
            return quoted_;
        }
        if (isBlank(p_[pos]) || p_[pos] == '"' || !followsSeparator(pos)) return std::nullopt;
        return Value{pos, valueEnd(p_, n_, pos, true)};
    }

private:
    qsizetype quoteFrom(qsizetype from) const {
        const void* q = std::memchr(p_ + from, '"', size_t(n_ - from));
        return q ? static_cast<const char*>(q) - p_ : n_;
    }

    // Whether only blanks stand between `pos` and the start of the file or a separator before it.
    bool followsSeparator(qsizetype pos) const {
        qsizetype i = pos;
        while (i > walked_ && isBlank(p_[i - 1])) --i;
        return i == 0 || p_[i - 1] == ',' || isLineEnd(p_[i - 1]);
    }

    // A double quote at the start of a field opens a quoted field: its value runs to the next double
    // quote (or the end of the file), and what follows up to the next comma or line end is dropped.
    // Any other double quote is a byte of its field.
    void takeQuote(qsizetype q) {
        if (!followsSeparator(q)) {
            walked_ = q + 1;
            return;
        }
        const qsizetype close = quoteFrom(q + 1);
        quoted_ = Value{q + 1, close};
        walked_ = close < n_ ? valueEnd(p_, n_, close + 1, true) : n_;
    }

    const char* p_;
    qsizetype n_;
    RecordRead read_;
    qsizetype walked_ = 0;      // the bytes before are walked; no quoted field is open here
    qsizetype nextQuote_ = -1;  // the first double quote at or after walked_ (n_ when none)
    Value quoted_{-1, -1};      // the last quoted field walked over
};

}  // namespace

std::optional<QString> findVerse(const QString& path, const QString& key, RecordRead read, Match match) {
    const TextFile file(path);
    const QByteArray& bytes = file.bytes();
    if (bytes.isEmpty()) throw FileError(path, u"no record"_s);
    if (key.isEmpty() || !cp1252::hasBytes(key)) return std::nullopt;
    const QByteArray k = cp1252::encode(key);

    RecordWalker walker(bytes, read);
    const FoldedSearch search(k, sameBytesTable(), bytes);
    const char* data = bytes.constData();
    std::optional<Value> found;
    for (qsizetype pos = search.indexIn(bytes, 0); pos >= 0; pos = search.indexIn(bytes, pos + 1)) {
        const std::optional<Value> record = walker.recordAt(pos);
        if (record && pos + k.size() <= record->end) {
            found = Value{pos + k.size(), record->end};
            if (match == Match::First) break;
        }
    }
    if (!found) return std::nullopt;
    return cp1252::decode(QByteArrayView(data + found->begin, found->end - found->begin));
}

QString verseLineKey(const QString& code, const QString& chapitre, const QString& verset) {
    return code + u' ' + chapitre + u':' + verset + u' ';
}

QString codedRecordKey(const QString& code, const QString& chapitre, const QString& verset) {
    return code + u'-' + chapitre + u'-' + verset + u'-';
}

QString na26Key(const QString& code, const QString& chapitre, const QString& verset) {
    return code + u'-' + chapitre + u'-' + verset + u' ';
}

QString twoDigitNumber(const QString& text) {
    // The number is read as Val reads it (blanks, tabs and line ends are skipped anywhere). A whole
    // number is kept in decimal on its digits, whatever their length.
    QString t;
    for (QChar c : text)
        if (c != u' ' && c != u'\t' && c != u'\n' && c != u'\r') t += c;
    qsizetype i = 0;
    const bool negative = i < t.size() && t[i] == u'-';
    if (i < t.size() && (t[i] == u'-' || t[i] == u'+')) ++i;
    const qsizetype first = i;
    while (i < t.size() && t[i] >= u'0' && t[i] <= u'9') ++i;
    const bool fractionOrExponent = i < t.size() && u".eEdD"_s.contains(t[i]);
    if (!t.startsWith(u'&') && !fractionOrExponent) {
        const QString n = decimal::leadingInteger((negative ? u"-"_s : QString()) + t.mid(first, i - first));
        return negative || n.size() == 1 ? u'0' + n : n;
    }
    // A fraction, an exponent or a "&H" number: its value, whole ones with all their digits.
    const double v = vb::Val(text);
    const bool whole = std::isfinite(v) && v == std::floor(v);
    const QString digits = whole ? QString::number(v == 0 ? 0.0 : v, 'f', 0) : QString::number(v, 'g', 15);
    return v < 10 ? u'0' + digits : digits;
}

QString tildesToCommas(const QString& text) { return vb::Replace(text, u"~"_s, u","_s); }

void showVerse(const QString& text) { frmBible->txtPassage->setText(text); }

void setPassageFont(const QString& fontName, double fontSize) {
    frmBible->txtPassage->setFontSize(fontSize);
    frmBible->txtPassage->setFontName(fontName);
}

void showReference(const QString& livre, const QString& chapitre, const QString& verset) {
    frmBible->lblchapitre->setCaption(livre + u' ' + chapitre + u':' + verset);
}

QString passageText() { return frmBible->txtPassage->Text(); }
void setPassageFontName(const QString& fontName) { frmBible->txtPassage->setFontName(fontName); }
void setPassageFontSize(double fontSize) { frmBible->txtPassage->setFontSize(fontSize); }
void setPassageAlignment(Alignment alignment) { frmBible->txtPassage->setAlignment(alignment); }
void setPassageRightToLeft(bool rightToLeft) { frmBible->txtPassage->setRightToLeft(rightToLeft); }
QString versionName() { return frmBible->cboversion->Text(); }
void setBookBoxText(const QString& livre) { frmBible->cbolivre->setText(livre); }
QString chapterBoxText() { return frmBible->txtChapitre->Text(); }
QString verseBoxText() { return frmBible->txtVerset->Text(); }
void setMainCaption(const QString& caption) { frmBible->setCaption(caption); }

}  // namespace kestrin
