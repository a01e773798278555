#pragma once
#include <QString>
#include <QWidget>
#include <functional>

class QPdfDocument;
class QPdfView;

namespace kestrin {

// The PDF viewer control of a window. Pages count from 1: setCurrentPage(1) shows the first page.
// A page below the first shows the first page, a page past the end the last one.
class PdfView : public QWidget {
public:
    explicit PdfView(QWidget* parent) : QWidget(parent) {}

    // Loads a file given by its full path; false when it cannot be shown (the view is then empty).
    virtual bool LoadFile(const QString& path) = 0;
    virtual void setCurrentPage(int page) = 0;
    // The page shown, from 1; 0 when no document is loaded.
    virtual int currentPage() const = 0;
    virtual int pageCount() const = 0;

    // Turns the path handed to LoadFile into a real file path, or an empty text to refuse it. The
    // window that owns the control supplies it; unset, the path is taken as it is.
    std::function<QString(const QString&)> resolveLocalPath;
};

using PdfViewFactory = std::function<PdfView*(QWidget* parent)>;
PdfView* createPdfView(QWidget* parent);
// Tests replace the factory with one that makes a recorder; an empty one restores the real control.
void setPdfViewFactory(PdfViewFactory factory);

// The real control: one page at a time, fitted to the view.
class QtPdfView : public PdfView {
public:
    explicit QtPdfView(QWidget* parent);

    bool LoadFile(const QString& path) override;
    void setCurrentPage(int page) override;
    int currentPage() const override;
    int pageCount() const override;

    QPdfView* view() const { return view_; }

private:
    QPdfDocument* document_;
    QPdfView* view_;
};

}  // namespace kestrin
