#pragma once
// The state of the window definitions dialog (TfrmWindows) without its
// widgets. The dialog works on a copy of the project's window list, so that
// Cancel leaves the project as it was; OK puts the copy back.
#include <cstdint>
#include <string>
#include <vector>

#include "project/Windows.h"

namespace taldrin {

// What the dialog shows of one definition.
struct TWindowFields {
    std::string Title;
    std::string Comment;
    bool Maximize = false;
    bool KeepOnTop = true;
    std::string Left = "0", Top = "0", Width = "0", Height = "0";
    TColor Color = 0xE1FFFF;         // topic area
    TColor NoScrollColor = 0xC0C0C0; // non-scrolling area

    bool operator==(const TWindowFields&) const = default;
};

TWindowFields WindowFieldsOf(const TWindows& window);
// Stores the fields into `window`: the attribute byte rebuilt from the two
// check boxes, the four numbers read from their text (EConvertError for
// one that is not an integer).
void StoreWindowFields(const TWindowFields& fields, TWindows& window);

// The window a project cannot do without.
inline constexpr const char* MainWindowName = "main";

class TWindowDefsEditor {
  public:
    explicit TWindowDefsEditor(TWindowList windows);

    const TWindowList& Windows() const { return FWindows; }
    std::vector<std::string> Names() const;
    // The definition the fields belong to, -1 when the list is empty.
    int32_t Current() const { return FCurrent; }

    // Selecting another name: stores `fields` into the current definition
    // and returns those of `index`, which becomes current.
    TWindowFields Select(int32_t index, const TWindowFields& fields);
    // "&Add": appends a definition named `name` with the default colours
    // and returns its position. Raises EQelError for an empty name or one
    // that exists already.
    int32_t Add(const std::string& name);
    // "&Remove": deletes definition `index`; the first becomes current.
    // Raises EQelError for "main", which topics and the help project use.
    void Remove(int32_t index);
    // OK: stores `fields` into definition `selected`.
    void Store(int32_t selected, const TWindowFields& fields);

  private:
    TWindowList FWindows;
    int32_t FCurrent;
};

} // namespace taldrin
