#pragma once
// The private clipboard format "Taldrin" (copied content elements) as a
// MIME type on Qt's clipboard.
#include <QString>

namespace taldrin {

inline QString ClipboardMimeType() {
    return QStringLiteral("application/x-taldrin");
}

} // namespace taldrin
