#pragma once
// Plain implementations of the text-attribute bar, the main view and the
// user dialogs for the editor and topic-command tests, and a session with a
// small fixed font list.
#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "app/MainView.h"
#include "editor/EditorServices.h"
#include "platform/TextAttributeBar.h"
#include "platform/UserDialogs.h"
#include "project/FontList.h"
#include "project/Session.h"
#include "project/Topics.h"

namespace taldrin::test {

// Installed fonts of the test machine; "MS Sans Serif" (2) is the default.
inline std::vector<std::string> TestFonts() {
    return {"Arial", "Courier", "MS Sans Serif", "Symbol", "Times New Roman"};
}

inline TSession MakeSession() {
    // The session gets the same five names as the bar. That is why the tests can use indices such
    // as 1 for Courier or 4 for Times New Roman interchangeably for the session, the bar and the
    // elements.
    return TSession(TestFonts(), "Arial");
}

// The contexts of the topics in list order, each followed by a blank.
inline std::string TopicContexts(const TTopics& topics) {
    // For example, topics with contexts "a" and "b" give "a b ", with a blank after the last one
    // too.
    std::string out;
    for (int i = 0; i < topics.Count(); ++i)
        out += topics.Items(i).GetContext() + " ";
    return out;
}

// Font indexes Names, and -1 means no font is chosen. Size and SizeText are the size list index
// and the text the editor parses. Down is a bit set of the styles that are pressed.
class TFakeBar : public ITextAttributeBar {
  public:
    std::vector<std::string> Names = TestFonts();
    int32_t Font = 2;
    std::string SizeText = "10";
    int32_t Size = 2;
    TFontStyles Down = 0;
    int32_t Foreground = 0;

    int32_t FontIndex() const override { return Font; }
    std::string FontText() const override {
        // An index outside Names, such as -1, gives an empty name instead of reading out of range.
        return Font >= 0 && static_cast<size_t>(Font) < Names.size()
                   ? Names[static_cast<size_t>(Font)]
                   : std::string();
    }
    void SetFontIndex(int32_t index) override { Font = index; }
    void SetFontNames(const std::vector<std::string>& names) override {
        Names = names;
        // A new list clears the choice, so an index into the old list never survives into the new
        // one.
        Font = -1;
    }
    std::string FontSizeText() const override { return SizeText; }
    int32_t FontSizeIndex() const override { return Size; }
    void SetFontSizeIndex(int32_t index) override {
        Size = index;
        // Keeps the text in step with the index from FontSizeList. An index outside that list
        // leaves the text empty, and the editor will then fail to parse it as a number.
        SizeText = index >= 0 && static_cast<size_t>(index) < FontSizeList.size()
                       ? std::string(FontSizeList[static_cast<size_t>(index)])
                       : std::string();
    }
    bool StyleDown(TFontStyles style) const override { return (Down & style) != 0; }
    void SetStyleDown(TFontStyles style, bool down) override {
        // Sets or clears only the given bits. For example, with Down = fsBold,
        // SetStyleDown(fsItalic, true) gives fsBold | fsItalic.
        Down = down ? (Down | style) : (Down & ~style);
    }
    int32_t ForegroundIndex() const override { return Foreground; }
    void SetForegroundIndex(int32_t index) override { Foreground = index; }
};

// Status holds panels 0 to 2. The int counters count calls, so a test can check how often the
// editor refreshed, showed or focused something.
class TFakeView : public IMainView {
  public:
    std::string Status[3];
    std::vector<std::string> TopicBox;
    int TopicBoxSelected = -1;
    int TopicBoxRefreshes = 0;
    bool BackEnabled = false;
    std::string BackHint;
    bool JumpMenu = false, JumpTo = false, JumpProperties = false;
    int TopicPropertiesShown = 0;
    int ContentsNotified = 0;
    int EditorFocused = 0;

    void SetStatusText(int panel, const std::string& text) override { Status[panel] = text; }
    void SetTopicBox(const std::vector<std::string>& items, int selected) override {
        TopicBox = items;
        TopicBoxSelected = selected;
        ++TopicBoxRefreshes;
    }
    bool BackTopicEnabled() const override { return BackEnabled; }
    void SetBackTopicEnabled(bool enabled) override { BackEnabled = enabled; }
    void SetBackTopicHint(const std::string& hint) override { BackHint = hint; }
    bool JumpMenuEnabled() const override { return JumpMenu; }
    void SetJumpMenuEnabled(bool enabled) override { JumpMenu = enabled; }
    void SetJumpToEnabled(bool enabled) override { JumpTo = enabled; }
    void SetJumpPropertiesEnabled(bool enabled) override { JumpProperties = enabled; }
    void ShowTopicProperties() override { ++TopicPropertiesShown; }
    void NotifyContentsEditor() override { ++ContentsNotified; }
    void FocusEditor() override { ++EditorFocused; }
};

class TFakeDialogs : public IUserDialogs {
  public:
    struct TMessage {
        std::string Text, Caption;
        TMsgButtons Buttons;
        TMsgIcon Icon;
    };
    struct TInput {
        std::string Caption, Prompt, Initial;
    };
    std::vector<TMessage> Messages;
    std::vector<TInput> Inputs;
    // Answers and Replies are consumed front first, one per call, so a test queues them in the
    // order the editor will ask.
    std::deque<TMsgResult> Answers;                 // next answers; Ok/Yes when empty
    std::deque<std::optional<std::string>> Replies; // next input box results

    TMsgResult MessageBox(const std::string& text, const std::string& caption, TMsgButtons buttons,
                          TMsgIcon icon) override {
        Messages.push_back({text, caption, buttons, icon});
        // With no queued answer, an Ok-only box returns Ok and any other box returns Yes.
        if (Answers.empty()) return buttons == TMsgButtons::Ok ? TMsgResult::Ok : TMsgResult::Yes;
        TMsgResult r = Answers.front();
        Answers.pop_front();
        return r;
    }
    std::optional<std::string> InputBox(const std::string& caption, const std::string& prompt,
                                        const std::string& initial) override {
        Inputs.push_back({caption, prompt, initial});
        // With no queued reply, the input box gives no value.
        if (Replies.empty()) return std::nullopt;
        std::optional<std::string> r = Replies.front();
        Replies.pop_front();
        return r;
    }
};

// Session, fakes and services in one place.
struct TEditorWorld {
    // Services() stores pointers to the members of this object. The world must therefore outlive
    // any editor built from it, and it must not be copied or moved after the pointers are taken.
    TSession Session = MakeSession();
    TFakeBar Bar;
    TFakeView View;
    TFakeDialogs Dialogs;
    TEditorServices Services() { return {&Bar, &View, &Dialogs}; }
};

} // namespace taldrin::test
