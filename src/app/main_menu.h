#pragma once
#include <QKeySequence>
#include <QString>
#include <QStringList>
#include <vector>

namespace kestrin {

class FrmBible;

// States of a menu entry other than the default (visible, enabled, unchecked).
enum MenuFlag : unsigned { kMenuHidden = 1, kMenuDisabled = 2, kMenuChecked = 4 };

// One entry of the main window's menu bar: a command, a separator (caption "-") or a submenu
// (an entry with children).
struct MenuEntry {
    QString name;
    QString caption;
    QKeySequence shortcut = {};
    unsigned flags = 0;
    std::vector<MenuEntry> children = {};

    bool isSubmenu() const { return !children.empty(); }
    bool isSeparator() const { return caption == u"-"; }
};

// The whole menu bar, top-level menus first, each with its entries in order.
const std::vector<MenuEntry>& mainMenuTree();

// The command items of the tree that no subsystem has registered a command for
// (app/menu_commands.h), in menu order; items disabled by design are left out. Every item has its
// command: the menu tests check that this list is empty.
QStringList menuItemsWithoutCommand();

// The six hidden submenus that the passage box shows as its context menus.
const QStringList& contextMenuNames();

// Builds the menu bar of the main window from the table: every item by name, the members that
// name items, the commands of the items, and the
// shortcut rule (a menu shortcut wins over the editing keys of the window's text boxes).
void buildMainMenu(FrmBible& w);

}  // namespace kestrin
