#include "platform/pdf_view.h"

#include <QPdfDocument>
#include <QPdfPageNavigator>
#include <QPdfView>
#include <QScrollBar>
#include <QVBoxLayout>
#include <algorithm>

namespace kestrin {
namespace {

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
    : PdfView(parent), document_(new QPdfDocument(this)), view_(new QPdfView(this)) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(view_);
    view_->setPageMode(QPdfView::PageMode::SinglePage);
    view_->setZoomMode(QPdfView::ZoomMode::FitInView);
    // A fitted single page needs no scroll bar; with them on, the view keeps relaying itself out
    // after a page jump and never settles.
    view_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    view_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    view_->setDocument(document_);
}

bool QtPdfView::LoadFile(const QString& path) {
    document_->close();
    const QString real = resolveLocalPath ? resolveLocalPath(path) : path;
    if (real.isEmpty()) return false;
    const bool ok = document_->load(real) == QPdfDocument::Error::None && document_->pageCount() > 0;
    if (ok) view_->pageNavigator()->jump(0, QPointF(), view_->zoomFactor());
    return ok;
}

void QtPdfView::setCurrentPage(int page) {
    const int count = document_->pageCount();
    if (count <= 0) return;
    const int index = std::clamp(page, 1, count) - 1;
    view_->pageNavigator()->jump(index, QPointF(), view_->zoomFactor());
}

int QtPdfView::currentPage() const {
    if (document_->pageCount() <= 0) return 0;
    return view_->pageNavigator()->currentPage() + 1;
}

int QtPdfView::pageCount() const { return std::max(0, document_->pageCount()); }

}  // namespace kestrin
