#include "platform/menu.h"

#include <QApplication>
#include <QKeyEvent>

#include "common/file_error.h"

namespace kestrin {

MenuItem::MenuItem(const QString& name, const QString& caption, bool submenu, QObject* owner)
    : QObject(owner), caption_(caption) {
    setObjectName(name);
    if (submenu) {
        menu_ = new QMenu(caption);
        menu_->setObjectName(name);
        action_ = menu_->menuAction();
        connect(this, &QObject::destroyed, menu_, [m = menu_] { delete m; });
    } else {
        action_ = new QAction(caption, this);
        action_->setObjectName(name);
        // The caption "-" makes the item a separator line, drawn without text.
        if (caption == u"-") {
            action_->setSeparator(true);
            action_->setText(QString());
        }
        // Shortcuts work from every control of the window, line edits included.
        action_->setShortcutContext(Qt::WindowShortcut);
        connect(action_, &QAction::triggered, this, [this] {
            // The check mark changes only when the command sets it.
            action_->setChecked(checked_);
            click();
        });
    }
}

void MenuItem::setCaption(const QString& caption) {
    caption_ = caption;
    action_->setText(action_->isSeparator() ? QString() : caption);
}

void MenuItem::setVisible(bool on) {
    visible_ = on;
    action_->setVisible(on);
}

void MenuItem::setEnabled(bool on) {
    enabled_ = on;
    action_->setEnabled(on);
}

void MenuItem::setChecked(bool on) {
    checked_ = on;
    action_->setCheckable(on || action_->isCheckable());
    action_->setChecked(on);
}

void MenuItem::setShortcut(const QKeySequence& k) {
    shortcut_ = k;
    action_->setShortcut(k);
}

void MenuItem::add(MenuItem* child) {
    children_.push_back(child);
    if (menu_) menu_->addAction(child->action());
}

void MenuItem::addSeparator() {
    if (menu_) menu_->addSeparator();
}

void MenuItem::click() {
    if (Click) runStep(name(), Click);
}

void MenuItem::popup(const QPoint& globalPos) {
    if (!menu_) return;
    // The hidden submenu is shown as a context menu; exec returns after the chosen command ran.
    menu_->exec(globalPos);
}

namespace {

class MenuShortcutsFirst : public QObject {
public:
    explicit MenuShortcutsFirst(QWidget& w) : QObject(&w), w_(w) { qApp->installEventFilter(this); }
    ~MenuShortcutsFirst() override { qApp->removeEventFilter(this); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::ShortcutOverride) return false;
        auto* widget = qobject_cast<QWidget*>(watched);
        if (!widget || widget->window() != &w_) return false;
        const auto* k = static_cast<QKeyEvent*>(event);
        const QKeySequence pressed(QKeyCombination(k->modifiers() & ~Qt::KeypadModifier, Qt::Key(k->key())));
        if (!menuShortcutTakes(w_, pressed)) return false;
        // Not taken by the text box: the shortcut goes to the menu item.
        event->ignore();
        return true;
    }

private:
    QWidget& w_;
};

}  // namespace

bool menuShortcutTakes(const QWidget& window, const QKeySequence& keys) {
    if (keys.isEmpty() || !window.property("menuShortcutsFirst").toBool()) return false;
    for (const QAction* a : window.actions())
        if (a->isEnabled() && a->isVisible() && a->shortcut() == keys) return true;
    return false;
}

void giveMenuShortcutsPriority(QWidget& window) {
    if (window.property("menuShortcutsFirst").toBool()) return;
    window.setProperty("menuShortcutsFirst", true);
    new MenuShortcutsFirst(window);
}

}  // namespace kestrin
