#pragma once
#include <QString>
#include <functional>
#include <stdexcept>

namespace kestrin {

// Thrown by the file primitives when a file cannot be opened, read or written. A procedure that
// cannot do its work lets it pass; the callers that carry on catch it at their step boundary.
class FileError : public std::runtime_error {
public:
    explicit FileError(const QString& path, const QString& what = {});
    QString path;
};

// Runs one step; a failure of the step (a file error or any other exception) is swallowed so the
// caller carries on with its next step. Returns whether the step completed.
bool runStep(const std::function<void()>& step);

}  // namespace kestrin
