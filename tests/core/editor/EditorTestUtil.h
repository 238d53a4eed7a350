#pragma once
// Small helpers shared by the editor tests.
#include <string>
#include <string_view>

#include "editor/HelpEditor.h"

namespace taldrin::test {

// The codes of the editor's content, as a string.
inline std::string Codes(const TEditor& editor) {
    std::string s;
    for (int32_t i = 0; i < editor.TextLen(); ++i)
        s += static_cast<char>(editor.CodeAt(i));
    return s;
}

// Inserts `s` at the caret and moves the caret behind it.
inline void Type(TEditor& editor, std::string_view s) {
    editor.InsertText(s, editor.CaretPos());
    editor.SetCaretPos(editor.CaretPos() + static_cast<int32_t>(s.size()));
}

// Makes `editor` hold exactly `s`.
inline void SetContent(TEditor& editor, std::string_view s) {
    editor.DeleteChars(0, editor.TextLen());
    editor.InsertText(s, 0);
    editor.SetCaretPos(0);
}

} // namespace taldrin::test
