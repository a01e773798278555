#include "common/file_error.h"

using namespace Qt::StringLiterals;

namespace kestrin {

FileError::FileError(const QString& p, const QString& what)
    : std::runtime_error((what.isEmpty() ? u"file error: "_s : what + u": "_s).toStdString() +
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
