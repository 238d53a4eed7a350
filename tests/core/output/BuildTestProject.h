#pragma once
// A small project for the build output tests: a session with the fonts
// Arial (0) and Courier (1), and the two parallel topic lists.
#include <string>
#include <string_view>

#include "output/HelpSource.h"
#include "project/Session.h"
#include "project/Topics.h"

namespace taldrin::test {

// A plain character in font 0, 10 points, black, no style.
inline TChar Plain(uint8_t ch = 0) {
    TChar c(0);
    c.Ch = ch;
    return c;
}

// `proto` with `ch` as its character.
inline TChar With(TChar proto, uint8_t ch) {
    proto.Ch = ch;
    return proto;
}

inline TChar Jump(TJumpKind kind, int32_t target, std::string window = {}) {
    TChar c = Plain();
    c.JumpKind = kind;
    c.JumpType = jtContext;
    c.Jump = target;
    c.SetWindowType(std::move(window));
    return c;
}

struct TBuildTestProject {
    TSession Session;
    TTopics Topics;
    TTopics NonScroll;

    TBuildTestProject() {
        Session.FontList = {"Arial", "Courier"};
        Session.DefaultFontIndex = 0;
    }

    // Adds a topic to both lists and returns the scrolling-region one.
    TTopicItem& Add(std::string_view context, int32_t contextNumber = 0) {
        int i = Topics.AddTopic(context, Session.Project);
        NonScroll.AddTopic(context, Session.Project);
        Topics.Items(i).ContextNumber = contextNumber;
        NonScroll.Items(i).ContextNumber = contextNumber;
        return Topics.Items(i);
    }
    TTopicItem& Region(int index) { return NonScroll.Items(index); }

    THelpSource Source() const { return {Topics, NonScroll, Session}; }
};

// Appends one element per character of `text`, each a copy of `proto`.
inline void Append(TTopicItem& topic, std::string_view text, const TChar& proto = Plain()) {
    for (char ch : text)
        topic.Chars.PushBack(With(proto, static_cast<uint8_t>(ch)));
    topic.RebuildText();
}

inline void Append(TTopicItem& topic, const TChar& element) {
    topic.Chars.PushBack(element);
    topic.RebuildText();
}

} // namespace taldrin::test
