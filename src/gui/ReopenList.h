#pragma once
// The reopen list of File > Reopen: the full paths of recently left
// projects, at most eleven.
#include <QStringList>

namespace taldrin {

inline constexpr qsizetype ReopenListLimit = 11;

// Adds `path` as the project just left. A path already listed (exact
// comparison) changes nothing. A list with room takes it at the end; a full
// one takes it at the top and drops its last item. Returns whether the list
// changed.
bool AddToReopenList(QStringList& items, const QString& path);

} // namespace taldrin
