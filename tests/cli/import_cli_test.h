#pragma once
// Runs taldrin-build for the import verb tests, in a folder of its own with a
// fixed font list, and reads the projects it writes.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>

#include "project/ProjectFile.h"
#include "project/Session.h"

namespace taldrin::test {

class ImportCliTest : public ::testing::Test {
  protected:
    struct TRun {
        int Exit = -1;
        std::string Err;
    };

    std::filesystem::path Dir = std::filesystem::temp_directory_path() /
                                ("taldrin-import-" + std::to_string(std::random_device{}()));

    void SetUp() override {
        std::filesystem::create_directories(Dir);
        Put("fonts.txt", "Arial\nCourier\nTimes New Roman\n");
    }
    void TearDown() override { std::filesystem::remove_all(Dir); }

    std::string File(const std::string& name) const { return (Dir / name).string(); }
    std::string Fixture(const std::string& name) const {
        return std::string(TALDRIN_FIXTURES) + "/" + name;
    }
    void Put(const std::string& name, const std::string& bytes) const {
        std::ofstream(Dir / name, std::ios::binary) << bytes;
    }
    bool Exists(const std::string& name) const { return std::filesystem::exists(Dir / name); }

    TRun Run(const std::string& arguments) const {
        std::string command = std::string("'") + TALDRIN_BIN_DIR + "/taldrin-build' --fonts '" +
                              File("fonts.txt") + "' " + arguments + " >/dev/null 2>'" +
                              File("err") + "'";
        int status = std::system(command.c_str());
        TRun run;
        run.Exit = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        std::ifstream in(Dir / "err", std::ios::binary);
        run.Err.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
        return run;
    }

    // The session taldrin-build makes from fonts.txt (Courier is the default font).
    TSession Session{{"Arial", "Courier", "Times New Roman"}, ""};

    TProjectData Read(const std::string& name) { return ReadProjectFile(File(name), Session); }
};

// The codes of a topic's elements, CR shown as '|'.
inline std::string Codes(const TTopicItem& topic) {
    std::string out;
    for (const TChar& e : topic.Chars)
        out += e.Ch == '\r' ? '|' : static_cast<char>(e.Ch);
    return out;
}

} // namespace taldrin::test
