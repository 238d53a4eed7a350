#pragma once
// The help macros the program knows out of the box: name, argument signature
// and minimum argument count. SeedMacroTable writes them, in this order, into
// the settings the first time the program starts; from then on the settings
// are the table, so that an author can add macros of his own.
//
// Signature letters: s string, d number or window-show state, m nested macro,
// n no check ("n" alone: the macro takes no arguments). A minimum count of 0
// means every argument of the signature is required.
#include <array>
#include <cstdint>
#include <string_view>

namespace taldrin {

struct TMacroRecord {
    std::string_view Name; // at most MaxMacroNameLength characters
    std::string_view Args; // at most MaxMacroArgsLength characters
    uint8_t ReqArgs;
};

inline constexpr size_t MaxMacroNameLength = 30;
inline constexpr size_t MaxMacroArgsLength = 15;

inline constexpr std::array<TMacroRecord, 65> BuiltInMacros = {{
    {"Back", "n", 0},
    {"FileExists", "ssssss", 1},
    {"ShellExecute", "s", 0},
    {"ShortCut", "sssss", 2},
    {"ALink", "sssss", 1},
    {"KLink", "ssss", 1},
    {"Find", "n", 0},
    {"Finder", "n", 0},
    {"Menu", "n", 0},
    {"BrowseButtons", "n", 0},
    {"ChangeButtonBinding", "sm", 0},
    {"Contents", "n", 0},
    {"CreateButton", "ssm", 0},
    {"DestroyButton", "s", 0},
    {"DisableButton", "s", 0},
    {"EnableButton", "s", 0},
    {"History", "n", 0},
    {"Next", "n", 0},
    {"Prev", "n", 0},
    {"Search", "n", 0},
    {"SetContents", "ss", 0},
    {"AddAccelerator", "dds", 0},
    {"RemoveAccelerator", "dd", 0},
    {"JumpContents", "s", 0},
    {"JumpContext", "sd", 1},
    {"JumpHelpOn", "n", 0},
    {"JumpId", "ss", 1},
    {"JumpKeyword", "ss", 0},
    {"PopupContext", "sd", 1},
    {"PopupId", "ss", 1},
    {"About", "n", 0},
    {"Annotate", "n", 0},
    {"AppendItem", "ssss", 0},
    {"BookmarkDefine", "n", 0},
    {"BookmarkMore", "n", 0},
    {"ChangeItemBinding", "ss", 0},
    {"CheckItem", "s", 0},
    {"CopyDialog", "n", 0},
    {"CopyTopic", "n", 0},
    {"DeleteItem", "s", 0},
    {"DisableItem", "s", 0},
    {"EnableItem", "s", 0},
    {"Exit", "n", 0},
    {"FileOpen", "n", 0},
    {"HelpOn", "n", 0},
    {"InsertItem", "ssssd", 0},
    {"InsertMenu", "ssd", 0},
    {"Print", "n", 0},
    {"PrinterSetup", "n", 0},
    {"SetHelpOnFile", "s", 0},
    {"UncheckItem", "s", 0},
    {"ExecProgram", "sn", 0},
    {"ExecFile", "ssns", 1},
    {"RegisterRoutine", "sss", 0},
    {"DeleteMark", "s", 0},
    {"GotoMark", "s", 0},
    {"IfThen", "ss", 0},
    {"IfThenElse", "sss", 0},
    {"IsMark", "s", 0},
    {"Not", "s", 0},
    {"SaveMark", "s", 0},
    {"CloseWindow", "s", 0},
    {"FocusWindow", "s", 0},
    {"HelpOnTop", "n", 0},
    {"PositionWindow", "ddddds", 0},
}};

// The record sizes are those of the fixed table the settings were designed
// around; a longer entry would not fit an author's copy of it either.
static_assert([] {
    for (const auto& m : BuiltInMacros)
        if (m.Name.empty() || m.Name.size() > MaxMacroNameLength || m.Args.empty() ||
            m.Args.size() > MaxMacroArgsLength)
            return false;
    return true;
}());

} // namespace taldrin
