// taldrin-build import-header, run as a program.
#include "import_cli_test.h"

#include "project/EmptyProject.h"

namespace taldrin::test {
namespace {

// ids.h has CRLF line ends, a trailing comment, a hex value and a define named Topic1, which is
// the context of the empty project's own topic. p.qel is written straight from the empty project.
class ImportHeaderVerb : public ImportCliTest {
  protected:
    void SetUp() override {
        ImportCliTest::SetUp();
        Put("ids.h", "#define IDH_A 10 // first\r\n#define IDH_B 0x1F\r\n#define Topic1 3\r\n");
        TTopics topics, regions;
        ResetToEmptyProject(topics, regions, Session.Project);
        WriteProjectFile(File("p.qel"), Session, topics, regions);
    }

    // Every import reads the same p.qel and overwrites out.qel, so the cases in a loop do not add
    // up.
    TRun Import(const std::string& header, const std::string& options) {
        return Run("import-header '" + File("p.qel") + "' '" + header + "' " + options + " -o '" +
                   File("out.qel") + "'");
    }

    // "Context=number(title)" of every topic.
    std::string Topics() {
        // Each call reads out.qel again, so it shows only the most recent import.
        TProjectData data = Read("out.qel");
        std::string out;
        for (int i = 0; i < data.Topics.Count(); ++i) {
            const TTopicItem& t = data.Topics.Items(i);
            out += t.GetContext() + "=" + std::to_string(t.ContextNumber);
            // A topic gets a title only with --titles, so the brackets appear only then.
            if (!t.Title.empty()) out += "(" + t.Title + ")";
            out += " ";
        }
        // Each imported topic also gets its non-scrolling region entry.
        EXPECT_EQ(data.NonScrollTopics.Count(), data.Topics.Count());
        return out;
    }
};

// By default the define Topic1 becomes a second Topic1 next to the existing one. --skip-existing
// leaves it out. With --names, the topics follow the header's order, not the option's. 0x1F gives
// 31.
TEST_F(ImportHeaderVerb, Options) {
    const std::pair<std::string, std::string> cases[] = {
        {"", "Topic1=1 IDH_A=10 IDH_B=31 Topic1=3 "},
        {"--skip-existing", "Topic1=1 IDH_A=10 IDH_B=31 "},
        {"--titles", "Topic1=1 IDH_A=10(IDH_A) IDH_B=31(IDH_B) Topic1=3(Topic1) "},
        {"--names IDH_B,IDH_A", "Topic1=1 IDH_A=10 IDH_B=31 "}, // in the order of the header
        {"--names Topic1 --skip-existing", "Topic1=1 "},
    };
    for (const auto& [options, expected] : cases) {
        TRun run = Import(File("ids.h"), options);
        ASSERT_EQ(run.Exit, 0) << options << ": " << run.Err;
        EXPECT_EQ(Topics(), expected) << options;
    }
}

TEST_F(ImportHeaderVerb, WithoutNamesDefinesThatAreNoNumberAreSkippedWithAWarning) {
    const std::string header = Fixture("headers/helpids.h");
    TRun run = Import(header, "");
    ASSERT_EQ(run.Exit, 0) << run.Err;
    // The warning goes to the error stream while the run still succeeds with exit 0.
    EXPECT_EQ(run.Err, header + ": skipped IDH_BAD: '(IDH_OPEN' is not a valid integer value\n");
    EXPECT_EQ(Topics(), "Topic1=1 IDH_CONTENTS=1 IDH_OPEN=16 IDH_SAVE=17 IDH_INDENTED=5 "
                        "IDH_NEG=-3 IDH_TAB=7 IDH_PAREN=20 IDH_SUFFIX=31 ");

    // One warning line for each row left out.
    Put("input.h", "#define\tEV_KEY\t0x01\n#define INPUT_PROP_CNT\t(INPUT_PROP_MAX + 1)\n"
                   "#define A_STR \"x\"\n#define EPERM 1U\n");
    run = Import(File("input.h"), "");
    ASSERT_EQ(run.Exit, 0) << run.Err;
    EXPECT_EQ(run.Err, File("input.h") +
                           ": skipped INPUT_PROP_CNT: '(INPUT_PROP_MAX' is not a valid integer "
                           "value\n" +
                           File("input.h") +
                           ": skipped A_STR: '\"x\"' is not a valid integer value\n");
    // EV_KEY, separated by tabs, gives 0x01 = 1, and EPERM's "1U" is read as 1.
    EXPECT_EQ(Topics(), "Topic1=1 EV_KEY=1 EPERM=1 ");
}

// A define named in --names that is not a number fails the whole run instead of being skipped.
TEST_F(ImportHeaderVerb, ANamedDefineThatIsNoNumberWritesNothing) {
    const std::string header = Fixture("headers/helpids.h");
    TRun run = Import(header, "--names IDH_OPEN,IDH_BAD");
    EXPECT_EQ(run.Exit, 1);
    EXPECT_EQ(run.Err, header + ": '(IDH_OPEN' is not a valid integer value\n");
    EXPECT_FALSE(Exists("out.qel"));

    // Without that row the same header imports.
    run = Import(header, "--names IDH_OPEN,IDH_SAVE,IDH_NEG,IDH_PAREN");
    ASSERT_EQ(run.Exit, 0) << run.Err;
    EXPECT_EQ(Topics(), "Topic1=1 IDH_OPEN=16 IDH_SAVE=17 IDH_NEG=-3 IDH_PAREN=20 ");
}

// A name with no #define exits with 1. An empty --names list or a missing header or -o is a usage
// error, exit 2.
TEST_F(ImportHeaderVerb, BadInputAndUsage) {
    TRun run = Import(File("ids.h"), "--names IDH_A,IDH_X");
    EXPECT_EQ(run.Exit, 1);
    EXPECT_EQ(run.Err, File("ids.h") + ": no #define named IDH_X\n");

    run = Import(File("missing.h"), "");
    EXPECT_EQ(run.Exit, 1);
    EXPECT_NE(run.Err.find(File("missing.h")), std::string::npos) << run.Err;
    EXPECT_FALSE(Exists("out.qel"));

    EXPECT_EQ(Import(File("ids.h"), "--names ,").Exit, 2);
    EXPECT_EQ(Run("import-header '" + File("p.qel") + "' -o '" + File("out.qel") + "'").Exit, 2);
    EXPECT_EQ(Run("import-header '" + File("p.qel") + "' '" + File("ids.h") + "'").Exit, 2);
}

} // namespace
} // namespace taldrin::test
