#pragma once
#include <QLoggingCategory>

namespace kestrin {

// The program's one logging category, "kestrin". Its messages go to Qt's default message output
// (stderr); the program writes no log file.
Q_DECLARE_LOGGING_CATEGORY(lcKestrin)

}  // namespace kestrin
