#pragma once
#include <QImage>
#include <QString>
#include <QWidget>
#include <functional>

class QLabel;
class QScrollArea;
struct ddjvu_context_s;
struct ddjvu_document_s;

namespace kestrin {

// The DjVu viewer control of a window, driven by three properties: the document address
// ("file://" followed by the file's path), the page mode ("Page": one whole page fitted to the
// view) and the start page (its number as text, the first page being "1").
class DjVuView : public QWidget {
public:
    explicit DjVuView(QWidget* parent) : QWidget(parent) {}

    virtual QString DocumentAddress() const = 0;
    virtual void setDocumentAddress(const QString& address) = 0;
    virtual QString PageMode() const = 0;
    virtual void setPageMode(const QString& mode) = 0;
    virtual QString StartPage() const = 0;
    virtual void setStartPage(const QString& page) = 0;
    // The page shown, from 1; 0 when no document is shown.
    virtual int currentPage() const = 0;
    virtual int pageCount() const = 0;

    // Turns the path of a document address into a real file path, or an empty text to refuse it.
    // The window that owns the control supplies it; unset, the path is taken as it is.
    std::function<QString(const QString&)> resolveLocalPath;
};

using DjVuViewFactory = std::function<DjVuView*(QWidget* parent)>;
DjVuView* createDjVuView(QWidget* parent);
// Tests replace the factory with one that makes a recorder; an empty one restores the real control.
void setDjVuViewFactory(DjVuViewFactory factory);

// The real control: renders one page at a time. Enter, Page Down, Space, the down and right
// arrows and the wheel turned down show the next page; Page Up, the up and left arrows and the
// wheel turned up the previous one; Home and End the first and the last. A right click opens a
// menu to page through the document.
class DjVuLibreView : public DjVuView {
public:
    explicit DjVuLibreView(QWidget* parent);
    ~DjVuLibreView() override;

    QString DocumentAddress() const override { return address_; }
    void setDocumentAddress(const QString& address) override;
    QString PageMode() const override { return pageMode_; }
    void setPageMode(const QString& mode) override;
    QString StartPage() const override { return startPage_; }
    void setStartPage(const QString& page) override;
    int currentPage() const override { return page_; }
    int pageCount() const override { return pageCount_; }

    // Shows a page (from 1), kept within the document.
    void goToPage(int page);
    void nextPage() { goToPage(page_ + 1); }
    void previousPage() { goToPage(page_ - 1); }
    // The picture of the page shown (null when none).
    QImage shownImage() const { return image_; }
    QScrollArea* scrollArea() const { return scroll_; }

protected:
    void keyPressEvent(QKeyEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;

private:
    void closeDocument();
    void render();
    QString address_, pageMode_, startPage_;
    ddjvu_context_s* context_ = nullptr;
    ddjvu_document_s* document_ = nullptr;
    int pageCount_ = 0;
    int page_ = 0;
    int wheelTurn_ = 0;  // wheel angle not yet turned into a page
    QImage image_;
    QScrollArea* scroll_;
    QLabel* picture_;
};

}  // namespace kestrin
