#include "common/file_error.h"

#include <QDebug>
#include <cstring>

#include "common/program_log.h"

using namespace Qt::StringLiterals;

namespace kestrin {
namespace {

QString messageOf(const QString& path, const QString& what, int errorNumber) {
    QString m = (what.isEmpty() ? u"file error"_s : what) + u": "_s + path;
    if (errorNumber != 0) {
        char buffer[256];
        m += u": "_s + QString::fromLocal8Bit(::strerror_r(errorNumber, buffer, sizeof buffer));
    }
    return m;
}

// An exception's text is written to the log as part of one line: control characters (an escape
// sequence, a line end), the line and paragraph separators, every invisible format character (the
// bidirectional ones, which would reorder what the log shows around them, the joiners, the soft
// hyphen, the byte order mark) and a surrogate without its pair as escapes; the escaped text cut at
// this many characters, between two whole characters, with a mark that says how many more the text
// held.
constexpr qsizetype kLoggedCharacters = 1000;

// One character (a code point, or a surrogate without its pair) as the log shows it.
QString logged(char32_t c) {
    switch (c) {
        case u'\n':
            return u"\\n"_s;
        case u'\r':
            return u"\\r"_s;
        case u'\t':
            return u"\\t"_s;
    }
    const QChar::Category category = QChar::category(c);
    if (category == QChar::Other_Control || category == QChar::Separator_Line ||
        category == QChar::Separator_Paragraph || category == QChar::Other_Surrogate ||
        category == QChar::Other_Format)
        return c < 0x100 ? u"\\x%1"_s.arg(uint(c), 2, 16, QLatin1Char('0'))
                         : u"\\u%1"_s.arg(uint(c), 4, 16, QLatin1Char('0'));
    return QString::fromUcs4(&c, 1);
}

QString oneLogLine(QStringView text) {
    QString out;
    qsizetype i = 0;
    while (i < text.size()) {
        const bool pair = text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate();
        const char32_t c = pair ? QChar::surrogateToUcs4(text[i], text[i + 1]) : text[i].unicode();
        const QString piece = logged(c);
        if (out.size() + piece.size() > kLoggedCharacters) break;
        out += piece;
        i += pair ? 2 : 1;
    }
    if (i < text.size()) {
        const qsizetype more = text.sliced(i).toUcs4().size();
        out += u"... (cut, %1 more characters)"_s.arg(more);
    }
    return out;
}

// The step as the log names it: "step <name> at <file>:<line> (<function>)".
QString stepText(QStringView name, StepSite where) {
    return u"step "_s + (name.isEmpty() ? QString() : oneLogLine(name) + u' ') + u"at "_s +
           QString::fromUtf8(where.file) + u':' + QString::number(where.line) + u" ("_s +
           QString::fromUtf8(where.function) + u')';
}

}  // namespace

FileError::FileError(const QString& p, const QString& what, int errorNumber)
    : std::runtime_error(messageOf(p, what, errorNumber).toStdString()), path(p) {}

bool runStep(const std::function<void()>& step, StepSite where) {
    return runStep(QStringView(), step, where);
}

bool runStep(QStringView name, const std::function<void()>& step, StepSite where) {
    try {
        step();
        return true;
    } catch (const FileError& e) {
        // Passed over, as the windows' own messages say what the user needs; a debug line keeps the trace.
        qCDebug(lcKestrin).noquote() << stepText(name, where) + u" passed over a file error: "_s +
                                            oneLogLine(QString::fromUtf8(e.what()));
        return false;
    } catch (const std::exception& e) {
        qCCritical(lcKestrin).noquote()
            << stepText(name, where) + u" failed: "_s + oneLogLine(QString::fromUtf8(e.what()));
        return false;
    }
}

}  // namespace kestrin
