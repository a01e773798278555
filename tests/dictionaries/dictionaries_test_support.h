#pragma once
#include <QApplication>
#include <QKeyEvent>
#include <QStringList>

#include "common/vbstring.h"
#include "support/test_env.h"

namespace kestrin::test {

// A dictionary file of the test's install tree: its lines, each ended with CR LF, in Windows-1252.
inline void writeDictionary(InstallTree& tree, const QString& relative, const QStringList& lines) {
    tree.write(QStringLiteral("modules/dictionnaires/") + relative, ansi(lines.join(kCrLf) + kCrLf));
}

// A key pressed and released on a control, through the application as the user's key goes.
inline void typeKey(QWidget* control, Qt::Key key) {
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier,
                    key == Qt::Key_Escape ? QStringLiteral("\x1b") : QString());
    QApplication::sendEvent(control, &press);
    QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier);
    QApplication::sendEvent(control, &release);
}

}  // namespace kestrin::test
