// Our reader on damaged help files: every cut and every changed byte of a
// real file either reads or stops with an error naming what is wrong; the
// sanitizers of the test build watch for anything worse.
#include <gtest/gtest.h>

#include "../output/BuildTestProject.h"
#include "helpfile/HelpCompiler.h"
#include "helpfile/HelpFileContents.h"
#include "helpfile/HlpBytes.h"
#include "util/Errors.h"

namespace taldrin::hlp {
namespace {

std::string SmallHelpFile() {
    test::TBuildTestProject p;
    p.Session.Project.HelpTitle = "Small";
    TChar bold = test::Plain();
    bold.FontStyle = fsBold;
    test::Append(p.Add("One", 5), "Hello ", bold);
    test::Append(p.Topics.Items(0), "there\r\tnext", test::Jump(jkJumpHotspot, 1));
    TTopicItem& two = p.Add("Two");
    two.Keywords = "alpha,beta";
    test::Append(two, "Second topic.");
    TCompileOptions options;
    TMessages messages;
    return WriteHelpFile(BuildHelpDocument(p.Source(), options, messages), 1, nullptr);
}

// Reads, and tells the error's message, or "" when the bytes read.
std::string ReadProblem(const std::string& bytes) {
    try {
        ReadHelpFileContents(bytes);
        return "";
    } catch (const EReadError& e) {
        EXPECT_NE(std::string(e.what()), "");
        return e.what();
    }
}

void SetSize(std::string& bytes) {
    TBytesOut size;
    size.U32(static_cast<uint32_t>(bytes.size()));
    bytes.replace(12, 4, size.Data);
}

TEST(ReaderHardening, EveryCutFails) {
    const std::string file = SmallHelpFile();
    ASSERT_EQ(ReadProblem(file), "");
    // Every cut in the header and the first records, then every 13th.
    for (size_t n = 0; n < file.size(); n += n < 600 ? 1 : 13) {
        std::string cut = file.substr(0, n);
        EXPECT_NE(ReadProblem(cut), "") << n;
        if (n >= 16) {
            SetSize(cut); // past the header's size check, into the parts
            EXPECT_NE(ReadProblem(cut), "") << n;
        }
    }
}

TEST(ReaderHardening, ChangedBytesNeverCrash) {
    const std::string file = SmallHelpFile();
    for (size_t at = 0; at < file.size(); at += at < 400 ? 1 : 11)
        for (int value : {0x00, 0xFF}) {
            std::string bad = file;
            bad[at] = static_cast<char>(value);
            ReadProblem(bad);
        }
}

TEST(ReaderHardening, Messages) {
    const std::string file = SmallHelpFile();
    EXPECT_EQ(ReadProblem("?_"), "help file header: truncated (4 bytes needed) at offset 0");
    EXPECT_EQ(ReadProblem(std::string(16, 'x')),
              "help file header: not a Windows help file at offset 4");
    std::string longer = file + "tail";
    EXPECT_EQ(ReadProblem(longer), "help file header: file size " + std::to_string(file.size()) +
                                       " given, " + std::to_string(longer.size()) +
                                       " found at offset 16");
    std::string noDirectory = file;
    noDirectory.replace(4, 4, std::string("\xF0\xFF\xFF\x00", 4));
    EXPECT_EQ(ReadProblem(noDirectory),
              "internal file directory: position 16777200 lies outside at offset 0");
}

} // namespace
} // namespace taldrin::hlp
