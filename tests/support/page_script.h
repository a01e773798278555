#pragma once
#include <QString>
#include <QVariant>

class QWebEnginePage;

namespace kestrin::test {

// The value of `script` run in the page that `page` shows; an invalid value (and a test failure)
// when none came within the platform's wait. The answer to a script sent to a page that another then
// replaces may never come: ask once the page has come. An answer that comes after the wait is
// dropped.
QVariant pageScriptValue(QWebEnginePage* page, const QString& script);

}  // namespace kestrin::test
