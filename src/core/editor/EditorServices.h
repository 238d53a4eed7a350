#pragma once
// The parts of the outside world an editor talks to. Any of them may be null:
// then the editor skips the window parts (a headless editor, as importers and
// tests use it), typing takes the default attributes, Copy, Cut and Paste do
// nothing and no dialog is opened.
namespace taldrin {

class ITextAttributeBar;
class IMainView;
class IUserDialogs;
class IClipboard;
class IContentDialogs;

struct TEditorServices {
    ITextAttributeBar* Bar = nullptr;
    IMainView* View = nullptr;
    IUserDialogs* Dialogs = nullptr;
    IClipboard* Clipboard = nullptr;
    IContentDialogs* ContentDialogs = nullptr;
};

// The application title: the caption of the editor's message boxes.
inline constexpr const char* ApplicationTitle = "Taldrin";

} // namespace taldrin
