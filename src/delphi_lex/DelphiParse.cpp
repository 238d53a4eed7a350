// Entry point of the parser library (placeholder until the parser lands).
#include "DelphiParse.h"

extern "C" DELPHI_LEX_EXPORT int DELPHI_LEX_CALL DelphiParse(const char* unitPath, const char* treePath) {
    (void)unitPath;
    (void)treePath;
    return 1;
}
