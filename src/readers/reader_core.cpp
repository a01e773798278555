#include "readers/reader_core.h"

#include <cmath>
#include <cstring>

#include "app/frm_bible.h"
#include "common/cp1252.h"
#include "common/decimal_text.h"
#include "common/file_error.h"
#include "common/text_file.h"
#include "common/vbstring.h"

using namespace Qt::StringLiterals;

namespace kestrin {
namespace {

bool isLineEnd(char c) { return c == '\r' || c == '\n'; }

// Where the value of a record lies: [begin, end) in the file's bytes.
struct Value {
    qsizetype begin = 0;
    qsizetype end = 0;
};

// Walks the records of a file forward, so that the places where the key occurs, taken in rising
// order, can be checked for being the start of a record. The walk only moves forward, so checking
// every occurrence costs one pass over the file whatever the length of its lines.
class RecordWalker {
public:
    RecordWalker(QByteArrayView bytes, RecordRead read) : b_(bytes), read_(read) {
        if (read_ == RecordRead::Field) field_ = fieldAt(b_, 0);
    }

    // The record whose value begins exactly at `pos`, if there is one.
    std::optional<Value> recordAt(qsizetype pos) {
        if (read_ == RecordRead::Line) {
            moveToLineOf(pos);
            if (pos != lineStart_) return std::nullopt;
            return Value{pos, lineEnd(pos)};
        }
        // Fields are parsed from the start of the file, since a quoted field may run over several
        // lines: a line start inside it does not start a field.
        while (field_.begin < pos) {
            if (field_.next < 0) return std::nullopt;
            field_ = fieldAt(b_, field_.next);
        }
        if (field_.begin != pos) return std::nullopt;
        return Value{field_.begin, field_.end};
    }

private:
    qsizetype lineEnd(qsizetype from) {
        if (lineEnd_ < 0) {
            const char* p = b_.data();
            qsizetype e = from;
            while (e < b_.size() && !isLineEnd(p[e])) ++e;
            lineEnd_ = e;
        }
        return lineEnd_;
    }

    // Finds the start of the line that holds `pos`, looking back no further than the part of the
    // file already known to hold no line end.
    void moveToLineOf(qsizetype pos) {
        const char* p = b_.data();
        for (qsizetype i = pos - 1; i >= knownUntil_; --i) {
            if (isLineEnd(p[i])) {
                lineStart_ = i + 1;
                lineEnd_ = -1;
                break;
            }
        }
        if (pos > knownUntil_) knownUntil_ = pos;
    }

    QByteArrayView b_;
    RecordRead read_;
    qsizetype lineStart_ = 0;
    qsizetype lineEnd_ = -1;
    qsizetype knownUntil_ = 0;
    FieldSpan field_;
};

bool encodable(const QString& s) {
    for (QChar c : s)
        if (!cp1252::hasByte(c)) return false;
    return true;
}

}  // namespace

std::optional<QString> findVerse(const QString& path, const QString& key, RecordRead read, Match match) {
    const TextFile file(path);
    const QByteArray& bytes = file.bytes();
    if (bytes.isEmpty()) throw FileError(path, u"no record"_s);
    if (key.isEmpty() || !encodable(key)) return std::nullopt;
    const QByteArray k = cp1252::encode(key);

    RecordWalker walker(bytes, read);
    const char* data = bytes.constData();
    const qsizetype n = bytes.size();
    std::optional<Value> found;
    qsizetype from = 0;
    while (from + k.size() <= n) {
        const void* hit = memmem(data + from, size_t(n - from), k.constData(), size_t(k.size()));
        if (!hit) break;
        const qsizetype pos = static_cast<const char*>(hit) - data;
        const std::optional<Value> record = walker.recordAt(pos);
        if (record && pos + k.size() <= record->end) {
            found = Value{pos + k.size(), record->end};
            if (match == Match::First) break;
        }
        from = pos + 1;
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

QString applyRules(const QString& text, const std::vector<ReplacementRule>& rules) {
    QString out = text;
    for (const ReplacementRule& r : rules) out = vb::Replace(out, r.first, r.second);
    return out;
}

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
