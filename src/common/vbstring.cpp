/*
 * Reworks text and numbers by the rules of the old Basic functions, on top of Qt strings whose own
 * positions start at 0. Positions coming in are lowered by one before a Qt call and raised by one
 * on the way out, which leaves 0 free to mean "not found". Case mapping goes through one pair of
 * character functions, and both whole-string conversion and caseless comparison build on them. The
 * two number readers stop at the first character that does not fit and return what they have read
 * so far. No state is kept between calls.
 */
#include "common/vbstring.h"

#include <cmath>
#include <limits>

#include "common/cp1252.h"

namespace kestrin::vb {

QString LTrim(const QString& s) {
    qsizetype i = 0;
    while (i < s.size() && s[i] == u' ') ++i;
    return s.mid(i);
}

// Walks back from the end, so a text of blanks alone brings n down to 0 and gives an empty string.
QString RTrim(const QString& s) {
    qsizetype n = s.size();
    while (n > 0 && s[n - 1] == u' ') --n;
    return s.left(n);
}

QString Trim(const QString& s) { return LTrim(RTrim(s)); }

// Maps one character to exactly one character, so a converted text keeps its length and its
// positions.
QChar UCaseChar(QChar c) {
    char16_t u = c.unicode();
    if (u >= u'a' && u <= u'z') return QChar(char16_t(u - 32));
    // Latin-1 lower-case letters, except the sharp s and the division sign.
    if (u >= 0xE0 && u <= 0xFE && u != 0xF7) return QChar(char16_t(u - 32));
    // These four pairs do not lie 32 apart, so they need their own cases. ÿ is kept out of the
    // range above because 0xFF - 32 is 0xDF, the sharp s.
    switch (u) {
        case 0x0161:
            return QChar(char16_t(0x0160));  // š
        case 0x0153:
            return QChar(char16_t(0x0152));  // œ
        case 0x017E:
            return QChar(char16_t(0x017D));  // ž
        case 0x00FF:
            return QChar(char16_t(0x0178));  // ÿ
        default:
            return c;
    }
}

QChar LCaseChar(QChar c) {
    char16_t u = c.unicode();
    if (u >= u'A' && u <= u'Z') return QChar(char16_t(u + 32));
    // The range ends at 0xDE because 0xDF is the sharp s, already a small letter. 0xD7 is the
    // multiplication sign, which would otherwise turn into the division sign 0xF7.
    if (u >= 0xC0 && u <= 0xDE && u != 0xD7) return QChar(char16_t(u + 32));
    switch (u) {
        case 0x0160:
            return QChar(char16_t(0x0161));
        case 0x0152:
            return QChar(char16_t(0x0153));
        case 0x017D:
            return QChar(char16_t(0x017E));
        case 0x0178:
            return QChar(char16_t(0x00FF));
        default:
            return c;
    }
}

QString UCase(const QString& s) {
    QString out = s;
    for (QChar& c : out) c = UCaseChar(c);
    return out;
}

QString LCase(const QString& s) {
    QString out = s;
    for (QChar& c : out) c = LCaseChar(c);
    return out;
}

// Lengths can be compared first because case mapping never changes them; the loop then folds both
// sides to capitals without building new strings.
bool equalsNoCase(const QString& a, const QString& b) {
    if (a.size() != b.size()) return false;
    for (qsizetype i = 0; i < a.size(); ++i)
        if (UCaseChar(a[i]) != UCaseChar(b[i])) return false;
    return true;
}

QString Mid(const QString& s, qsizetype start, qsizetype length) {
    // A start below 1 is moved to 1 without shortening the length: Mid("abcd", -1, 2) gives "ab",
    // and Mid("abcd", 2, 2) gives "bc".
    if (start < 1) start = 1;
    if (start > s.size()) return {};
    return length < 0 ? s.mid(start - 1) : s.mid(start - 1, length);
}

// The test for 0 or less matters because QString::left returns the whole string for a negative
// length.
QString Left(const QString& s, qsizetype length) { return length <= 0 ? QString() : s.left(length); }

QString Right(const QString& s, qsizetype length) { return length <= 0 ? QString() : s.right(length); }

qsizetype InStr(qsizetype start, const QString& s, const QString& find) {
    if (start < 1) start = 1;
    // A start one past the last character is still accepted, so an empty find can be reported
    // there; any other find then gives 0.
    if (start > s.size() + 1) return 0;
    if (find.isEmpty()) return start;
    // The search starts at the 0-based place: InStr(3, "abcabc", "b") looks from index 2, finds
    // index 4 and returns 5.
    qsizetype i = s.indexOf(find, start - 1);
    return i < 0 ? 0 : i + 1;
}

qsizetype InStrRev(const QString& s, const QString& find) {
    if (find.isEmpty()) return s.size();
    qsizetype i = s.lastIndexOf(find);
    return i < 0 ? 0 : i + 1;
}

QString Replace(const QString& s, const QString& find, const QString& replacement) {
    // An empty find would match at pos again and again without moving it, and the loop below would
    // not end.
    if (find.isEmpty()) return s;
    QString out;
    out.reserve(s.size());
    qsizetype pos = 0;
    for (;;) {
        qsizetype i = s.indexOf(find, pos);
        if (i < 0) break;
        out += QStringView(s).mid(pos, i - pos);
        out += replacement;
        // Goes on after the match in the source text, so inserted text is not searched again:
        // replacing "aa" by "b" in "aaa" gives "ba".
        pos = i + find.size();
    }
    out += QStringView(s).mid(pos);
    return out;
}

double Val(const QString& s) {
    // Keep only what Val reads: blanks, tabs and line feeds are skipped wherever they stand.
    QString t;
    // Blanks inside a number vanish too, so "1 234" is read as 1234.
    for (QChar c : s)
        if (c != u' ' && c != u'\t' && c != u'\n' && c != u'\r') t += c;
    qsizetype i = 0;
    if (t.size() >= 2 && t[0] == u'&' && (t[1] == u'H' || t[1] == u'h' || t[1] == u'O' || t[1] == u'o')) {
        int base = (t[1] == u'H' || t[1] == u'h') ? 16 : 8;
        double v = 0;
        // Reads digits until one does not fit the base: "&H1F" gives 1 * 16 + 15 = 31, "&O178"
        // stops at the 8 and gives 15, and a bare "&H" gives 0.
        for (i = 2; i < t.size(); ++i) {
            int d = QChar(t[i]).digitValue();
            if (base == 16 && d < 0) {
                // Setting bit 0x20 turns A to F into a to f, so one range test covers both cases.
                char16_t u = t[i].unicode() | 0x20;
                if (u >= u'a' && u <= u'f') d = 10 + (u - u'a');
            }
            if (d < 0 || d >= base) break;
            v = v * base + d;
        }
        return v;
    }
    double sign = 1;
    if (i < t.size() && (t[i] == u'-' || t[i] == u'+')) {
        if (t[i] == u'-') sign = -1;
        ++i;
    }
    double v = 0;
    // Tells a real number from a lone sign or point: ".5" sets it in the fraction loop, while "-"
    // and "." leave it false and give 0.
    bool any = false;
    while (i < t.size() && t[i] >= u'0' && t[i] <= u'9') {
        v = v * 10 + (t[i].unicode() - u'0');
        ++i;
        any = true;
    }
    if (i < t.size() && t[i] == u'.') {
        ++i;
        double scale = 0.1;
        while (i < t.size() && t[i] >= u'0' && t[i] <= u'9') {
            v += (t[i].unicode() - u'0') * scale;
            scale /= 10;
            ++i;
            any = true;
        }
    }
    if (!any) return 0;
    if (i < t.size() && (t[i] == u'E' || t[i] == u'e' || t[i] == u'D' || t[i] == u'd')) {
        // The exponent is read with its own index, and v changes only if a digit follows: "1E" and
        // "1E+" both stay 1.
        qsizetype j = i + 1;
        double esign = 1;
        if (j < t.size() && (t[j] == u'-' || t[j] == u'+')) {
            if (t[j] == u'-') esign = -1;
            ++j;
        }
        int e = 0;
        bool anyE = false;
        // The bound on e stops the reading after at most five significant digits, so the int
        // cannot overflow.
        while (j < t.size() && t[j] >= u'0' && t[j] <= u'9' && e < 10000) {
            e = e * 10 + (t[j].unicode() - u'0');
            ++j;
            anyE = true;
        }
        if (anyE) v *= std::pow(10.0, esign * e);
    }
    return sign * v;
}

// Unlike Val, reads the text as it stands, with no blanks skipped and no plus sign: "-12-3" gives
// -12, " 12" gives 0.
qint64 LeadingInteger(const QString& s) {
    qsizetype i = 0;
    bool neg = false;
    if (i < s.size() && s[i] == u'-') {
        neg = true;
        ++i;
    }
    qint64 v = 0;
    bool any = false;
    constexpr qint64 kMax = std::numeric_limits<qint64>::max();
    while (i < s.size() && s[i] >= u'0' && s[i] <= u'9') {
        int d = s[i].unicode() - u'0';
        // Tests before multiplying, since signed overflow is undefined. Once v has reached kMax
        // the test holds for every further digit, so it stays there; the negative side therefore
        // ends at -kMax, which can be negated without overflow.
        v = (v > (kMax - d) / 10) ? kMax : v * 10 + d;
        any = true;
        ++i;
    }
    if (!any) return 0;
    return neg ? -v : v;
}

}  // namespace kestrin::vb
