// UpdateToolbar, the THelpEditor form of CaretMoved: the
// text-attribute bar, the Jump menu and status panel 2 follow the element at
// the caret.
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

void THelpEditor::UpdateToolbar() {
    IMainView* view = FServices.View;
    ITextAttributeBar* bar = FServices.Bar;
    const TChar* element = ElementAt(FCaretPos);
    if (!element) {
        if (view) {
            view->SetJumpMenuEnabled(false);
            view->SetJumpToEnabled(false);
            view->SetJumpPropertiesEnabled(false);
            view->SetStatusText(2, "");
        }
        return;
    }
    if (element->Kind == ckBitmap || element->Kind == ckButton) {
        if (bar) {
            bar->SetFontIndex(FSession.DefaultFontIndex);
            bar->SetFontSizeIndex(FSession.DefaultFontSizeIndex);
        }
        return;
    }
    bool selection = HasSelection();
    if (bar) {
        bar->SetFontSizeIndex(FontSizeEntry(element->FontSize));
        int32_t current = bar->FontIndex();
        bool known = element->FontName >= 0 &&
                     static_cast<size_t>(element->FontName) < FSession.FontList.size();
        if (known && element->FontName != current)
            bar->SetFontIndex(element->FontName);
        else if (current == -1)
            bar->SetFontIndex(FSession.DefaultFontIndex);
        if (!selection) bar->SetForegroundIndex(ColorGridIndex(element->Color));
    }
    if (view) {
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
    if (bar) {
        bar->SetStyleDown(fsBold, (element->FontStyle & fsBold) != 0);
        bar->SetStyleDown(fsItalic, (element->FontStyle & fsItalic) != 0);
        bar->SetStyleDown(fsUnderline, (element->FontStyle & fsUnderline) != 0);
    }
}

} // namespace taldrin
