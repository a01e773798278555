/*
 * Builds the menus of a window from MenuItem objects that are created with the window as their
 * last argument. A menu goes on the bar first, then submenus and commands are added to the item
 * returned.
 */
#include "lexicons/window_menus.h"

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QMenuBar>

#include "platform/form.h"

namespace kestrin {

MenuItem* addWindowMenu(Form& w, const QString& name, const QString& caption) {
    // Called for each menu put on the bar, before the item exists.
    giveMenuShortcutsPriority(w);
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
    // The action is added to the window as well as to the menu, so that its shortcut is tied to
    // the window.
    w.addAction(item->action());
    return item;
}

}  // namespace kestrin
