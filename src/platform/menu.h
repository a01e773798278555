#pragma once
#include <QAction>
#include <QKeySequence>
#include <QMenu>
#include <functional>

namespace kestrin {

// A menu item: a command, or a submenu holding further items. Caption, shortcut and the visible,
// enabled and checked flags can change at run time.
class MenuItem : public QObject {
public:
    // A command item or a submenu (when `submenu` is true) named `name`, inside `parent`'s menu.
    MenuItem(const QString& name, const QString& caption, bool submenu, QObject* owner);

    QString name() const { return objectName(); }
    QString Caption() const { return caption_; }
    void setCaption(const QString& caption);
    bool Visible() const { return visible_; }
    void setVisible(bool on);
    bool Enabled() const { return enabled_; }
    void setEnabled(bool on);
    bool Checked() const { return checked_; }
    void setChecked(bool on);
    QKeySequence Shortcut() const { return shortcut_; }
    void setShortcut(const QKeySequence& k);

    bool isSubmenu() const { return menu_ != nullptr; }
    QMenu* menu() const { return menu_; }
    QAction* action() const { return action_; }
    void add(MenuItem* child);
    void addSeparator();
    const std::vector<MenuItem*>& children() const { return children_; }

    // Runs the item's command, as a choice of the item does.
    void click();
    // Shows the submenu at the pointer; returns after the chosen item's command has run.
    void popup(const QPoint& globalPos);

    std::function<void()> Click;

private:
    QString caption_;
    QKeySequence shortcut_;
    bool visible_ = true, enabled_ = true, checked_ = false;
    QMenu* menu_ = nullptr;
    QAction* action_ = nullptr;
    std::vector<MenuItem*> children_;
};

// Makes the enabled, visible menu shortcuts of `window` win over the editing keys of its text boxes
// (Ctrl+Z, Ctrl+A, Ctrl+V... of line edits and text edits), wherever the focus is in the window.
// The window's menu items must be added to it as actions. Calling it again does nothing.
void giveMenuShortcutsPriority(QWidget& window);
// Whether `keys` run a menu item of `window` rather than a text box's editing action there.
bool menuShortcutTakes(const QWidget& window, const QKeySequence& keys);

}  // namespace kestrin
