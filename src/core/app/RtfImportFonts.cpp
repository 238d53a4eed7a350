/*
 * Replaces the face names in imported RTF that the session's font list lacks with a substitute
 * chosen through the session's font substitution service. The runs keep pointing at the same face
 * indices; only the names at those indices change.
 */
#include "app/RtfImportFonts.h"

#include "import/RtfImport.h"
#include "platform/FontSubstitution.h"
#include "project/Session.h"

namespace taldrin {

void SubstituteMissingFaces(TRtfText& text, const TSession& session) {
    if (!session.FontSubstitution) return;
    // Only faces some character is written in: a font table names many a
    // font the text never uses.
    std::vector<bool> used(text.FaceNames.size(), false);
    for (size_t i = 0; i < text.Runs.size(); ++i) {
        const TRtfRun& run = text.Runs[i];
        // A run lasts until the next run starts, and the last run until the end of the text; a run
        // with no characters does not mark its face as used.
        size_t end = i + 1 < text.Runs.size() ? text.Runs[i + 1].Start : text.Text.size();
        int32_t face = run.Format.Face;
        if (end > run.Start && face >= 0 && static_cast<size_t>(face) < used.size())
            used[static_cast<size_t>(face)] = true;
    }
    for (size_t face = 0; face < text.FaceNames.size(); ++face) {
        std::string& name = text.FaceNames[face];
        if (!used[face] || name.empty() || FindFontNoCase(session.FontList, name) >= 0) continue;
        std::optional<int32_t> chosen =
            session.FontSubstitution->ChooseSubstitute(name, session.FontList);
        if (chosen && *chosen >= 0 && static_cast<size_t>(*chosen) < session.FontList.size())
            name = session.FontList[static_cast<size_t>(*chosen)];
    }
}

} // namespace taldrin
