// Projects made from structured text: topics, paragraphs, marks, contents,
// and the faults a writer of such text makes.
#include <gtest/gtest.h>

#include "import/TextProject.h"
#include "project/CommaText.h"
#include "project/Session.h"
#include "util/Errors.h"

namespace taldrin {
namespace {

// Holds everything ReadTextProject fills in, so each test starts from a fresh session, empty topic
// lists and an empty contents tree; the session's font list starts as just Arial, which is why
// Courier New later lands at index 1.
struct TRead {
    TSession Session{{"Arial"}, "Arial"};
    TTopics Topics, NonScroll;
    TContentsTree Contents;

    void Read(std::string_view text) {
        ReadTextProject(text, "guide.txt", Session, Topics, NonScroll, Contents);
    }
    // Flattens a topic to one byte per TChar, so an offset found in this string with find is also
    // an index into Chars.
    std::string Codes(int topic) const {
        std::string s;
        for (const TChar& e : Topics.Items(topic).Chars)
            s += static_cast<char>(e.Ch);
        return s;
    }
};

// One source exercises the directives, paragraph joining, list and heading marks, code lines and
// the three link forms: [text](ctx), [text](^ctx) and [text](!macro).
TEST(TextProject, TopicsParagraphsAndContents) {
    TRead r;
    r.Read("; the guide\r\n"
           "!title Taldrin Help\n"
           "!contents Start\n"
           "== Start 10 Welcome\n"
           "!keywords start; welcome\n"
           "First line\n"
           "joined.\n"
           "\n"
           "### Heading\n"
           "- item with **bold** and [a jump](Second)\n"
           "  code line 1\n"
           "\tcode line 2\n"
           "!book More\n"
           "== Second\n"
           "See [the popup](^Start) or [run](!Exec(\"a(b)\")).\n");
    // One topic for each "==" line: Start and Second.
    ASSERT_EQ(r.Topics.Count(), 2);
    const TTopicItem& start = r.Topics.Items(0);
    EXPECT_EQ(start.GetContext(), "Start");
    EXPECT_EQ(start.ContextNumber, 10);
    EXPECT_EQ(start.Title, "Welcome");
    EXPECT_EQ(start.Keywords, MakeCommaText({"start", "welcome"}));
    // Set because the topic's title went to the non-scrolling region, checked further down.
    EXPECT_TRUE(start.NonScroll);
    // Consecutive lines join with a space, a blank line or a new block ends a paragraph with \r,
    // the "### " and "**" marks vanish, "- " becomes the bullet \x95, and indented code lines
    // share one paragraph split by \n.
    EXPECT_EQ(r.Codes(0), "First line joined.\rHeading\r\x95 item with bold and a jump\r"
                          "code line 1\ncode line 2\r");
    EXPECT_EQ(r.Codes(1), "See the popup or run.\r");
    // The second topic takes the next context number; the title is the context.
    EXPECT_EQ(r.Topics.Items(1).ContextNumber, 11);
    EXPECT_EQ(r.Topics.Items(1).Title, "Second");
    EXPECT_EQ(r.Session.Project.HelpTitle, "Taldrin Help");
    EXPECT_EQ(r.Session.Project.DefaultTopic, "Start");

    // Marks: bold, jump, popup, macro; the fixed-pitch code.
    const TTopicItem& second = r.Topics.Items(1);
    auto at = [](const TTopicItem& t, size_t i) -> const TChar& { return t.Chars[i]; };
    size_t bold = r.Codes(0).find("bold"), jump = r.Codes(0).find("a jump");
    EXPECT_EQ(at(start, bold).FontStyle, fsBold);
    // The space just before "bold" is unstyled, so the bold style starts exactly at the marked
    // text.
    EXPECT_EQ(at(start, bold - 1).FontStyle, 0);
    EXPECT_EQ(at(start, jump).JumpKind, jkJumpLink);
    // Jump holds the index of the target topic: Second is topic 1, and the popup to Start gives 0.
    EXPECT_EQ(at(start, jump).Jump, 1);
    EXPECT_EQ(at(start, r.Codes(0).find("code")).FontName, 1); // Courier New was added
    EXPECT_EQ(r.Session.FontList, (std::vector<std::string>{"Arial", "Courier New"}));
    size_t popup = r.Codes(1).find("the popup"), macro = r.Codes(1).find("run");
    EXPECT_EQ(at(second, popup).JumpKind, jkJumpHotspot);
    EXPECT_EQ(at(second, popup).Jump, 0);
    EXPECT_EQ(at(second, macro).JumpType, jtMacro);
    // The parenthesis inside the quoted argument does not end the link, so the whole macro call
    // survives.
    EXPECT_EQ(at(second, macro).MacroStr(), "Exec(\"a(b)\")");

    // The title in the non-scrolling region; the contents tree with its book.
    std::string region;
    for (const TChar& e : r.NonScroll.Items(0).Chars)
        region += static_cast<char>(e.Ch);
    EXPECT_EQ(region, "Welcome");
    std::vector<TContentsEntry> entries = r.Contents.Entries();
    // Start at level 1, the book More at level 1, and Second inside the book at level 2.
    ASSERT_EQ(entries.size(), 3u);
    EXPECT_EQ(entries[0].Level, 1);
    EXPECT_EQ(entries[1].Level, 1); // the book
    EXPECT_EQ(entries[2].Level, 2);
    EXPECT_EQ(entries[2].Node->Item()->Context, "Second");
}

// Each case starts from a project that already holds topic "Kept" and the title "Old"; after the
// error both must be unchanged, so a failed read commits nothing.
TEST(TextProject, FaultsNameTheLineAndKeepTheProject) {
    const struct {
        const char* Text;
        const char* Message;
    } cases[] = {
        {"; nothing\n", "guide.txt, line 2: the text holds no topic (a line \"== Context Title\")"},
        {"text first\n", "guide.txt, line 1: text before the first topic"},
        {"== A\n== A\n", "guide.txt, line 2: the context \"A\" is already used by another topic"},
        {"== A\n\nSee [x](B).\n", "guide.txt, line 3: a hotspot jumps to \"B\", which no topic has"},
        {"== A\nSee [x](B.\n", "guide.txt, line 2: a hotspot \"[text](target)\" is not closed"},
        {"!frobnicate\n", "guide.txt, line 1: unknown directive \"!frobnicate\""},
        {"!keywords a\n", "guide.txt, line 1: !keywords before the first topic"},
    };
    for (const auto& c : cases) {
        TRead r;
        r.Topics.AddTopic("Kept", r.Session.Project);
        r.Session.Project.HelpTitle = "Old";
        try {
            r.Read(c.Text);
            // Reaching this line means the text was accepted, which no case here should be.
            ADD_FAILURE() << c.Text;
        } catch (const EQelError& e) {
            EXPECT_EQ(std::string(e.what()), c.Message);
        }
        EXPECT_EQ(r.Topics.Count(), 1) << c.Text;
        EXPECT_EQ(r.Session.Project.HelpTitle, "Old");
    }
}

} // namespace
} // namespace taldrin
