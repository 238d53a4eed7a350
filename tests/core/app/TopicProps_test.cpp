// The topic properties without their dialog: the context-number text, the
// context made from a title, footnote lines, the checks of OK and storing.
#include <gtest/gtest.h>

#include "app/TopicProps.h"
#include "project/HelpProject.h"
#include "project/Topics.h"
#include "util/Errors.h"

namespace taldrin {
namespace {

// Each case checks both directions. ContextNumberText prints a non-negative number in decimal and
// a negative one as its 32-bit pattern in lowercase hex after "0x". ParseContextNumber reads every
// such text back to the same number. For example, -0x5433 wraps to 0xffffffff - 0x5432 =
// 0xffffabcd.
TEST(TopicPropsRules, ContextNumbersShowNegativesInHexadecimal) {
    struct Case {
        int32_t Number;
        const char* Text;
    };
    for (Case c : {Case{0, "0"}, Case{2147483647, "2147483647"}, Case{-1, "0xffffffff"},
                   Case{INT32_MIN, "0x80000000"}, Case{-0x5433, "0xffffabcd"}}) {
        EXPECT_EQ(ContextNumberText(c.Number), c.Text);
        EXPECT_EQ(ParseContextNumber(c.Text), c.Number);
    }
    // Parsing also accepts uppercase hex digits, and a short hex value such as 0x10 reads as the
    // plain positive 16.
    EXPECT_EQ(ParseContextNumber("0xFFFFABCD"), -0x5433);
    EXPECT_EQ(ParseContextNumber("0x10"), 16);
    // Each text must throw EConvertError with a message that quotes it, and ADD_FAILURE catches a
    // text that was accepted. The bad texts are: empty, a prefix with no digits, nine hex digits
    // (more than 32 bits), a non-hex digit, a trailing letter after decimal digits, and a decimal
    // one past INT32_MAX.
    for (const char* bad : {"", "0x", "0x123456789", "0xg1", "12a", "2147483648"}) {
        try {
            ParseContextNumber(bad);
            ADD_FAILURE() << bad;
        } catch (const EConvertError& e) {
            EXPECT_EQ(std::string(e.what()),
                      "'" + std::string(bad) + "' is not a valid integer value");
        }
    }
}

// Each character that is not a letter or digit becomes one underscore. " & " gives three, and the
// byte 0xE9 and the '-' give one each. The two ContextFollowsTitle cases pin only these inputs.
TEST(TopicPropsRules, GeneratedContextsFollowTheTitle) {
    EXPECT_EQ(ContextFromTitle("Intro & Setup"), "Intro___Setup");
    EXPECT_EQ(ContextFromTitle("a\xe9z-9"), "a_z_9");
    EXPECT_TRUE(ContextFollowsTitle("Topic7"));
    EXPECT_FALSE(ContextFollowsTitle("IDH_intro"));
}

// SplitFootnoteLine ends the mark at the first closing brace, so later braces stay in the text.
// Empty braces give an empty mark, and a line with no braces is all text. CheckFootnote refuses an
// empty text or an empty mark.
TEST(TopicPropsRules, FootnoteLines) {
    EXPECT_EQ(FootnoteLine("A", "alpha"), "{A}alpha");
    struct Case {
        const char* Line;
        const char* Mark;
        const char* Text;
    };
    for (Case c : {Case{"{A}alpha", "A", "alpha"}, Case{"{AB}text}more", "AB", "text}more"},
                   Case{"{}x", "", "x"}, Case{"plain", "", "plain"}}) {
        TFootnote f = SplitFootnoteLine(c.Line);
        EXPECT_EQ(f.Mark, c.Mark) << c.Line;
        EXPECT_EQ(f.Text, c.Text) << c.Line;
    }
    EXPECT_THROW(CheckFootnote("A", ""), EQelError);
    EXPECT_THROW(CheckFootnote("", "x"), EQelError);
    EXPECT_NO_THROW(CheckFootnote("A", "x"));
}

// Three topics are made, and indices 1 and 2 share the context "Shapes". Only index 1 gets a
// title, so messages can be checked both with a title and without one.
class TopicPropsTopics : public ::testing::Test {
  protected:
    THelpProject project;
    TTopics topics;
    void SetUp() override {
        topics.AddTopic("Intro", project);
        topics.AddTopic("Shapes", project);
        topics.Items(1).Title = "All the shapes";
        topics.AddTopic("Shapes", project); // overloaded: one context by design
    }
    // This helper copies topic self's properties, puts in the new context, and runs the check with
    // opened as the context the dialog started from. It returns the EQelError text, or an empty
    // string when the check accepts.
    std::string Refusal(const char* context, const char* opened, int32_t self) {
        TTopicProps props = TopicPropsOf(topics.Items(self));
        props.Context = context;
        try {
            CheckTopicProps(props, opened, topics, self);
        } catch (const EQelError& e) {
            return e.what();
        }
        return {};
    }
};

// Messages number topics from 1, so index 1 appears as "#2". A topic with a title is named by its
// title. Only a context that differs from the opened one is tested for duplicates.
TEST_F(TopicPropsTopics, AChangedContextMustBeNewAndNotEmpty) {
    EXPECT_EQ(Refusal("Shapes", "Intro", 0),
              "The context string \"Shapes\" is already used by the topic #2 All the shapes");
    EXPECT_EQ(Refusal("", "Intro", 0), "The topic needs a context string");
    EXPECT_EQ(Refusal("Colours", "Intro", 0), "");
    // Left as it was: accepted although topic 2 has it too.
    EXPECT_EQ(Refusal("Shapes", "Shapes", 2), "");
    // The other topic without a title is named by its context.
    EXPECT_EQ(Refusal("Intro", "Shapes", 2),
              "The context string \"Intro\" is already used by the topic #1 Intro");
}

// StoreTopicProps writes each dialog field into the topic record, including the two kept in Props.
TEST_F(TopicPropsTopics, StoringWritesEveryFieldAndTheTitleAsTheOnlyKeyword) {
    TTopicItem& topic = topics.Items(0);
    TTopicProps props = TopicPropsOf(topic);
    // A fresh topic reads back a LeftIdent of "180".
    EXPECT_EQ(props.LeftIdent, "180");
    props.Context = "IDH_intro";
    props.Title = "Intro, first";
    // This hex text is parsed on storing, giving -2 in the topic.
    props.ContextNumber = "0xfffffffe";
    props.WindowType = "second";
    props.NonScroll = true;
    props.Macros = {"Back()"};
    props.Footnotes = {"{A}alpha beta"};
    props.LeftIdent = "360";
    props.TabStops = "100";
    StoreTopicProps(props, topic);
    EXPECT_EQ(topic.GetContext(), "IDH_intro");
    EXPECT_EQ(topic.Title, "Intro, first");
    EXPECT_EQ(topic.ContextNumber, -2);
    EXPECT_EQ(topic.WindowType, "second");
    EXPECT_TRUE(topic.NonScroll);
    // Keywords and Footnotes store their items in double quotes, while the one macro is stored
    // bare. Reading the topic back gives the same footnote list.
    EXPECT_EQ(topic.Keywords, "\"Intro, first\"");
    EXPECT_EQ(topic.Macros, "Back()");
    EXPECT_EQ(topic.Footnotes, "\"{A}alpha beta\"");
    EXPECT_EQ(topic.Props.Values("LeftIdent"), "360");
    EXPECT_EQ(topic.Props.Values("TabStops"), "100");
    EXPECT_EQ(TopicPropsOf(topic).Footnotes, props.Footnotes);

    // No title, no keyword: nothing is made up.
    props.Title.clear();
    // With both fields empty the stored Keywords are empty too, so the title is not copied in.
    props.Keywords.clear();
    StoreTopicProps(props, topic);
    EXPECT_EQ(topic.Keywords, "");
}

} // namespace
} // namespace taldrin
