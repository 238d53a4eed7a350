#pragma once
// Keyboard mnemonics (the underlined letter, "&" in a caption) that are
// unique within each menu: the first item keeps a letter it shares, the
// others - and items without one - get the first free letter of their
// caption, a word's first letter before the rest.
#include <QString>
#include <QStringList>

class QMenu;
class QWidget;

namespace taldrin {

// The mnemonic letter of `caption` in lower case, or a null QChar. The
// short-cut text after a tab does not count; "&&" is a plain ampersand.
QChar MnemonicOf(const QString& caption);

// The captions of one menu, in order, given unique mnemonics where a free
// letter exists.
QStringList WithUniqueMnemonics(const QStringList& captions);

// Applies WithUniqueMnemonics to `menu` and its submenus; items whose
// captions are data (file paths of the reopen list) are skipped by passing
// their menu as `skip`.
void GiveUniqueMnemonics(QMenu* menu, const QMenu* skip = nullptr);
// The same for the menus of a menu bar or of a widget's pop-up menus.
void GiveUniqueMnemonics(QWidget* menuBar, const QMenu* skip = nullptr);

} // namespace taldrin
