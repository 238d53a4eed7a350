/*
 * Adds a path while keeping the list at ReopenListLimit; with 11 items a new path goes first and
 * the last is dropped.
 */
#include "gui/ReopenList.h"

namespace taldrin {

bool AddToReopenList(QStringList& items, const QString& path) {
    if (path.isEmpty() || items.contains(path)) return false;
    if (items.size() < ReopenListLimit) {
        items.append(path);
        return true;
    }
    items.prepend(path);
    while (items.size() > ReopenListLimit)
        items.removeLast();
    return true;
}

} // namespace taldrin
