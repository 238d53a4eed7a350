#pragma once
// TSession: the process-wide state of one running program - the open
// project's settings and windows, the installed fonts, the default font, the
// topic counter, the back-to-topic history and the modified flag.
//
// The application creates one and hands it to whoever needs it; tests create
// as many independent ones as they like. The topic lists themselves belong to
// the two editors.
#include <cstdint>
#include <string>
#include <vector>

#include "app/Preferences.h"
#include "project/Bitmap.h"
#include "project/FontList.h"
#include "project/HelpProject.h"
#include "project/ModifiedFlag.h"
#include "project/Windows.h"

namespace taldrin {

class IFontSubstitution;
class IPictureLoader;
class IProgress;

struct TSession {
    THelpProject Project;
    TWindowList Windows{DefaultWindow()};
    std::vector<std::string> FontList; // the installed fonts, in the platform's order
    int32_t DefaultFontIndex = 0;
    int32_t DefaultFontSizeIndex = 2;
    int32_t NextTopicNumber = 1;
    std::vector<std::string> TopicHistory; // decimal topic positions, last in first out
    TModifiedFlag Modified;
    TContentSavePoint SavePoint;
    TBitmap MissingBitmap;
    TPreferences Prefs;

    // Platform services; any may be null (then: no question asked, pictures
    // not loaded, no progress shown).
    IFontSubstitution* FontSubstitution = nullptr;
    IPictureLoader* PictureLoader = nullptr;
    IProgress* Progress = nullptr;

    TSession() = default;
    // Installs the font list and resolves the default font from the preferences.
    TSession(std::vector<std::string> installedFonts, std::string_view platformDefaultFont,
             TPreferences prefs = {});

    std::string DefaultFontName() const {
        return DefaultFontIndex >= 0 && static_cast<size_t>(DefaultFontIndex) < FontList.size()
                   ? FontList[static_cast<size_t>(DefaultFontIndex)]
                   : std::string();
    }
    int DefaultFontSize() const { return FontSizeOfIndex(DefaultFontSizeIndex); }
};

} // namespace taldrin
