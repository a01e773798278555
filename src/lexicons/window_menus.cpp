#include "lexicons/window_menus.h"

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QMenuBar>

#include "platform/form.h"

namespace kestrin {
namespace {

// A menu shortcut of the window goes before the editing keys of its text boxes.
class ShortcutsFirst : public QObject {
public:
    explicit ShortcutsFirst(Form& w) : QObject(&w), w_(w) { qApp->installEventFilter(this); }
    ~ShortcutsFirst() override { qApp->removeEventFilter(this); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::ShortcutOverride) return false;
        auto* widget = qobject_cast<QWidget*>(watched);
        if (!widget || widget->window() != &w_) return false;
        const auto* k = static_cast<QKeyEvent*>(event);
        const QKeySequence pressed(QKeyCombination(k->modifiers() & ~Qt::KeypadModifier, Qt::Key(k->key())));
        for (const QAction* a : w_.actions()) {
            if (a->isEnabled() && !a->shortcut().isEmpty() && a->shortcut() == pressed) {
                event->ignore();
                return true;
            }
        }
        return false;
    }

private:
    Form& w_;
};

}  // namespace

MenuItem* addWindowMenu(Form& w, const QString& name, const QString& caption) {
    if (!w.property("shortcutsFirst").toBool()) {
        new ShortcutsFirst(w);
        w.setProperty("shortcutsFirst", true);
    }
    auto* menu = new MenuItem(name, caption, true, &w);
    w.menuBar()->addMenu(menu->menu());
    return menu;
}

MenuItem* addSubmenu(Form& w, MenuItem* menu, const QString& name, const QString& caption) {
    auto* sub = new MenuItem(name, caption, true, &w);
    menu->add(sub);
    return sub;
}

MenuItem* addMenuCommand(Form& w, MenuItem* menu, const QString& name, const QString& caption,
                         const QKeySequence& shortcut, std::function<void()> click) {
    auto* item = new MenuItem(name, caption, false, &w);
    if (!shortcut.isEmpty()) item->setShortcut(shortcut);
    item->Click = std::move(click);
    menu->add(item);
    w.addAction(item->action());
    return item;
}

}  // namespace kestrin
