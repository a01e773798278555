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
// sequence, a line end) as escapes, and a text longer than this cut, with a mark that says so.
constexpr qsizetype kLoggedCharacters = 1000;

QString oneLogLine(QStringView text) {
    QString out;
    qsizetype i = 0;
    for (; i < text.size() && i < kLoggedCharacters; ++i) {
        const QChar c = text[i];
        if (c == u'\n')
            out += u"\\n"_s;
        else if (c == u'\r')
            out += u"\\r"_s;
        else if (c == u'\t')
            out += u"\\t"_s;
        else if (c.category() == QChar::Other_Control || c.category() == QChar::Separator_Line ||
                 c.category() == QChar::Separator_Paragraph)
            out += (c.unicode() < 0x100 ? u"\\x%1"_s.arg(c.unicode(), 2, 16, QLatin1Char('0'))
                                        : u"\\u%1"_s.arg(c.unicode(), 4, 16, QLatin1Char('0')));
        else
            out += c;
    }
    if (i < text.size()) out += u"... (cut, %1 more characters)"_s.arg(text.size() - i);
    return out;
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
    } catch (const FileError&) {
        return false;
    } catch (const std::exception& e) {
        qCCritical(lcKestrin).noquote()
            << u"step "_s + (name.isEmpty() ? QString() : oneLogLine(name) + u' ') + u"at "_s +
                   QString::fromUtf8(where.file) + u':' + QString::number(where.line) + u" ("_s +
                   QString::fromUtf8(where.function) + u") failed: "_s +
                   oneLogLine(QString::fromUtf8(e.what()));
        return false;
    }
}

}  // namespace kestrin
