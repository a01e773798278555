#include "common/file_error.h"

namespace kestrin {

FileError::FileError(const QString& p, const QString& what)
    : std::runtime_error((what.isEmpty() ? QStringLiteral("file error: ") : what + QStringLiteral(": ")).toStdString() +
                         p.toStdString()),
      path(p) {}

bool runStep(const std::function<void()>& step) {
    try {
        step();
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

}  // namespace kestrin
