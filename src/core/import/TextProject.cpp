// The structured text reader: lines into topics, paragraphs into elements.
#include "import/TextProject.h"

#include <algorithm>
#include <charconv>
#include <memory>
#include <vector>

#include "import/TextProjectInline.h"
#include "project/CommaText.h"
#include "project/Session.h"
#include "util/Errors.h"

namespace taldrin {

namespace {

constexpr uint8_t kBullet = 0x95; // cp1252 bullet

// Strips blanks and tabs from the front, but blanks, tabs and a CR from the end, so "\t a b \r"
// becomes "a b".
std::string_view Trim(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t'))
        s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r'))
        s.remove_suffix(1);
    return s;
}

bool StartsWith(std::string_view s, std::string_view prefix) {
    return s.substr(0, prefix.size()) == prefix;
}

// Returns the name's index in the session's font list, appending the name first when the list
// lacks it, so the index is always valid.
int32_t FontIndex(TSession& session, const std::string& name) {
    auto it = std::find(session.FontList.begin(), session.FontList.end(), name);
    if (it != session.FontList.end()) return static_cast<int32_t>(it - session.FontList.begin());
    session.FontList.push_back(name);
    return static_cast<int32_t>(session.FontList.size() - 1);
}

// Reads the text line by line; the paragraph being gathered is written out
// when a blank line, a heading, a list item, code or the next topic ends it.
class TTextProjectReader {
  public:
    // Body is set first because Heading and Title reuse its font; the four styles differ only in
    // size: 10 body, 9 code, 11 heading, 13 title.
    TTextProjectReader(const std::string& source, TSession& session)
        : FSource(source), FSession(session) {
        FStyles.Body = {FontIndex(session, "Arial"), 10};
        FStyles.Code = {FontIndex(session, "Courier New"), 9};
        FStyles.Heading = {FStyles.Body.Font, 11};
        FStyles.Title = {FStyles.Body.Font, 13};
    }

    void Read(std::string_view text) {
        size_t at = 0;
        // Running to at == size reads a last line without a newline: "a\nb" reads "a" and "b",
        // while "a\n" reads "a" and an empty line.
        while (at <= text.size()) {
            size_t end = text.find('\n', at);
            if (end == std::string_view::npos) end = text.size();
            ++FLine;
            ReadLine(text.substr(at, end - at));
            at = end + 1;
        }
        // The last paragraph has no blank line after it, so it is written here; hotspots are
        // resolved only afterwards, once every topic, later ones included, exists.
        EndParagraph();
        if (FTopics.Count() == 0) Fail("the text holds no topic (a line \"== Context Title\")");
        ResolveHotspots();
    }

    // Call once, after a successful Read: the lists are moved out. Both are rebuilt by one index
    // because StartTopic adds each topic to both.
    void Deliver(TTopics& topics, TTopics& nonScroll, TContentsTree& contents) {
        for (int i = 0; i < FTopics.Count(); ++i) {
            FTopics.Items(i).RebuildText();
            FNonScroll.Items(i).RebuildText();
        }
        topics = std::move(FTopics);
        nonScroll = std::move(FNonScroll);
        FSession.Project.HelpTitle = FTitle;
        FSession.Project.Copyright = FCopyright;
        FSession.Project.DefaultTopic =
            FDefaultTopic.empty() ? topics.Items(0).GetContext() : FDefaultTopic;
        contents.Reset();
        contents.SetContentsTitle(FTitle);
        contents.BaseWindow = "main";
        TContentsNode* book = nullptr;
        // Lines replay in text order: a book line opens a book under the title, or returns to the
        // top level when empty; a topic line goes under the latest book.
        for (const TContentsLine& line : FContents) {
            if (line.IsBook) {
                book = line.Text.empty() ? nullptr
                                         : &contents.AddEntry(contents.Title(), line.Text,
                                                              {"", "", "", "", ekHeader},
                                                              imgClosedBook);
                continue;
            }
            contents.AddEntry(book ? *book : contents.Title(), line.Text,
                              {line.Context, "", "", "", ekTopic});
        }
        contents.FullExpand();
    }

  private:
    struct TContentsLine {
        bool IsBook;
        std::string Text;
        std::string Context;
    };

    // FLine is the line being read, or the hotspot's paragraph line that ResolveHotspots sets just
    // before.
    [[noreturn]] void Fail(const std::string& fault) const {
        throw EQelError(FSource + ", line " + std::to_string(FLine) + ": " + fault);
    }

    TTopicItem& Topic() { return FTopics.Items(FTopics.Count() - 1); }

    // Comments, topics and directives are recognised only at the first column, so an indented ";"
    // is text. An all-blank line counts as blank before the indent test.
    void ReadLine(std::string_view raw) {
        if (!raw.empty() && raw.back() == '\r') raw.remove_suffix(1);
        if (StartsWith(raw, ";")) return;
        std::string_view line = Trim(raw);
        if (StartsWith(raw, "==")) return StartTopic(Trim(raw.substr(2)));
        if (StartsWith(raw, "!")) return Directive(raw.substr(1));
        if (line.empty()) return EndParagraph();
        if (FTopics.Count() == 0) Fail("text before the first topic");
        if (raw[0] == ' ' || raw[0] == '\t') {
            // Consecutive indented lines gather into one code paragraph, each losing a tab or two
            // characters; any unindented line ends it.
            if (!FCode) EndParagraph();
            FCode = true;
            AddLine(raw.substr(raw[0] == '\t' ? 1 : 2));
            return;
        }
        if (FCode) EndParagraph();
        // A heading is a paragraph of its own: what came before is written, then the heading at
        // once.
        if (StartsWith(line, "### ")) {
            EndParagraph();
            AddLine(Trim(line.substr(4)));
            FHeading = true;
            return EndParagraph();
        }
        // A list item starts a new paragraph; unindented lines after it, up to a blank line, join
        // it.
        if (StartsWith(line, "- ")) {
            EndParagraph();
            FBulleted = true;
            line = Trim(line.substr(2));
        }
        AddLine(line);
    }

    void AddLine(std::string_view part) {
        // Keeps the paragraph's first line for hotspot errors; the parts view Read's text, so they
        // must be written before Read returns.
        if (FParagraph.empty()) FParagraphLine = FLine;
        FParagraph.push_back(part);
    }

    void Directive(std::string_view rest) {
        size_t blank = rest.find(' ');
        std::string_view name = rest.substr(0, blank);
        std::string value(blank == std::string_view::npos ? "" : Trim(rest.substr(blank)));
        if (name == "title") FTitle = value;
        else if (name == "copyright") FCopyright = value;
        else if (name == "contents") FDefaultTopic = value;
        else if (name == "book") FContents.push_back({true, value, ""});
        else if (name == "keywords" || name == "nocontents") {
            if (FTopics.Count() == 0) Fail("!" + std::string(name) + " before the first topic");
            // Removes the newest contents line, which is the current topic's unless a !book came
            // after it.
            if (name == "nocontents") {
                FContents.pop_back();
                return;
            }
            std::vector<std::string> keys;
            // Splits at ";" and drops empty keys, so "a; ;b" gives a and b; a later !keywords in
            // the same topic replaces the list.
            for (size_t at = 0; at <= value.size();) {
                size_t end = std::min(value.find(';', at), value.size());
                std::string key(Trim(std::string_view(value).substr(at, end - at)));
                if (!key.empty()) keys.push_back(key);
                at = end + 1;
            }
            Topic().Keywords = MakeCommaText(keys);
        } else
            Fail("unknown directive \"!" + std::string(name) + "\"");
    }

    // The open paragraph belongs to the previous topic, so it is written before the new topic
    // becomes Topic().
    void StartTopic(std::string_view rest) {
        EndParagraph();
        size_t blank = rest.find(' ');
        std::string context(rest.substr(0, blank));
        if (context.empty()) Fail("a topic needs a context string after \"==\"");
        if (FTopics.IndexOfContext(context) >= 0)
            Fail("the context \"" + context + "\" is already used by another topic");
        rest = blank == std::string_view::npos ? std::string_view() : Trim(rest.substr(blank));
        int32_t number = 0;
        // The word after the context is a number only if from_chars reads all of it: "Intro 10
        // Start" gives 10 and title "Start"; "Intro 10x" gives the session's number and title
        // "10x".
        std::string_view numberText = rest.substr(0, rest.find(' '));
        auto [end, ec] = std::from_chars(numberText.data(), numberText.data() + numberText.size(),
                                         number);
        bool numbered = ec == std::errc() && end == numberText.data() + numberText.size() &&
                        !numberText.empty();
        if (numbered) rest = Trim(rest.substr(numberText.size()));
        else number = FSession.NextTopicNumber;
        // Explicit numbers push later automatic ones past them: with next number 5, an explicit 10
        // makes it 11, an explicit 3 leaves it 5.
        FSession.NextTopicNumber = std::max(FSession.NextTopicNumber, number + 1);
        std::string title(rest.empty() ? std::string_view(context) : rest);

        FTopics.AddTopic(context, FSession.Project);
        FNonScroll.AddTopic(context, FSession.Project);
        TTopicItem& topic = Topic();
        TTopicItem& region = FNonScroll.Items(FNonScroll.Count() - 1);
        topic.Title = region.Title = title;
        topic.ContextNumber = region.ContextNumber = number;
        topic.NonScroll = region.NonScroll = true;
        // The title text goes only into the non-scrolling region, in bold title style; every topic
        // gets a contents line.
        AppendRun(region, title, FStyles.Title, fsBold);
        FContents.push_back({false, title, context});
    }

    void EndParagraph() {
        if (FParagraph.empty()) return;
        TTopicItem& topic = Topic();
        // Code lines keep their text without inline marks, separated by code 10; other lines are
        // joined with one blank and their marks parsed.
        if (FCode) {
            for (size_t k = 0; k < FParagraph.size(); ++k) {
                if (k > 0) AppendCode(topic, 10, FStyles.Code);
                AppendRun(topic, FParagraph[k], FStyles.Code, 0);
            }
        } else {
            std::string joined;
            for (std::string_view part : FParagraph) {
                if (!joined.empty()) joined += ' ';
                joined += part;
            }
            if (FBulleted) joined.insert(0, std::string{static_cast<char>(kBullet), ' '});
            TTextStyle style = FHeading ? FStyles.Heading : FStyles.Body;
            AppendInline(topic, FTopics.Count() - 1, joined, style, FHeading ? fsBold : 0,
                         FParagraphLine, FHotspots, FSource);
        }
        // Every paragraph ends with code 13 in body style; the flags then reset for the next
        // paragraph.
        AppendCode(topic, 13, FStyles.Body);
        FParagraph.clear();
        FCode = FHeading = FBulleted = false;
    }

    void ResolveHotspots() {
        // Elements are only appended while reading, so each recorded range still covers its label.
        for (const TPendingHotspot& h : FHotspots) {
            int target = FTopics.IndexOfContext(h.Context);
            if (target < 0) {
                // The error names the line of the paragraph that held the hotspot, not the last
                // line read.
                FLine = h.Line;
                Fail("a hotspot jumps to \"" + h.Context + "\", which no topic has");
            }
            TTopicItem& topic = FTopics.Items(h.Topic);
            for (int32_t i = h.First; i < h.Last; ++i)
                topic.Chars[static_cast<size_t>(i)].Jump = target;
        }
    }

    const std::string& FSource;
    TSession& FSession;
    TTextStyles FStyles;
    TTopics FTopics, FNonScroll;
    std::vector<TContentsLine> FContents;
    std::vector<TPendingHotspot> FHotspots;
    std::string FTitle, FCopyright, FDefaultTopic;
    std::vector<std::string_view> FParagraph;
    bool FCode = false, FHeading = false, FBulleted = false;
    int FLine = 0;
    int FParagraphLine = 0;
};

} // namespace

void ReadTextProject(std::string_view text, const std::string& source, TSession& session,
                     TTopics& topics, TTopics& nonScroll, TContentsTree& contents) {
    // Works on a copy of the session and copies back only fonts, project and next number, so a
    // Read that raises leaves the caller's session and lists unchanged.
    TSession scratch = session;
    TTextProjectReader reader(source, scratch);
    reader.Read(text);
    reader.Deliver(topics, nonScroll, contents);
    session.FontList = scratch.FontList;
    session.Project = scratch.Project;
    session.NextTopicNumber = scratch.NextTopicNumber;
}

} // namespace taldrin
