#pragma once
#include <QString>

namespace kestrin {

class WebView;

// The shown page: the one generated page that the word-concordance pages, the parallel pages and
// the parallel-text windows rewrite whole and show in their own web view.
inline constexpr const char16_t* kShownPage = u"\\modules\\TC\\temp.htm";

// Rewrites the shown page with `page` and has `view` go to it (WebView::GoToPage); returns whether
// the page was shown.
bool showPage(WebView* view, const QString& page);

// The words "passage" and "passages" (and the like) after a count: the singular for 0 and 1.
inline QString countWord(qint64 count, const QString& one, const QString& many) {
    return count <= 1 ? one : many;
}

}  // namespace kestrin
