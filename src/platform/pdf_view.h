#pragma once
#include <QString>
#include <QWidget>
#include <functional>

class QLabel;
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

// The real control: one page at a time, fitted to the view, with the page number and the page
// count below it. Page Down, Space, the down and right arrows and the wheel turned down show the
// next page; Page Up, the up and left arrows and the wheel turned up the previous one; Home and
// End the first and the last.
class QtPdfView : public PdfView {
public:
    explicit QtPdfView(QWidget* parent);

    bool LoadFile(const QString& path) override;
    void setCurrentPage(int page) override;
    int currentPage() const override;
    int pageCount() const override;

    QPdfView* view() const { return view_; }
    // "Page 2 / 3"; empty when no document is shown.
    QString pageCaption() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void showPageCaption();
    QPdfDocument* document_;
    QPdfView* view_;
    QLabel* pageLabel_;
    int wheelTurn_ = 0;  // wheel angle not yet turned into a page
};

}  // namespace kestrin
