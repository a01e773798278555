/*
 * Shows a PDF page by page and keeps the caption below it in step. Keys and wheel turns caught by
 * the event filter end in setCurrentPage, as do calls from the owner; it clamps the page and hands
 * the navigator an index from 0. LoadFile empties the document before it tries the new one, so a
 * failure leaves no old page behind.
 */
#include "platform/pdf_view.h"

#include <QKeyEvent>
#include <QLabel>
#include <QPdfDocument>
#include <QPdfPageNavigator>
#include <QPdfView>
#include <QScrollBar>
#include <QVBoxLayout>
#include <QWheelEvent>
#include <algorithm>

#include "platform/page_keys.h"

using namespace Qt::StringLiterals;

namespace kestrin {
namespace {

// Built at first use, so it is ready however early a factory is set. While it holds an empty
// function, createPdfView makes a QtPdfView.
PdfViewFactory& factory() {
    static PdfViewFactory f;
    return f;
}

}  // namespace

PdfView* createPdfView(QWidget* parent) {
    if (factory()) return factory()(parent);
    return new QtPdfView(parent);
}

void setPdfViewFactory(PdfViewFactory f) { factory() = std::move(f); }

QtPdfView::QtPdfView(QWidget* parent)
    : PdfView(parent),
      document_(new QPdfDocument(this)),
      view_(new QPdfView(this)),
      pageLabel_(new QLabel(this)) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(view_, 1);
    layout->addWidget(pageLabel_);
    pageLabel_->setAlignment(Qt::AlignCenter);
    view_->setPageMode(QPdfView::PageMode::SinglePage);
    view_->setZoomMode(QPdfView::ZoomMode::FitInView);
    // A fitted single page needs no scroll bar; with them on, the view keeps relaying itself out
    // after a page jump and never settles.
    view_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    view_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    view_->setDocument(document_);
    // The keys and the wheel turn the pages, wherever the focus is in the control.
    view_->setFocusPolicy(Qt::StrongFocus);
    setFocusProxy(view_);
    view_->installEventFilter(this);
    // Qt delivers keys to the view with the focus but wheel turns to its viewport, so the filter
    // must sit on both.
    view_->viewport()->installEventFilter(this);
    // Page changes that the navigator makes without setCurrentPage reach the caption through this
    // signal.
    connect(view_->pageNavigator(), &QPdfPageNavigator::currentPageChanged, this,
            [this] { showPageCaption(); });
}

QString QtPdfView::pageCaption() const {
    if (pageCount() <= 0) return {};
    return u"Page %1 / %2"_s.arg(currentPage()).arg(pageCount());
}

void QtPdfView::showPageCaption() { pageLabel_->setText(pageCaption()); }

bool QtPdfView::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress) {
        const std::optional<int> page =
            pageForKey(*static_cast<QKeyEvent*>(event), currentPage(), pageCount());
        if (!page) return PdfView::eventFilter(watched, event);
        // On page 3 of 3, a request for page 4 differs from the current page and is clamped back
        // to 3. The key is consumed even when the page stays, so the view doesn't act on it as
        // well.
        if (*page != currentPage()) setCurrentPage(*page);
        return true;
    }
    if (event->type() == QEvent::Wheel) {
        // wheelTurn_ carries part notches between events: two turns of 60 the same way make one
        // page.
        const int pages = pagesForWheel(*static_cast<QWheelEvent*>(event), wheelTurn_);
        if (pages != 0) setCurrentPage(currentPage() + pages);
        return true;
    }
    return PdfView::eventFilter(watched, event);
}

bool QtPdfView::LoadFile(const QString& path) {
    document_->close();
    showPageCaption();
    const QString real = resolveLocalPath ? resolveLocalPath(path) : path;
    if (real.isEmpty()) return false;
    const bool ok = document_->load(real) == QPdfDocument::Error::None && document_->pageCount() > 0;
    if (ok) view_->pageNavigator()->jump(0, QPointF(), view_->zoomFactor());
    // A part notch left from the previous document must not count towards a page of this one.
    wheelTurn_ = 0;
    showPageCaption();
    return ok;
}

void QtPdfView::setCurrentPage(int page) {
    const int count = document_->pageCount();
    if (count <= 0) return;
    // With 3 pages, 0 gives index 0 and 9 gives index 2. The return above also protects clamp,
    // whose upper bound must not be below 1.
    const int index = std::clamp(page, 1, count) - 1;
    view_->pageNavigator()->jump(index, QPointF(), view_->zoomFactor());
    showPageCaption();
}

int QtPdfView::currentPage() const {
    if (document_->pageCount() <= 0) return 0;
    return view_->pageNavigator()->currentPage() + 1;
}

int QtPdfView::pageCount() const { return std::max(0, document_->pageCount()); }

}  // namespace kestrin
