#include "platform/form.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QLayout>
#include <QMenuBar>
#include <QPainter>
#include <QProxyStyle>
#include <QPushButton>
#include <QScreen>
#include <QStyle>

#include "common/file_error.h"
#include "platform/twips.h"

using namespace Qt::StringLiterals;

namespace kestrin {
namespace {

std::vector<FormHandleBase*>& handles() {
    static std::vector<FormHandleBase*> list;
    return list;
}

class Client : public QWidget {
public:
    using QWidget::QWidget;
    QPixmap background;

protected:
    void paintEvent(QPaintEvent*) override {
        if (background.isNull()) return;
        QPainter p(this);
        p.drawPixmap(0, 0, background);
    }
};

// The menu bar's own style, except that it never takes the keyboard for itself: a menu opened
// with the mouse and closed by Escape gives the focus straight back to the control that had it,
// which sees no change of focus, and a second Escape there acts as it always does.
class MenuBarStyle : public QProxyStyle {
public:
    using QProxyStyle::QProxyStyle;
    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* answer) const override {
        if (hint == SH_MenuBar_AltKeyNavigation) return 0;
        return QProxyStyle::styleHint(hint, option, widget, answer);
    }
};

}  // namespace

Form::Form(QWidget* parent) : QMainWindow(parent), client_(new Client(this)) {
    setCentralWidget(client_);
    // Controls without a font of their own use the window's small sans-serif face.
    QFont f(u"MS Sans Serif"_s);
    f.setPointSizeF(8.25);
    setFont(f);
    setAttribute(Qt::WA_DeleteOnClose, false);
    setCaption(QString());
    qApp->installEventFilter(this);
}

void Form::setCaption(const QString& caption) {
    caption_ = caption;
    setWindowTitle(caption.isEmpty() ? u" "_s : caption);
}

Form::~Form() {
    qApp->removeEventFilter(this);
    if (handle_) handle_->form_ = nullptr;
}

void Form::setClientSizeTwips(int width, int height) {
    client_->setFixedSize(tw(width), tw(height));
    // The window keeps the size of its client area and menu bar: a drag of the frame snaps back.
    layout()->setSizeConstraint(QLayout::SetFixedSize);
}

void Form::setBackgroundPicture(const QPixmap& picture) {
    static_cast<Client*>(client_)->background = picture;
    client_->update();
}

void Form::setStartPositionTwips(int left, int top) {
    hasStartPosition_ = true;
    startPosition_ = QPoint(tw(left), tw(top));
}

void Form::Show() {
    if (!isVisible()) {
        adjustSize();
        // A window is placed when it is first shown; shown again after a hide, it stays where it was.
        if (!placed_) {
            placed_ = true;
            if (hasStartPosition_)
                setGeometry(QRect(startPosition_, size()));
            else if (QScreen* s = screen())
                move(s->availableGeometry().center() - rect().center());
        }
    }
    show();
    // The headless platform used by the tests cannot raise windows.
    if (QGuiApplication::platformName() != u"offscreen") {
        raise();
        activateWindow();
    }
}

void Form::Unload() {
    if (handle_)
        handle_->Unload();
    else
        close();
}

bool Form::eventFilter(QObject* watched, QEvent* event) {
    // The menu bar is made on first use; it takes its style once it is ready to be shown.
    if (event->type() == QEvent::ChildPolished && watched == this)
        if (auto* bar = qobject_cast<QMenuBar*>(static_cast<QChildEvent*>(event)->child());
            bar && !dynamic_cast<MenuBarStyle*>(bar->style())) {
            auto* style = new MenuBarStyle(QApplication::style()->name());
            style->setParent(bar);
            bar->setStyle(style);
        }
    if (event->type() != QEvent::KeyPress) return false;
    auto* w = qobject_cast<QWidget*>(watched);
    if (!w || w->window() != this) return false;
    // The menu bar, while the keyboard walks it, takes its own Enter and Escape.
    if (qobject_cast<QMenuBar*>(w)) return false;
    auto* k = static_cast<QKeyEvent*>(event);
    const int key = k->key();
    // A button the window has hidden cannot be pressed, by its key either: the key goes on to the
    // control, whose own handler may act on it. The window itself may not be shown yet, so the
    // button's own flag counts, and its containers'.
    auto inView = [this](QPushButton* b) { return b && b->isVisibleTo(this); };
    // The Enter of the numeric keypad counts as Enter.
    const bool plain = (k->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
    if ((key == Qt::Key_Return || key == Qt::Key_Enter) && inView(defaultButton_) && plain) {
        if (qobject_cast<QAbstractButton*>(w)) return false;
        if (defaultButton_->isEnabled()) defaultButton_->click();
        return true;
    }
    if (key == Qt::Key_Escape && inView(cancelButton_)) {
        if (cancelButton_->isEnabled()) cancelButton_->click();
        return true;
    }
    return false;
}

void Form::closeEvent(QCloseEvent* e) {
    if (unloading_ || !handle_) {
        QMainWindow::closeEvent(e);
        return;
    }
    // Closing a window by its frame unloads it; the window goes away after this event.
    e->ignore();
    hide();
    FormHandleBase* h = handle_;
    QMetaObject::invokeMethod(
        qApp, [h] { h->Unload(); }, Qt::QueuedConnection);
}

void Form::resizeEvent(QResizeEvent* e) {
    QMainWindow::resizeEvent(e);
    runStep([this] { Form_Resize(); });
}

void Form::changeEvent(QEvent* e) {
    QMainWindow::changeEvent(e);
    if (e->type() == QEvent::WindowStateChange) runStep([this] { Form_Resize(); });
}

FormHandleBase::FormHandleBase() { handles().push_back(this); }

FormHandleBase::~FormHandleBase() {
    auto& list = handles();
    std::erase(list, this);
}

void FormHandleBase::create() {
    form_ = make();
    form_->handle_ = this;
    Form* f = form_;
    runStep([f] { f->Form_Load(); });
}

void FormHandleBase::Unload() {
    if (!form_) return;
    Form* f = form_;
    form_ = nullptr;
    f->handle_ = nullptr;
    f->unloading_ = true;
    runStep([f] { f->Form_Unload(); });
    f->hide();
    f->deleteLater();
}

void FormHandleBase::reset() {
    if (!form_) return;
    Form* f = form_;
    form_ = nullptr;
    f->handle_ = nullptr;
    delete f;
}

void FormHandleBase::resetAll() {
    for (FormHandleBase* h : std::vector<FormHandleBase*>(handles())) h->reset();
}

}  // namespace kestrin
