#pragma once
#include <QUrl>
#include <QWebEnginePage>
#include <QWebEngineView>
#include <functional>

class QWebEngineLoadingInfo;

namespace kestrin {

// One page of a web view: an engine page and the view that draws it. The control lays its pages one
// over the other and shows the one in front; the others load, or wait to be gone back to, out of sight.
class WebPage : public QWebEngineView {
public:
    // What the page tells its control. Each is given the page.
    struct Hooks {
        // Asked before each navigation of the whole page; false refuses it.
        std::function<bool(WebPage*, const QUrl&, QWebEnginePage::NavigationType)> accept;
        // The engine has reported a load's start or end.
        std::function<void(WebPage*, const QWebEngineLoadingInfo&)> loading;
        // The page's address has changed (a move within the page among others).
        std::function<void(WebPage*, const QUrl&)> urlChanged;
        // The document of the page's last load has been read whole (its images may still come).
        std::function<void(WebPage*)> ready;
        // The page asked for by `drawWhenReady` has been drawn.
        std::function<void(WebPage*)> drawn;
        // The user asks for the page's menu at `globalPos`.
        std::function<void(WebPage*, const QPoint& globalPos)> menu;
    };

    WebPage(QWidget* parent, Hooks hooks);

    // Asks the engine for the page at `url`, in sight or out of it (`visible`). What the engine still
    // says of an earlier document of this page is passed over.
    void go(const QUrl& url, bool visible);
    // Shows `html` under the address `base` in place of what the page holds, in sight.
    void showHtml(const QString& html, const QUrl& base);
    // Brings the page's document into sight (if it loaded out of it) and reports it drawn once the
    // engine has drawn a frame of it; at once when the view cannot be seen.
    void drawWhenReady();
    // True while a report asked for by drawWhenReady is awaited.
    bool drawing() const { return drawing_ != 0; }

    // The history entry of the page's last load: the entries after it are moves within the page.
    int firstEntry() const { return firstEntry_; }
    void setFirstEntry(int entry) { firstEntry_ = entry; }
    // The last address the control refused the page: the engine still reports a load of it, started
    // and stopped, which is no load of the page's.
    QUrl refused;
    // True from a form's sending, which the page loads itself, until that load starts.
    bool ownLoad = false;
    // True while the page shows the error page of an address that cannot be loaded.
    bool errorPage = false;
    // False once a load of the page has been stopped or cut short: the engine may still wind it down,
    // so the page takes no other load.
    bool reusable = true;

protected:
    void contextMenuEvent(QContextMenuEvent* e) override;

private:
    class Engine;
    // A new document of this page begins, in sight or out of it: its reports carry its number.
    void nextDocument(bool visible);
    // The engine has begun the `frame`th frame asked for under the number `document`.
    void frameBegun(quint64 document, int frame);
    // The view has drawn what the engine last gave it, while a drawing of `document` was awaited.
    void rendered(quint64 document);
    void reportDrawn(quint64 document);

    Hooks hooks_;
    Engine* engine_;
    // The number of the page's current document; the one whose drawing is awaited (0: none).
    quint64 document_ = 0;
    quint64 drawing_ = 0;
    // True when the engine has drawn the current document from its load on, not only from
    // drawWhenReady: whatever the view draws from then on is of this document.
    bool inSightSinceLoad_ = false;
    // The frames of the awaited drawing begun so far, and the view's drawing watched meanwhile.
    int framesBegun_ = 0;
    QMetaObject::Connection rendering_;
    int firstEntry_ = 0;
};

}  // namespace kestrin
