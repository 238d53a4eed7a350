/*
 * Moves one window definition between its stored form and the dialog's text fields. It also keeps
 * the dialog's copy of the list, with FCurrent as the index of the definition being edited. Select
 * writes the fields back into the old definition before returning those of the new one, so edits
 * survive switching names. Add and Remove keep FCurrent within the list.
 */
#include "app/WindowDefs.h"

#include "util/Convert.h"
#include "util/Errors.h"

namespace taldrin {

TWindowFields WindowFieldsOf(const TWindows& window) {
    TWindowFields fields;
    fields.Title = window.Title;
    fields.Comment = window.Comment;
    fields.Maximize = (window.WindowAttributes & waMaximize) != 0;
    fields.KeepOnTop = (window.WindowAttributes & waKeepOnTop) != 0;
    fields.Left = IntToStr(window.Left);
    fields.Top = IntToStr(window.Top);
    fields.Width = IntToStr(window.Width);
    fields.Height = IntToStr(window.Height);
    fields.Color = window.Color;
    fields.NoScrollColor = window.NoScrollColor;
    return fields;
}

void StoreWindowFields(const TWindowFields& fields, TWindows& window) {
    // Every number is read before anything changes.
    int32_t left = StrToInt(fields.Left), top = StrToInt(fields.Top);
    int32_t width = StrToInt(fields.Width), height = StrToInt(fields.Height);
    window.Title = fields.Title;
    window.Comment = fields.Comment;
    // The attributes are rebuilt from the two flags alone, so any other bit the window had is
    // cleared.
    window.WindowAttributes = static_cast<TWindowAttributes>((fields.KeepOnTop ? waKeepOnTop : 0) |
                                                             (fields.Maximize ? waMaximize : 0));
    window.Left = left;
    window.Top = top;
    window.Width = width;
    window.Height = height;
    window.Color = fields.Color;
    window.NoScrollColor = fields.NoScrollColor;
}

TWindowDefsEditor::TWindowDefsEditor(TWindowList windows)
    : FWindows(std::move(windows)), FCurrent(FWindows.empty() ? -1 : 0) {}

std::vector<std::string> TWindowDefsEditor::Names() const {
    std::vector<std::string> names;
    for (const TWindows& w : FWindows)
        names.push_back(w.WindowType);
    return names;
}

TWindowFields TWindowDefsEditor::Select(int32_t index, const TWindowFields& fields) {
    // With no current definition (-1), nothing is stored.
    if (FCurrent >= 0) StoreWindowFields(fields, FWindows[static_cast<size_t>(FCurrent)]);
    FCurrent = index;
    return WindowFieldsOf(FWindows.at(static_cast<size_t>(index)));
}

int32_t TWindowDefsEditor::Add(const std::string& name) {
    // The name is trimmed only for the empty test; it is stored as typed.
    if (Trim(name).empty()) throw EQelError("A window needs a name");
    if (FindWindow(FWindows, name))
        throw EQelError("A window named \"" + name + "\" exists already");
    TWindows window = DefaultWindow();
    window.WindowType = name;
    FWindows.push_back(window);
    if (FCurrent < 0) FCurrent = 0;
    return static_cast<int32_t>(FWindows.size()) - 1;
}

void TWindowDefsEditor::Remove(int32_t index) {
    if (index < 0 || index >= static_cast<int32_t>(FWindows.size())) return;
    if (FWindows[static_cast<size_t>(index)].WindowType == MainWindowName)
        throw EQelError("The window \"main\" cannot be removed: topics and the help project "
                        "rely on it");
    FWindows.erase(FWindows.begin() + index);
    // Whichever definition was removed, the first one becomes current (or -1 when none remain), so
    // the dialog must reload its fields.
    FCurrent = FWindows.empty() ? -1 : 0;
}

void TWindowDefsEditor::Store(int32_t selected, const TWindowFields& fields) {
    if (selected >= 0 && selected < static_cast<int32_t>(FWindows.size()))
        StoreWindowFields(fields, FWindows[static_cast<size_t>(selected)]);
}

} // namespace taldrin
