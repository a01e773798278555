/*
 * Shows one page of a local DjVu file at a time, decoded by DjVuLibre and scaled to the size of
 * the view. Setting the address opens the file and goes to page 1; keys and the wheel then pass
 * through goToPage, which clamps the number, and render, which paints the page into the label. A
 * null document_ means nothing is open, and page_ counts from 1 once a document is. Decoding is
 * waited for on the calling thread, so opening or turning a page returns only when the job has
 * ended.
 */
#include "platform/djvu_view.h"

#include <libdjvu/ddjvuapi.h>

#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QScrollArea>
#include <QVBoxLayout>
#include <QWheelEvent>
#include <algorithm>

#include "platform/page_keys.h"

using namespace Qt::StringLiterals;

namespace kestrin {
namespace {

DjVuViewFactory& factory() {
    static DjVuViewFactory f;
    return f;
}

// Peeking leaves a message in the queue, so each one is popped; a message left there would make
// ddjvu_message_wait return at once and waitUntil spin.
void drainMessages(ddjvu_context_t* ctx) {
    while (ddjvu_message_peek(ctx)) ddjvu_message_pop(ctx);
}

// Waits for a decoding job of the library to end; the library posts a message whenever a job
// changes state.
template <typename Done>
void waitUntil(ddjvu_context_t* ctx, Done done) {
    drainMessages(ctx);
    // The state is tested after the queue is emptied: a job that ended earlier is seen here, and
    // one that ends after the test posts a message that wakes the wait.
    while (!done()) {
        ddjvu_message_wait(ctx);
        drainMessages(ctx);
    }
}

const QString kPageMode = u"Page"_s;

}  // namespace

DjVuView* createDjVuView(QWidget* parent) {
    if (factory()) return factory()(parent);
    return new DjVuLibreView(parent);
}

// Affects only views created afterwards; an empty function brings back DjVuLibreView.
void setDjVuViewFactory(DjVuViewFactory f) { factory() = std::move(f); }

DjVuLibreView::DjVuLibreView(QWidget* parent)
    : DjVuView(parent), scroll_(new QScrollArea(this)), picture_(new QLabel) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(scroll_);
    picture_->setAlignment(Qt::AlignCenter);
    // The scroll area takes ownership of the label, which is why it was created without a parent.
    scroll_->setWidget(picture_);
    scroll_->setWidgetResizable(true);
    scroll_->setAlignment(Qt::AlignCenter);
    scroll_->setFocusPolicy(Qt::NoFocus);
    setFocusPolicy(Qt::StrongFocus);
    // The wheel turns the pages, as the keys do, rather than scrolling the picture.
    scroll_->viewport()->installEventFilter(this);
    context_ = ddjvu_context_create("kestrin");
}

DjVuLibreView::~DjVuLibreView() {
    closeDocument();
    if (context_) ddjvu_context_release(context_);
}

// Leaves the view blank but keeps the address, page mode and start page. The wheel count is zeroed
// so that a partial turn does not carry over to the next document.
void DjVuLibreView::closeDocument() {
    if (document_) ddjvu_document_release(document_);
    document_ = nullptr;
    pageCount_ = 0;
    page_ = 0;
    wheelTurn_ = 0;
    image_ = QImage();
    picture_->clear();
}

void DjVuLibreView::setDocumentAddress(const QString& address) {
    address_ = address;
    closeDocument();
    if (!context_) return;
    // Only local documents are shown: "file://" and the file's path.
    if (!address.startsWith(u"file://", Qt::CaseInsensitive)) return;
    const QString local = address.mid(7);
    const QString path = resolveLocalPath ? resolveLocalPath(local) : local;
    if (path.isEmpty()) return;
    ddjvu_document_t* doc = ddjvu_document_create_by_filename_utf8(context_, path.toUtf8().constData(), 1);
    if (!doc) return;
    waitUntil(context_, [doc] { return ddjvu_document_decoding_done(doc) != 0; });
    if (ddjvu_document_decoding_error(doc) || ddjvu_document_get_pagenum(doc) <= 0) {
        ddjvu_document_release(doc);
        return;
    }
    // The members are set only after the checks, so a failed opening leaves the view empty, and an
    // open document has at least one page, as the clamp in goToPage needs.
    document_ = doc;
    pageCount_ = ddjvu_document_get_pagenum(doc);
    goToPage(1);
}

void DjVuLibreView::setPageMode(const QString& mode) {
    pageMode_ = mode;
    render();
}

void DjVuLibreView::setStartPage(const QString& page) {
    startPage_ = page;
    bool ok = false;
    const int n = page.trimmed().toInt(&ok);
    // Text that is not a number gives page 1; "12" in a document of 10 pages gives page 10.
    goToPage(ok ? n : 1);
}

void DjVuLibreView::goToPage(int page) {
    if (!document_) return;
    page_ = std::clamp(page, 1, pageCount_);
    render();
}

void DjVuLibreView::render() {
    if (!document_ || page_ < 1) return;
    image_ = QImage();
    picture_->clear();
    // The library numbers pages from 0.
    ddjvu_page_t* page = ddjvu_page_create_by_pageno(document_, page_ - 1);
    if (!page) return;
    waitUntil(context_, [page] { return ddjvu_page_decoding_done(page) != 0; });
    const int pw = ddjvu_page_get_width(page);
    const int ph = ddjvu_page_get_height(page);
    if (!ddjvu_page_decoding_error(page) && pw > 0 && ph > 0) {
        // Page mode fits the whole page into the view; any other mode fits its width. The area is
        // taken from the control's own size: before the window is first shown, the scroll area's
        // viewport still has its initial small size.
        const int frame = 2 * scroll_->frameWidth();
        const QSize area = (size() - QSize(frame, frame)).expandedTo(QSize(1, 1));
        double scale = double(area.width()) / pw;
        // A page of 2000 x 3000 in an area of 1000 x 750 gets scale 0.5 by width, but 0.25 in page
        // mode, so it is drawn as 500 x 750.
        if (pageMode_ == kPageMode) scale = std::min(scale, double(area.height()) / ph);
        const int w = std::max(1, int(pw * scale));
        const int h = std::max(1, int(ph * scale));
        QImage img(w, h, QImage::Format_RGB888);
        img.fill(Qt::white);
        ddjvu_rect_t rect{0, 0, unsigned(w), unsigned(h)};
        ddjvu_format_t* fmt = ddjvu_format_create(DDJVU_FORMAT_RGB24, 0, nullptr);
        ddjvu_format_set_row_order(fmt, 1);  // top row first, as QImage stores them
        // The row size comes from the image because QImage pads rows to 4 bytes: 5 pixels take 15
        // bytes but a row has 16.
        ddjvu_page_render(page, DDJVU_RENDER_COLOR, &rect, &rect, fmt, img.bytesPerLine(),
                          reinterpret_cast<char*>(img.bits()));
        ddjvu_format_release(fmt);
        image_ = img;
        picture_->setPixmap(QPixmap::fromImage(img));
    }
    ddjvu_page_release(page);
}

void DjVuLibreView::keyPressEvent(QKeyEvent* e) {
    // Enter pages on, as the control's tip says; the other keys are the PDF viewer's.
    const bool enter = e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter;
    // Enter on the last page asks for one page too many, which goToPage clamps.
    const std::optional<int> page = enter ? page_ + 1 : pageForKey(*e, page_, pageCount_);
    if (!page) {
        DjVuView::keyPressEvent(e);
        return;
    }
    e->accept();
    if (document_ && *page != page_) goToPage(*page);
}

bool DjVuLibreView::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::Wheel) {
        const int pages = pagesForWheel(*static_cast<QWheelEvent*>(event), wheelTurn_);
        if (pages != 0 && document_) goToPage(page_ + pages);
        // Consuming the event keeps the scroll area from scrolling, even when no page is turned.
        return true;
    }
    return DjVuView::eventFilter(watched, event);
}

void DjVuLibreView::contextMenuEvent(QContextMenuEvent* e) {
    QMenu menu(this);
    menu.addAction(u"Première page"_s, this, [this] { goToPage(1); });
    menu.addAction(u"Page précédente"_s, this, [this] { previousPage(); });
    menu.addAction(u"Page suivante"_s, this, [this] { nextPage(); });
    menu.addAction(u"Dernière page"_s, this, [this] { goToPage(pageCount_); });
    menu.exec(e->globalPos());
}

void DjVuLibreView::resizeEvent(QResizeEvent* e) {
    DjVuView::resizeEvent(e);
    // The scale depends on the view's size, so the page is drawn again.
    render();
}

}  // namespace kestrin
