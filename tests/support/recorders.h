/*
 * Puts doubles in place of the web, PDF and DjVu controls; they write what they are told to do as
 * text into one shared list and load nothing. The fixture empties the list and installs the
 * factories before the test body, so windows built there get the doubles. Getters answer with
 * fixed or test-set values, so what a window sets cannot be read back from the control.
 */
#pragma once
#include <QStringList>

#include "platform/djvu_view.h"
#include "platform/pdf_view.h"
#include "platform/web_view.h"
#include "support/test_env.h"

namespace kestrin::test {

// What the windows asked of the recording viewer controls, in order. A call made while the
// control's window is hidden is marked " [hidden]".
QStringList& viewerCalls();

// window() is the top-level ancestor, so the mark tells whether the whole window is visible, not
// the control alone.
inline void record(const QWidget* control, const QString& call) {
    viewerCalls() << (control->window()->isVisible() ? call : call + QStringLiteral(" [hidden]"));
}

// Viewer controls that record what the windows ask of them.
class RecordingWebView : public WebView {
public:
    using WebView::WebView;
    // Set by the test to choose what Busy answers; Navigate and Stop leave it alone.
    bool busy = false;
    QString title;
    void Navigate(const QString& a) override { record(this, QStringLiteral("Navigate ") + a); }
    void GoBack() override { record(this, QStringLiteral("GoBack")); }
    void Stop() override { record(this, QStringLiteral("Stop")); }
    bool Busy() const override { return busy; }
    QString LocationName() const override { return title; }
    QString LocationURL() const override { return {}; }
};

class RecordingPdfView : public PdfView {
public:
    using PdfView::PdfView;
    // Succeeds for any path, even that of a missing file, while pageCount stays 0.
    bool LoadFile(const QString& p) override {
        record(this, QStringLiteral("LoadFile ") + p);
        return true;
    }
    void setCurrentPage(int n) override {
        record(this, QStringLiteral("setCurrentPage ") + QString::number(n));
    }
    int currentPage() const override { return 0; }
    int pageCount() const override { return 0; }
};

class RecordingDjVuView : public DjVuView {
public:
    using DjVuView::DjVuView;
    QString DocumentAddress() const override { return {}; }
    void setDocumentAddress(const QString& a) override { record(this, QStringLiteral("address ") + a); }
    QString PageMode() const override { return {}; }
    void setPageMode(const QString& m) override { record(this, QStringLiteral("mode ") + m); }
    QString StartPage() const override { return {}; }
    void setStartPage(const QString& p) override { record(this, QStringLiteral("page ") + p); }
    int currentPage() const override { return 0; }
    int pageCount() const override { return 0; }
};

// Windows built with recording viewer controls; the real controls come back afterwards.
class RecorderTest : public WindowTest {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        viewerCalls().clear();
        setWebViewFactory([](QWidget* p) { return new RecordingWebView(p); });
        setPdfViewFactory([](QWidget* p) { return new RecordingPdfView(p); });
        setDjVuViewFactory([](QWidget* p) { return new RecordingDjVuView(p); });
    }
    void TearDown() override {
        // The base resets the windows first, while the recording factories are still in place.
        WindowTest::TearDown();
        setWebViewFactory({});
        setPdfViewFactory({});
        setDjVuViewFactory({});
    }
};

}  // namespace kestrin::test
