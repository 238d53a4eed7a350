// The writing primitives of the Delphi topic generator.
#include "import/DelphiTopicsText.h"

#include "editor/HelpEditor.h"
#include "project/FontList.h"
#include "project/Session.h"

namespace taldrin {

TDelphiStyles TDelphiStyles::Make(const std::string& fontName, int baseSize) {
    TDelphiStyles s;
    s.Heading = {fontName, baseSize + 2, fsBold, DelphiHeadingColor};
    s.Section = {fontName, baseSize, fsBold, clBlack};
    s.Plain = {fontName, baseSize, 0, clBlack};
    s.List = {fontName, baseSize, 0, DelphiListColor};
    return s;
}

TDelphiStyles TDelphiStyles::FromSession(const TSession& session) {
    return Make(session.DefaultFontName(), session.DefaultFontSize());
}

void AddText(THelpEditor& editor, std::string_view text, const TFontSpec& style) {
    // The old selection is taken down before anything moves, so that its
    // highlight leaves the screen with it.
    editor.SetSelEnd(-1);
    int32_t start = editor.CaretPos();
    int32_t length = editor.TextLen();
    editor.InsertText(text, start);
    // InsertText leaves out zero bytes: the length is what arrived.
    int32_t end = start + (editor.TextLen() - length);
    editor.SetCaretPos(end);
    editor.SetSelStart(start);
    editor.SetSelEnd(end);
    // The working font is the default font, so it is normally found; when it
    // is not, this piece keeps the default attributes and the run goes on,
    // without a message for every piece of text.
    if (IndexOfFont(editor.Session().FontList, style.Name) < 0) return;
    editor.ApplyFont(style);
}

void MakeJump(THelpEditor& editor, TJumpKind kind, std::string_view target) {
    // Jumps name positions of the scrolling-region list, also when they sit
    // in the non-scrolling region.
    int32_t jump = editor.ScrollingEditor().FindTopic(target);
    for (int32_t i = editor.SelLow(); i < editor.SelHigh(); ++i) {
        TChar* element = editor.ElementAt(i);
        if (!element || element->Ch == chEnd || IsBreak(element->Ch)) continue;
        element->JumpKind = kind;
        element->Color = DelphiListColor;
        element->JumpType = jtContext;
        element->Jump = jump;
        element->SetWindowType({});
        element->SetHelpName({});
        element->SetHelpContext({});
        element->SetMacroStr({});
    }
}

void ResetSelection(THelpEditor& editor) {
    editor.SetSelEnd(-1);
    editor.SetSelStart(0);
    editor.SetSelEnd(0);
}

namespace delphitext {

std::string_view Before(std::string_view text, char c) {
    size_t at = text.find(c);
    return at == std::string_view::npos ? std::string_view() : text.substr(0, at);
}

std::string_view After(std::string_view text, char c, size_t count) {
    size_t at = text.find(c);
    return text.substr(at == std::string_view::npos ? 0 : at + 1, count);
}

std::string_view Through(std::string_view text, char c) {
    size_t at = text.find(c);
    return at == std::string_view::npos ? std::string_view() : text.substr(0, at + 1);
}

std::string_view FirstWord(std::string_view text) {
    size_t at = text.find(' ');
    return at == std::string_view::npos ? text : text.substr(0, at);
}

std::string Replace(std::string_view text, char from, char to) {
    std::string out(text);
    for (char& ch : out)
        if (ch == from) ch = to;
    return out;
}

bool Contains(std::string_view text, std::string_view part) {
    return text.find(part) != std::string_view::npos;
}

} // namespace delphitext

} // namespace taldrin
