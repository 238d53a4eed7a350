// Entry points of the parser library: reads the unit, parses it and writes
// the tree file. The file is written under a temporary name and renamed over
// the old one, so a failure never leaves a half-written tree behind.
#include "DelphiParse.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <string>

#include "PascalIncludeFiles.h"
#include "PascalUnit.h"

namespace {

// No real unit comes near this; a larger file is refused rather than read.
constexpr size_t kMaxUnitBytes = 64u << 20;

// The message of the last call. Not thread_local: thread-local storage of a
// library that is unloaded again trips up leak checkers and some C
// libraries; calls are serialised instead, so the message always belongs to
// the last call.
std::mutex& CallLock() {
    static std::mutex lock;
    return lock;
}

std::string& LastError() {
    static std::string message;
    return message;
}

void WriteTreeFile(const std::string& treePath, const std::string& tree) {
    std::string temporary = treePath + ".tmp";
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        if (!out) throw std::runtime_error(treePath + ": cannot create the tree file");
        out.write(tree.data(), static_cast<std::streamsize>(tree.size()));
        out.close();
        if (!out) {
            std::remove(temporary.c_str());
            throw std::runtime_error(treePath + ": cannot write the tree file");
        }
    }
    std::error_code ec;
    std::filesystem::rename(temporary, treePath, ec);
    if (ec) {
        std::remove(temporary.c_str());
        throw std::runtime_error(treePath + ": cannot write the tree file (" + ec.message() + ")");
    }
}

} // namespace

extern "C" DELPHI_LEX_EXPORT int DELPHI_LEX_CALL DelphiParse(const char* unitPath,
                                                             const char* treePath) {
    using namespace taldrin::delphi;
    std::lock_guard<std::mutex> guard(CallLock());
    LastError().clear();
    try {
        if (!unitPath || !*unitPath) throw std::runtime_error("no unit to parse was named");
        if (!treePath || !*treePath) throw std::runtime_error("no tree file to write was named");
        std::string text;
        if (!ReadWholeFile(unitPath, kMaxUnitBytes, text))
            throw std::runtime_error(std::string(unitPath) + ": cannot read the unit");
        std::string tree = ParsePascalUnitToTree(unitPath, text, MakeFileIncludeReader(unitPath));
        WriteTreeFile(treePath, tree);
        return 0;
    } catch (const std::exception& e) {
        LastError() = e.what();
    } catch (...) {
        LastError() = "the unit could not be parsed";
    }
    return 1;
}

extern "C" DELPHI_LEX_EXPORT const char* DELPHI_LEX_CALL DelphiParseError(void) {
    std::lock_guard<std::mutex> guard(CallLock());
    return LastError().c_str();
}
