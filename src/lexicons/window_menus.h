#pragma once
#include <QKeySequence>
#include <QString>
#include <functional>

#include "platform/menu.h"

namespace kestrin {

class Form;

// The menu bar of a lexicon window: a menu of the bar, and a command item inside a menu. The
// item's shortcut acts from every control of the window, text boxes included (their own editing
// keys, such as Del or Ctrl+C, give way to it).
MenuItem* addWindowMenu(Form& w, const QString& name, const QString& caption);
MenuItem* addSubmenu(Form& w, MenuItem* menu, const QString& name, const QString& caption);
MenuItem* addMenuCommand(Form& w, MenuItem* menu, const QString& name, const QString& caption,
                         const QKeySequence& shortcut, std::function<void()> click);

}  // namespace kestrin
