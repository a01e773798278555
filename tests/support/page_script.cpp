/*
 * Makes the web engine's asynchronous script call a blocking one: events run until the callback
 * sets a flag or the wait ends.
 */
#include "support/page_script.h"

#include <QTest>
#include <QWebEnginePage>
#include <memory>

#include "support/test_env.h"

namespace kestrin::test {

QVariant pageScriptValue(QWebEnginePage* page, const QString& script) {
    // Shared with the answer, which may come after this has returned.
    struct Answer {
        QVariant value;
        bool came = false;
    };
    const auto answer = std::make_shared<Answer>();
    page->runJavaScript(script, [answer](const QVariant& v) {
        answer->value = v;
        answer->came = true;
    });
    if (!waitUntil([&] { return answer->came; }, kPlatformWait))
        ADD_FAILURE() << "no value from " << script.toStdString();
    // Still a default QVariant, so invalid, when the wait ran out.
    return answer->value;
}

}  // namespace kestrin::test
