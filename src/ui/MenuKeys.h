#pragma once

#include <QString>

#include <functional>

class QMainWindow;
class QMenu;

namespace qx740 {

// The caption with "&" before the character that becomes its mnemonic. The first character
// that is free (not in used) wins, a word's first letter before the others; when every letter
// and digit is taken, the first one is shared (Qt then steps between the items that share it).
// The chosen character is added to used (lower case). A caption that has a mnemonic already
// comes back unchanged and only marks its character used.
QString withMnemonic(const QString& caption, QString& used);

// Gives every item of menu a mnemonic; submenus too, and again whenever one opens (the port
// list is filled then).
void giveMnemonics(QMenu* menu);

// Keyboard access to the window's menu: a mnemonic on every menu and item, Alt alone and F10
// to reach the menu bar, the usual shortcuts for Save, Open and Print in the Record menu, and
// the Quit shortcut, which runs quit (the same question as the Quit button).
void installMenuKeys(QMainWindow* window, const std::function<void()>& quit);

} // namespace qx740
