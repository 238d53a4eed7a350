#pragma once
// File dialog filters: the program's "description|patterns|..." form as the
// name filters of a Qt file dialog, and the default extension rule.
#include <QString>
#include <QStringList>

namespace taldrin {

// "Taldrin (*.QEL)|*.QEL" gives {"Taldrin (*.QEL *.qel)"}. Each pair becomes
// one Qt filter: the description without its own "(...)" part, followed by
// the patterns in parentheses. Patterns separated by ";" are kept apart, and
// each gets its lower- and upper-case form beside it, because the file
// names of this system are case-sensitive while the filters were written
// for a system whose names are not.
QStringList QtNameFilters(const QString& filter);

// `fileName` with "." + `defaultExt` appended when its file name part has
// no extension; unchanged otherwise or when `defaultExt` is empty.
QString WithDefaultExtension(const QString& fileName, const QString& defaultExt);

} // namespace taldrin
