#pragma once
#include <QString>
#include <QStringView>
#include <functional>
#include <stdexcept>

namespace kestrin {

// Thrown by the file primitives when a file cannot be opened, read or written. A procedure that
// cannot do its work lets it pass; the callers that carry on catch it at their step boundary. Its
// message says what failed and where, then the system's reason when the failure left one in errno
// (`errorNumber`; 0 when there is none).
class FileError : public std::runtime_error {
public:
    explicit FileError(const QString& path, const QString& what = {}, int errorNumber = 0);
    QString path;
};

// Where a step is run from in the source, filled in at the caller by a default argument. Compiler
// builtins rather than std::source_location, which clang 14 (the sanitizer and fuzz builds) lacks
// with this standard library.
struct StepSite {
    const char* file;
    unsigned line;
    const char* function;  // unqualified
    static constexpr StepSite here(const char* file = __builtin_FILE(), unsigned line = __builtin_LINE(),
                                   const char* function = __builtin_FUNCTION()) {
        return {file, line, function};
    }
};

// Runs one step; a failure of the step (a file error or any other exception) is swallowed so the
// caller carries on with its next step. Returns whether the step completed. A file error stays
// silent to the user (the windows' own messages say what the user needs) and leaves one debug line
// in the log; any other exception is a fault of the program and is logged once, as critical,
// through the program's category (common/program_log.h). Either line names the step and gives the
// exception's text. The step is named by where runStep is called, and by `name` where the
// caller gives one (a menu item's name).
bool runStep(const std::function<void()>& step, StepSite where = StepSite::here());
bool runStep(QStringView name, const std::function<void()>& step, StepSite where = StepSite::here());

}  // namespace kestrin
