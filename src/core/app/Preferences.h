#pragma once
// The per-user preferences, with their defaults when nothing is stored.
#include <cstdint>
#include <string>

namespace taldrin {

// The help viewer command when none is set: Windows' own viewer, and on other
// systems the one that Wine brings.
#ifdef _WIN32
inline constexpr const char* DefaultHelpViewer = "winhlp32";
#else
inline constexpr const char* DefaultHelpViewer = "wine winhlp32";
#endif

struct TPreferences {
    bool WantBackups = true;
    bool OpenLastProject = false;
    std::string LastProject; // empty unless OpenLastProject
    std::string FontName = "MS Sans Serif";
    bool ShowReturns = true;
    bool TopicTitleToKeywords = false;
    int32_t FontSize = 2; // position in the size list: 10 points
    int32_t Left = -1, Top = -1, Width = -1, Height = -1;
    bool SavePos = false;
    bool AutoSave = false;
    int32_t AutoSaveInterval = 0; // milliseconds; 0 = auto-save off
    bool DisplayDefTopic = false;
    int32_t TopicsApp = 4;    // 0: topic box sorted; otherwise topic order
    std::string HelpCompiler; // command line of an outside help compiler; empty = the built-in one
    std::string HelpViewer = DefaultHelpViewer;
    int32_t UndoSteps = 1000; // undo steps each topic keeps
};

} // namespace taldrin
