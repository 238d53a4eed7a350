#pragma once
// The help context numbers the editors and the dialogs' Help buttons pass to
// the program's own help file, and the context strings of its topics (the
// user guide in help/Taldrin.txt gives each topic its number and string).
#include <string_view>

namespace taldrin {

struct THelpContext {
    int Number;
    std::string_view Context;
};

inline constexpr THelpContext HelpContexts[] = {
    {1, "Contents"},           {2, "Projects"},          {4, "Hotspots"},
    {5, "Pictures"},           {6, "Compiling"},         {7, "ContentsEditor"},
    {8, "Exports"},            {9, "Importing"},         {10, "Builder"},
    {11, "Menus"},             {12, "Dialogs"},          {46, "ButtonProperties"},
    {103, "Editor"},           {110, "JumpProperties"},  {120, "TopicProperties"},
    {130, "WindowDefinitions"}, {140, "StartupMacros"},  {150, "ProjectOptions"},
    {160, "Preferences"},      {170, "FindReplace"},
};

inline constexpr int hcMacros = 46;
inline constexpr int hcEditor = 103;
inline constexpr int hcJumpProperties = 110;
inline constexpr int hcTopicProperties = 120;
inline constexpr int hcWindowDefinitions = 130;
inline constexpr int hcStartupMacros = 140;
inline constexpr int hcProjectOptions = 150;
inline constexpr int hcPreferences = 160;
inline constexpr int hcFindReplace = 170;
inline constexpr int hcContentsEditor = 7;
inline constexpr int hcImporting = 9;
inline constexpr int hcExports = 8;

// The context string of help context `number`; the contents topic for a
// number the guide does not have.
constexpr std::string_view HelpContextString(int number) {
    for (const THelpContext& c : HelpContexts)
        if (c.Number == number) return c.Context;
    return "Contents";
}

} // namespace taldrin
