#include "output/LogFollower.h"

#include <chrono>
#include <cstdio>

namespace taldrin {

namespace {
// A writer that starts its file afresh leaves our position past the end;
// read again from the start then.
void FollowTruncation(std::FILE* file) {
    long position = std::ftell(file);
    if (position < 0 || std::fseek(file, 0, SEEK_END) != 0) return;
    long end = std::ftell(file);
    std::fseek(file, end >= 0 && end < position ? 0 : position, SEEK_SET);
}
} // namespace

TLogFollower::TLogFollower(std::string path, std::function<void(uint8_t)> onByte)
    : FPath(std::move(path)), FOnByte(std::move(onByte)) {
    FThread = std::thread([this] { Run(); });
}

void TLogFollower::Stop() {
    FStopRequested = true;
    if (FThread.joinable()) FThread.join();
}

void TLogFollower::Run() {
    std::FILE* file = nullptr;
    unsigned char buffer[512];
    // Hands over what can be read now; false at the end of the file.
    auto readSome = [&]() {
        if (!file) file = std::fopen(FPath.c_str(), "rb");
        if (!file) return false;
        size_t n = std::fread(buffer, 1, sizeof buffer, file);
        for (size_t i = 0; i < n; ++i)
            FOnByte(buffer[i]);
        if (n == 0) {
            std::clearerr(file);
            FollowTruncation(file);
        }
        return n > 0;
    };
    while (!FStopRequested) {
        if (!readSome()) std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    while (readSome()) {
    }
    if (file) std::fclose(file);
}

} // namespace taldrin
