/*
 * Builds output lines one log byte at a time: a tab becomes seven blanks, a carriage return is
 * dropped, and a line feed closes the line.
 */
#include "output/CompilerLog.h"

namespace taldrin {

void TCompilerLog::AppendLogChar(uint8_t byte) {
    switch (byte) {
    case 9:
        PendingLine.append(7, ' ');
        break;
    case 10:
        Lines.push_back(PendingLine);
        PendingLine.clear();
        break;
    case 13:
        break;
    default:
        PendingLine += static_cast<char>(byte);
    }
}

} // namespace taldrin
