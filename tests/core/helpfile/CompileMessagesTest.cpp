// What the compiler tells: one line per problem naming the topic and the
// place, a summary line, and no help file (an older one left alone) when
// nothing usable can be written.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>

#include "../output/BuildTestProject.h"
#include "HelpFileChecker.h"
#include "app/MemorySettingsStore.h"
#include "helpfile/HelpCompiler.h"
#include "helpfile/HelpDocumentBuilder.h"
#include "macros/MacroTable.h"
#include "platform/Progress.h"

namespace taldrin::hlp {
namespace {

namespace fs = std::filesystem;
using test::Append;
using test::Plain;

// Records what the compiler does with a progress display: the last maximum given to Show or
// SetMax, the sum of all StepBy deltas, and how many times Hide was called. ProcessEvents does
// nothing, so nothing else happens during a compile.
class TCountingProgress : public IProgress {
  public:
    // Shown starts at -1 so that a compile which never shows progress can be told apart from one
    // that shows a maximum of zero.
    int Shown = -1, Steps = 0, Hidden = 0;
    void Show(int max) override { Shown = max; }
    void SetMax(int max) override { Shown = max; }
    int Max() const override { return Shown; }
    void StepBy(int delta) override { Steps += delta; }
    void Hide() override { ++Hidden; }
    void ProcessEvents() override {}
};

// Each test gets its own folder under the system temp directory, which the destructor removes
// along with everything written into it. The fixture also holds the macro table that every Compile
// call passes to the compiler.
class CompileMessages : public ::testing::Test {
  protected:
    CompileMessages() {
        // The process id in the folder name keeps test runs in separate processes from writing
        // into the same folder.
        FDir = fs::temp_directory_path() / ("taldrin_hlp_messages_" + std::to_string(::getpid()));
        fs::create_directories(FDir);
        SeedMacroTable(FTable);
    }
    ~CompileMessages() override { fs::remove_all(FDir); }

    std::string Out() const { return (FDir / "Out.HLP").string(); }
    std::string ReadOut() const {
        std::ifstream f(Out(), std::ios::binary);
        std::ostringstream s;
        s << f.rdbuf();
        return s.str();
    }
    // Every compile writes Out.HLP into the fixture folder. Lines is cleared first, so each call,
    // and each case of a table-driven test, sees only its own messages, in the order the compiler
    // sends them. Progress is optional and stays null unless a test passes a counter.
    TCompileResult Compile(const test::TBuildTestProject& p, IProgress* progress = nullptr) {
        TCompileOptions options;
        options.ProjectFolder = FDir.string();
        options.MacroTable = &FTable;
        options.Progress = progress;
        Lines.clear();
        TMessages messages([this](const TMessage& m) { Lines.push_back(m.Text); });
        return CompileHelpFile(p.Source(), Out(), options, messages);
    }

    fs::path FDir;
    TMemorySettingsStore FTable;
    std::vector<std::string> Lines;
};

// Returns a copy of e turned into a plain jump link of the given type, for example a macro hotspot
// when type is jtMacro.
TChar WithJumpType(TChar e, TJumpType type) {
    e.JumpType = type;
    e.JumpKind = jkJumpLink;
    return e;
}

// Each case starts from one topic "One" holding the six characters "Text. " and then applies one
// change. That change must cause exactly one warning, and the file must still be written and pass
// the structure check. Elements are numbered from 1, so the first element added after those six
// characters is reported as element 7.
TEST_F(CompileMessages, WarningsLeaveAUsableFile) {
    struct {
        // Checks a compiled help file's bytes for structural consistency and returns one line per
        // problem, so an empty list means nothing was found. It first parses the internal file
        // system and the contents. If either step throws EQelError, it reports the file as
        // unreadable and stops, because every later check works on the parsed contents. After that
        // it checks the tables that point into the topic file against the set of topic offsets,
        // jump hashes against the context table, and titles against topic headers. It then checks
        // the links and block limits of the records and the chaining of the topic headers. A
        // failed check does not stop the run, so one call lists every problem.
        const char* Name;
        std::function<void(test::TBuildTestProject&)> Make;
        std::string Warning;
    } cases[] = {
        {"missing topic",
         [](test::TBuildTestProject& p) {
             // The project has a single topic, so index 5 does not exist. Messages number topics
             // from 1, so index 5 is reported as topic 6.
             Append(p.Topics.Items(0), "go", test::Jump(jkJumpLink, 5));
         },
         "Warning: #1 One, element 7: jump to topic 6, which does not exist; the text is kept "
         "without the jump"},
        {"missing window",
         [](test::TBuildTestProject& p) {
             Append(p.Topics.Items(0), "go", test::Jump(jkJumpLink, 0, "nowhere"));
         },
         "Warning: #1 One, element 7: jump into window \"nowhere\", which does not exist; the jump "
         "opens the main window"},
        {"unreadable bitmap",
         [](test::TBuildTestProject& p) {
             // A bitmap element whose file path does not exist, which the compiler reports and
             // replaces with a placeholder.
             TChar e = Plain(chBitmap);
             e.Kind = ckBitmap;
             e.SetBmpName("C:\\pictures\\missing.bmp");
             p.Topics.Items(0).Chars.PushBack(e);
         },
         "Warning: #1 One, element 7: bitmap \"C:\\pictures\\missing.bmp\" cannot be read (the "
         "file is missing); a placeholder is shown"},
        {"refused macro",
         [](test::TBuildTestProject& p) {
             TChar e = WithJumpType(Plain(), jtMacro);
             e.SetMacroStr("NoSuchMacro()");
             Append(p.Topics.Items(0), "m", e);
         },
         "Warning: #1 One, element 7: macro \"NoSuchMacro()\" refused: Invalid macro name "
         "\"NoSuchMacro\""},
        {"refused startup macro",
         [](test::TBuildTestProject& p) { p.Session.Project.Macros = "NoSuchMacro()"; },
         "Warning: startup macros: macro \"NoSuchMacro()\" refused: Invalid macro name "
         "\"NoSuchMacro\""},
        {"context used twice", [](test::TBuildTestProject& p) { Append(p.Add("One"), "again"); },
         "Warning: #2 One: context string \"One\" is already used by #1 One, which keeps it"},
        {"context hash used twice",
         [](test::TBuildTestProject& p) { Append(p.Add("ONE"), "upper case"); },
         "Warning: #2 ONE: context string \"ONE\" has the same hash as that of #1 One, which "
         "keeps it"},
        {"missing contents topic",
         [](test::TBuildTestProject& p) { p.Session.Project.DefaultTopic = "Gone"; },
         "Warning: contents topic \"Gone\" does not exist; the first topic is shown first"},
    };
    // The summary is the second line only because each case causes exactly one warning.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        test::TBuildTestProject p;
        Append(p.Add("One"), "Text. ");
        // Some changes add a second topic, so the expected topic count in the summary is read from
        // p after Make runs, not assumed to be 1.
        c.Make(p);
        TCompileResult r = Compile(p);
        EXPECT_TRUE(r.Written);
        ASSERT_EQ(Lines.size(), 2u);
        EXPECT_EQ(Lines[0], c.Warning);
        // rfind with position 0 is a starts-with test: the summary must begin with the file name,
        // the topic count and the byte size reported in r.
        EXPECT_EQ(Lines[1].rfind("Out.HLP: " + std::to_string(p.Topics.Count()) + " topics, " +
                                     std::to_string(r.FileSize) + " bytes, ",
                                 0),
                  0u)
            << Lines[1];
        // ", 1 warnings" is 12 characters, so this compares the tail of the summary line.
        EXPECT_EQ(Lines[1].substr(Lines[1].size() - 12), ", 1 warnings");
        EXPECT_EQ(test::CheckHelpFileStructure(ReadOut()), std::vector<std::string>{});
    }
}

// An older file is written first. A project with no topics must produce a single error line with
// no summary, report Written as false, and leave those older bytes untouched.
TEST_F(CompileMessages, NoTopicsIsAnErrorAndTheOldFileStays) {
    std::ofstream(Out(), std::ios::binary) << "older help file";
    test::TBuildTestProject p;
    TCompileResult r = Compile(p);
    EXPECT_FALSE(r.Written);
    EXPECT_EQ(Lines, std::vector<std::string>{
                         "Error: Out.HLP: the project has no topics; no help file is written"});
    EXPECT_EQ(ReadOut(), "older help file");
}

// A successful compile must replace the older file completely, leave no Out.HLP.tmp behind, and
// report a size equal to the bytes now on disk.
TEST_F(CompileMessages, ProgressAndReplacement) {
    std::ofstream(Out(), std::ios::binary) << "older help file";
    test::TBuildTestProject p;
    for (const char* context : {"A", "B", "C"})
        Append(p.Add(context), "Some text.");
    TCountingProgress progress;
    TCompileResult r = Compile(p, &progress);
    EXPECT_TRUE(r.Written);
    // One step per topic: each is made just before it goes into the file.
    EXPECT_EQ(progress.Shown, 3);
    EXPECT_EQ(progress.Steps, 3);
    // Hide is expected exactly once, after the last step.
    EXPECT_EQ(progress.Hidden, 1);
    EXPECT_EQ(ReadOut().size(), r.FileSize);
    EXPECT_FALSE(fs::exists(Out() + ".tmp"));
}

// Topics far larger than one topic block, with long paragraphs and browse
// sequences: the blocks, links and offsets still hold together.
TEST_F(CompileMessages, LargeTopicsSpanManyBlocks) {
    // The text has 1200 words, with every 11th word followed by a tab. Word numbers repeat every
    // 97 words, so the text is long but also compresses.
    test::TBuildTestProject p;
    std::string words;
    for (int i = 0; i < 1200; ++i)
        words += "word" + std::to_string(i % 97) + (i % 11 == 0 ? "\t" : " ");
    // Each of the 24 topics has a browse sequence number 100 - t, which runs in the opposite order
    // to the topics. It also has the shared keyword plus one of its own, and a first paragraph 100
    // * t characters long followed by the full text. Its hotspot jumps to the next topic, and (t +
    // 1) % 24 sends the last topic back to topic 0.
    for (int t = 0; t < 24; ++t) {
        TTopicItem& topic = p.Add("T" + std::to_string(t), t + 1);
        topic.Footnotes = "\"{+}seq:" + std::to_string(100 - t) + "\"";
        topic.Keywords = "shared,k" + std::to_string(t);
        Append(topic, words.substr(0, static_cast<size_t>(100 * t)) + "\r" + words);
        Append(topic, "jump", test::Jump(jkJumpHotspot, (t + 1) % 24));
    }
    TCompileResult r = Compile(p);
    ASSERT_TRUE(r.Written);
    // The only line is the summary, so none of these large topics produces a warning.
    EXPECT_EQ(Lines.size(), 1u);
    // The output must exceed 32768 bytes, so the topic data spreads over many blocks.
    EXPECT_GT(r.FileSize, 8u * 4096);
    EXPECT_EQ(test::CheckHelpFileStructure(ReadOut()), std::vector<std::string>{});
}

// A project large enough for the work to be shared between threads: the
// compile (each topic made while earlier ones are compressed), the document
// made on all cores, and a document made topic by topic all give the same
// bytes, and the warnings come in topic order. Formats first used in later
// topics and pictures used again show that numbering follows topic order.
TEST_F(CompileMessages, EveryWayOfMakingTopicsGivesTheSameFile) {
    test::TBuildTestProject p;
    // pic.bmp exists but does not hold a picture, and other.bmp does not exist, so each name gets
    // a bitmap warning.
    std::ofstream(FDir / "pic.bmp", std::ios::binary) << "not a picture";
    // The colours (t % 37 steps) and sizes (8 to 12) give many combinations, some first seen in
    // late topics. Jumps go to (t * 7) % 310, which is past the last of the 300 topics nine times;
    // t = 43 gives 301, reported as topic 302. Pictures appear at t = 3, 53, 103, 153, 203 and
    // 253, and pic.bmp is used at 3, 103 and 203.
    for (int t = 0; t < 300; ++t) {
        TTopicItem& topic = p.Add("T" + std::to_string(t), t + 1);
        TChar look = Plain();
        look.Color = static_cast<TColor>(t % 37) * 0x010203;
        look.FontSize = static_cast<uint8_t>(8 + t % 5);
        Append(topic, "Topic " + std::to_string(t) + " text\r", look);
        Append(topic, "jump", test::Jump(jkJumpLink, (t * 7) % 310));
        if (t % 50 == 3) {
            TChar picture = Plain(chBitmap);
            picture.Kind = ckBitmap;
            picture.SetBmpName(t % 100 == 3 ? "pic.bmp" : "other.bmp");
            topic.Chars.PushBack(picture);
        }
    }
    TCompileOptions options;
    options.ProjectFolder = FDir.string();
    // A fixed date is passed to the compile and to both WriteHelpFile calls, so the three outputs
    // can be compared byte for byte.
    options.Date = 12345;
    std::vector<std::string> compiled;
    {
        TMessages messages([&](const TMessage& m) { compiled.push_back(m.Text); });
        ASSERT_TRUE(CompileHelpFile(p.Source(), Out(), options, messages).Written);
    }
    std::vector<std::string> built;
    TMessages messages([&](const TMessage& m) { built.push_back(m.Text); });
    THelpDocument allAtOnce = BuildHelpDocument(p.Source(), options, messages);
    EXPECT_EQ(WriteHelpFile(allAtOnce, 12345, nullptr), ReadOut());
    std::vector<std::string> inOrder;
    TMessages inOrderMessages([&](const TMessage& m) { inOrder.push_back(m.Text); });
    // Start returns the document that is filled as MakeTopic is called for each index in turn and
    // is completed by Finish.
    THelpDocumentBuilder oneByOne(p.Source(), options, inOrderMessages);
    THelpDocument& document = oneByOne.Start();
    for (int t = 0; t < p.Topics.Count(); ++t)
        oneByOne.MakeTopic(t);
    oneByOne.Finish();
    EXPECT_EQ(WriteHelpFile(document, 12345, nullptr), ReadOut());
    // The same warnings each way; the compile ends with its summary line.
    EXPECT_EQ(inOrder, built);
    ASSERT_EQ(compiled.size(), built.size() + 1);
    EXPECT_TRUE(std::equal(built.begin(), built.end(), compiled.begin()));
    // Jumps past the last topic, and the two bitmaps once each, in topic order.
    ASSERT_EQ(built.size(), 9u + 2u);
    // T3's text "Topic 3 text\r" is 13 elements and "jump" adds 4 more, so its picture is element
    // 18.
    EXPECT_EQ(built[0].rfind("Warning: #4 T3, element 18: bitmap \"pic.bmp\"", 0), 0u) << built[0];
    // 43 * 7 = 301, a topic index past the end. T43's text is 14 elements, so its jump is element
    // 15.
    EXPECT_EQ(built[1].rfind("Warning: #44 T43, element 15: jump to topic 302", 0), 0u) << built[1];
    EXPECT_EQ(test::CheckHelpFileStructure(ReadOut()), std::vector<std::string>{});
}

} // namespace
} // namespace taldrin::hlp
