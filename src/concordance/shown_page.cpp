#include "concordance/shown_page.h"

#include "common/file_error.h"
#include "common/html_page.h"
#include "common/install_folder.h"
#include "platform/web_view.h"

namespace kestrin {

bool showPage(WebView* view, const QString& page) {
    const QString path = installPath(QString::fromUtf16(kShownPage));
    if (!runStep([&] { html::writePage(path, page); })) return false;
    view->Navigate(path);
    return true;
}

}  // namespace kestrin
