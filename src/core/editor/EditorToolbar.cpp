// UpdateToolbar, the THelpEditor form of CaretMoved: the
// text-attribute bar, the Jump menu and status panel 2 follow the element at
// the caret.
#include <optional>

#include "app/MainView.h"
#include "editor/ColorGrid.h"
#include "editor/HelpEditor.h"
#include "platform/TextAttributeBar.h"
#include "project/Session.h"
#include "util/Convert.h"

namespace taldrin {

namespace {

// Position of the size-box entry that reads `points`, or -1.
int32_t FontSizeEntry(int points) {
    std::string text = IntToStr(points);
    for (size_t i = 0; i < FontSizeList.size(); ++i)
        if (FontSizeList[i] == text) return static_cast<int32_t>(i);
    return -1;
}

} // namespace

void THelpEditor::CaretMoved() {
    UpdateToolbar();
}

std::string THelpEditor::HotspotHint(const TChar& element, bool hover) const {
    switch (element.JumpType) {
    case jtContext: {
        const TTopics& topics = JumpTopics();
        std::string context = element.Jump >= 0 && element.Jump < topics.Count()
                                  ? topics.Items(element.Jump).GetContext()
                                  : std::string();
        return "Jump to \"" + context + "\" Topic Context. " +
               (hover ? "Right Click to Jump, Ctrl-Right Click properties"
                      : "Ctrl-J Jump, Ctrl-P Properties");
    }
    case jtHelpFile:
        return "Jump to HelpFile. [" + element.HelpName() + "]";
    case jtMacro:
        return "Call macros. [" + element.MacroStr() + "]";
    default:
        return {};
    }
}

void THelpEditor::ShowTypingLook(ITextAttributeBar& bar) {
    // The bar shows the look the next typed character takes: that of the
    // element before the caret (at the start of a line, the one after it).
    const TChar* look = TypingSource(FCaretPos, FCaretPos);
    // Without a look of its own (a bitmap or button before the caret) the
    // style buttons stay; typing then takes the bar as it stands.
    std::optional<TFontStyles> style;
    if (!look || look->Kind != ckChar) {
        bar.SetFontIndex(FSession.DefaultFontIndex);
        bar.SetFontSizeIndex(FSession.DefaultFontSizeIndex);
        if (!look) {
            // Empty content: typing starts from the defaults.
            if (!HasSelection()) bar.SetForegroundIndex(ColorGridIndex(clBlack));
            style = 0;
        }
    } else {
        bar.SetFontSizeIndex(FontSizeEntry(look->FontSize));
        int32_t current = bar.FontIndex();
        bool known =
            look->FontName >= 0 && static_cast<size_t>(look->FontName) < FSession.FontList.size();
        if (known && look->FontName != current)
            bar.SetFontIndex(look->FontName);
        else if (current == -1)
            bar.SetFontIndex(FSession.DefaultFontIndex);
        if (!HasSelection()) bar.SetForegroundIndex(ColorGridIndex(look->Color));
        style = look->FontStyle;
    }
    if (FTypingStylePos == FCaretPos) style = FTypingStyle;
    if (!style) return;
    bar.SetStyleDown(fsBold, (*style & fsBold) != 0);
    bar.SetStyleDown(fsItalic, (*style & fsItalic) != 0);
    bar.SetStyleDown(fsUnderline, (*style & fsUnderline) != 0);
}

void THelpEditor::UpdateToolbar() {
    IMainView* view = FServices.View;
    // Styles set by Ctrl+B, I and U hold only while the caret stays.
    if (FTypingStylePos != FCaretPos) FTypingStylePos = -1;
    if (ITextAttributeBar* bar = FServices.Bar) ShowTypingLook(*bar);
    if (!view) return;
    const TChar* element = ElementAt(FCaretPos);
    if (!element) {
        view->SetJumpMenuEnabled(false);
        view->SetJumpToEnabled(false);
        view->SetJumpPropertiesEnabled(false);
        view->SetStatusText(2, "");
        return;
    }
    if (element->Kind == ckBitmap || element->Kind == ckButton) return;
    bool selection = HasSelection();
    view->SetStatusText(2, "");
    bool topicJump = element->JumpType == jtContext;
    if (selection || element->IsHotspot()) {
        view->SetJumpMenuEnabled(true);
        view->SetJumpToEnabled(topicJump);
        view->SetJumpPropertiesEnabled(true);
        if (!selection) view->SetStatusText(2, HotspotHint(*element, false));
    } else if (view->JumpMenuEnabled()) {
        view->SetJumpMenuEnabled(false);
    }
}

} // namespace taldrin
