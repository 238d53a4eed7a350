#pragma once
// Small fakes and helpers shared by the project tests.
#include <cstdint>
#include <filesystem>
#include <initializer_list>
#include <map>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "platform/FontSubstitution.h"
#include "platform/PictureLoader.h"
#include "platform/Progress.h"

namespace taldrin::test {

// Bytes from pieces: strings as they are, numbers as single bytes.
struct TPiece {
    std::string Text;
    TPiece(const char* s) : Text(s) {}
    TPiece(std::string s) : Text(std::move(s)) {}
    TPiece(int byte) : Text(1, static_cast<char>(byte)) {}
};
inline std::string Bytes(std::initializer_list<TPiece> pieces) {
    std::string r;
    for (const TPiece& p : pieces)
        r += p.Text;
    return r;
}

// Hex dump for readable failure messages.
inline std::string Hex(const std::string& bytes) {
    static const char* digits = "0123456789ABCDEF";
    std::string r;
    for (unsigned char c : bytes) {
        if (!r.empty()) r += ' ';
        r += digits[c >> 4];
        r += digits[c & 15];
    }
    return r;
}

// Answers every question with a fixed position and counts the questions.
class TCountingSubstitution : public IFontSubstitution {
  public:
    explicit TCountingSubstitution(std::optional<int32_t> answer) : FAnswer(answer) {}
    std::optional<int32_t> ChooseSubstitute(const std::string& missingFont,
                                            const std::vector<std::string>&) override {
        Asked.push_back(missingFont);
        return FAnswer;
    }
    std::vector<std::string> Asked;

  private:
    std::optional<int32_t> FAnswer;
};

// Knows a few named pictures; everything else fails to load.
class TMapPictureLoader : public IPictureLoader {
  public:
    std::map<std::string, TBitmap> Pictures;
    std::optional<TBitmap> LoadPicture(const std::string& path) override {
        auto it = Pictures.find(path);
        if (it == Pictures.end()) return std::nullopt;
        return it->second;
    }
};

// Records every call as one word, e.g. "Show0 Events Max4 Step Hide".
class TRecordingProgress : public IProgress {
  public:
    void Show(int max) override {
        FMax = max;
        Log += "Show" + std::to_string(max) + " ";
    }
    void SetMax(int max) override {
        FMax = max;
        Log += "Max" + std::to_string(max) + " ";
    }
    int Max() const override { return FMax; }
    void StepBy(int delta) override {
        Steps += delta;
        Log += "Step ";
    }
    void Hide() override { Log += "Hide "; }
    void ProcessEvents() override { Log += "Events "; }

    std::string Log;
    int Steps = 0;

  private:
    int FMax = 0;
};

// A fresh folder under the system's temporary folder, removed afterwards.
class TScratchFolder {
  public:
    explicit TScratchFolder(const std::string& name) {
        Path = std::filesystem::temp_directory_path() /
               ("taldrin-test-" + name + "-" + std::to_string(std::random_device{}()));
        std::filesystem::remove_all(Path);
        std::filesystem::create_directories(Path);
    }
    ~TScratchFolder() {
        std::error_code ec;
        std::filesystem::permissions(Path, std::filesystem::perms::owner_all,
                                     std::filesystem::perm_options::add, ec);
        std::filesystem::remove_all(Path, ec);
    }
    std::string File(const std::string& name) const { return (Path / name).string(); }

    std::filesystem::path Path;
};

} // namespace taldrin::test
