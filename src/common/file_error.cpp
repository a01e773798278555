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
            << u"step "_s + (name.isEmpty() ? QString() : name.toString() + u' ') + u"at "_s +
                   QString::fromUtf8(where.file) + u':' + QString::number(where.line) + u" ("_s +
                   QString::fromUtf8(where.function) + u") failed: "_s + QString::fromUtf8(e.what());
        return false;
    }
}

}  // namespace kestrin
