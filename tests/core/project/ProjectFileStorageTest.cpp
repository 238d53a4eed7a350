// Saving over an existing project, the backup copy and the auto-save rule.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "ProjectFileBytes.h"
#include "project/EmptyProject.h"
#include "project/ProjectFile.h"
#include "project/ProjectFileStorage.h"
#include "util/Errors.h"

namespace taldrin {
namespace {

using namespace test;
namespace fs = std::filesystem;

// Reads the whole file as binary. If the file cannot be opened, the stream fails, the iterators
// compare equal, and the result is an empty string.
std::string Contents(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// The temporary stream truncates the file and closes at the end of the statement, so the bytes are
// on disk before the next line runs.
void Put(const std::string& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
}

// Each test gets its own scratch folder, a two-font session and an empty project that SetUp
// resets.
struct ProjectFileStorage : ::testing::Test {
    TScratchFolder Folder{"storage"};
    TSession Session = TwoFontSession();
    TTopics Topics, NonScroll;

    void SetUp() override { ResetToEmptyProject(Topics, NonScroll, Session.Project); }
};

// Saving over an existing file must leave exactly the written bytes and no file under the
// temporary name.
TEST_F(ProjectFileStorage, SaveReplacesTheFileAndLeavesNoTemporary) {
    std::string path = Folder.File("p.qel");
    Put(path, "old bytes");
    WriteProjectFile(path, Session, Topics, NonScroll);
    EXPECT_EQ(Contents(path), WriteProjectBytes(Session, Topics, NonScroll));
    EXPECT_FALSE(fs::exists(TemporaryNameFor(path)));
    TProjectData data = ReadProjectFile(path, Session);
    EXPECT_EQ(data.Topics.Items(0).GetContext(), "Topic1");
}

// A folder taking the temporary file's name makes the write fail. The message must start with the
// path, and the old file must stay as it was.
TEST_F(ProjectFileStorage, FailedSaveKeepsTheOldFile) {
    std::string path = Folder.File("p.qel");
    Put(path, "old bytes");
    // A folder where the temporary file would go.
    fs::create_directory(TemporaryNameFor(path));
    try {
        WriteProjectFile(path, Session, Topics, NonScroll);
        FAIL() << "no error";
    } catch (const EInOutError& e) {
        EXPECT_EQ(std::string(e.what()).rfind(path + ": cannot write the file", 0), 0u) << e.what();
    }
    EXPECT_EQ(Contents(path), "old bytes");
}

TEST_F(ProjectFileStorage, FailedRenameKeepsWhatIsInTheWay) {
    // The target itself is a non-empty folder: nothing is replaced, no temporary stays.
    std::string path = Folder.File("dir.qel");
    fs::create_directories(fs::path(path) / "inside");
    EXPECT_THROW(WriteProjectFile(path, Session, Topics, NonScroll), EInOutError);
    EXPECT_TRUE(fs::is_directory(fs::path(path) / "inside"));
    // The failed attempt must also remove any file it made under the temporary name.
    EXPECT_FALSE(fs::exists(TemporaryNameFor(path)));
}

// Makes the folder read-only and probes it. A user who can still write there (for example an
// administrator) would make the test meaningless, so permissions are restored and the test is
// skipped.
TEST_F(ProjectFileStorage, FolderThatCannotBeWritten) {
    fs::path locked = Folder.Path / "locked";
    fs::create_directory(locked);
    std::string path = (locked / "p.qel").string();
    Put(path, "old bytes");
    fs::permissions(locked, fs::perms::owner_read | fs::perms::owner_exec);
    {
        std::ofstream probe(locked / "probe");
        if (probe) {
            fs::permissions(locked, fs::perms::owner_all);
            GTEST_SKIP() << "this user can write into read-only folders";
        }
    }
    EXPECT_THROW(WriteProjectFile(path, Session, Topics, NonScroll), EInOutError);
    // Restored right after the save attempt so the following check and the cleanup run on a
    // writable folder. TScratchFolder's destructor also adds owner_all.
    fs::permissions(locked, fs::perms::owner_all);
    EXPECT_EQ(Contents(path), "old bytes");
}

// The length of 14 is passed explicitly so the embedded zero byte is kept. MakeBackup must replace
// the older backup, and a later save must not touch the backup.
TEST_F(ProjectFileStorage, BackupHoldsThePreviousBytes) {
    std::string path = Folder.File("Help.qel");
    Put(path, std::string("previous\0bytes", 14));
    Put(Folder.File("Help.~qe"), "an older backup");
    MakeBackup(path);
    EXPECT_EQ(Contents(Folder.File("Help.~qe")), std::string("previous\0bytes", 14));
    WriteProjectFile(path, Session, Topics, NonScroll);
    EXPECT_EQ(Contents(Folder.File("Help.~qe")), std::string("previous\0bytes", 14));
}

// Neither a missing file nor a folder path may leave anything behind in the folder.
TEST_F(ProjectFileStorage, BackupOfAMissingFileDoesNothing) {
    MakeBackup(Folder.File("none.qel"));
    MakeBackup(Folder.Path.string());
    EXPECT_FALSE(fs::exists(Folder.File("none.~qe")));
    EXPECT_TRUE(fs::is_empty(Folder.Path));
}

// The backup name swaps the last extension of the file name for ".~qe", or appends it when there
// is none. A dot in a folder name does not count as an extension.
TEST(ProjectFileNames, BackupName) {
    EXPECT_EQ(BackupNameFor("/a/Help.qel"), "/a/Help.~qe");
    EXPECT_EQ(BackupNameFor("/a.b/Help"), "/a.b/Help.~qe");
    EXPECT_EQ(BackupNameFor("x.y.qel"), "x.y.~qe");
}

// Auto-save happens only for a modified project with a real name; an untitled or empty name never
// saves.
TEST(ProjectFileNames, AutoSave) {
    struct Case {
        bool Modified;
        const char* Name;
        bool Saves;
    } cases[] = {
        {false, "/a/Help.qel", false},  {true, "/a/Help.qel", true}, {true, "Untitled.qel", false},
        {false, "Untitled.qel", false}, {true, "", false},
    };
    for (const auto& k : cases)
        EXPECT_EQ(ShouldAutoSave(k.Modified, k.Name), k.Saves) << k.Name;
}

} // namespace
} // namespace taldrin
