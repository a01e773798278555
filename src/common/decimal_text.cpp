/*
 * Steps whole numbers kept as text up or down by one, carrying and borrowing digit by digit, so
 * their value is not bound by an integer type. leadingInteger produces the form that addOne and
 * subtractOne require. Those two deal with the sign and hand the bare digits to the helpers.
 */
#include "common/decimal_text.h"

using namespace Qt::StringLiterals;

namespace kestrin::decimal {
namespace {

bool isDigit(QChar c) { return c >= u'0' && c <= u'9'; }

// The digits of a non-negative number plus one.
QString incremented(QString digits) {
    int i = int(digits.size()) - 1;
    while (i >= 0 && digits[i] == u'9') digits[i--] = u'0';
    // Every digit was a nine and is now a zero: "99" becomes "100".
    if (i < 0) return u'1' + digits;
    digits[i] = QChar(digits[i].unicode() + 1);
    return digits;
}

// The digits of a positive number minus one.
QString decremented(QString digits) {
    int i = int(digits.size()) - 1;
    while (i >= 0 && digits[i] == u'0') digits[i--] = u'9';
    digits[i] = QChar(digits[i].unicode() - 1);
    // 10 - 1 is 9, not 09.
    if (digits.size() > 1 && digits[0] == u'0') digits.remove(0, 1);
    return digits;
}

}  // namespace

QString leadingInteger(const QString& text) {
    qsizetype i = 0;
    const bool negative = i < text.size() && text[i] == u'-';
    if (negative) ++i;
    const qsizetype first = i;
    while (i < text.size() && isDigit(text[i])) ++i;
    // Stops at the last digit, so "000" keeps one zero and "-007x" gives "-7".
    qsizetype start = first;
    while (start + 1 < i && text[start] == u'0') ++start;
    const QString digits = text.mid(start, i - start);
    if (digits.isEmpty() || digits == u"0") return u"0"_s;
    return negative ? u'-' + digits : digits;
}

QString addOne(const QString& number) {
    if (number.startsWith(u'-')) {
        const QString magnitude = decremented(number.mid(1));
        // "-1" plus one is "0", which takes no sign.
        return magnitude == u"0" ? magnitude : u'-' + magnitude;
    }
    return incremented(number);
}

QString subtractOne(const QString& number) {
    if (number.startsWith(u'-')) return u'-' + incremented(number.mid(1));
    // Zero has no digit to borrow from, and decremented needs one.
    if (number == u"0") return u"-1"_s;
    return decremented(number);
}

}  // namespace kestrin::decimal
