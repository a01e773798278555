/*
 * Sends a generated page to a web view within runStep, whose result showPage returns.
 */
#include "concordance/shown_page.h"

#include "common/file_error.h"
#include "platform/web_view.h"

namespace kestrin {

bool showPage(WebView* view, const QString& page) {
    return runStep([&] { view->GoToPage(QString::fromUtf16(kShownPage), page); });
}

}  // namespace kestrin
