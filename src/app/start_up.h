#pragma once
#include <QApplication>
#include <QString>
#include <memory>

namespace kestrin {

// Starts the application as the program and the tests both need it: the web view without its
// sandbox when run as root, no shader cache (Qt's or the GL driver's), an application that does not
// end with its last window, the font substitutes, and the legacy-coding fonts of `fontsDir` (the
// install folder's fonts when empty) registered for the windows and configured for the web pages.
std::unique_ptr<QApplication> startApplication(int& argc, char** argv, const QString& fontsDir = {});

}  // namespace kestrin
