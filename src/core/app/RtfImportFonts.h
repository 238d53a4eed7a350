#pragma once
// Before an RTF import: the font question for every face the file uses that
// is not installed here, so that its text keeps a font the author chose
// rather than falling back to the default font unasked.
#include "import/RtfText.h"

namespace taldrin {

struct TSession;

// For each face name of `text` that some character uses and that the
// session's font list lacks (letter case ignored), asks the session's font
// substitution which installed font takes its place, and names that font
// in `text` instead. A face the user gives no answer for, or any face when
// the session has no font substitution, stays as it is (the import then gives
// its text the default font). Each face is asked about once.
void SubstituteMissingFaces(TRtfText& text, const TSession& session);

} // namespace taldrin
