#pragma once
// TLogFollower: a thread that follows a log file while another program
// writes it, handing every byte to a callback in file order. At the end of
// the file it waits a moment and reads again, until it is asked to stop;
// then it reads what is left and ends.
#include <atomic>
#include <cstdint>
#include <functional>
#include <string>
#include <thread>

namespace taldrin {

class TLogFollower {
  public:
    // Starts following `path` at once. The file need not exist yet.
    TLogFollower(std::string path, std::function<void(uint8_t)> onByte);
    ~TLogFollower() { Stop(); }
    TLogFollower(const TLogFollower&) = delete;
    TLogFollower& operator=(const TLogFollower&) = delete;

    // Asks the thread to stop and waits until it has handed over the rest
    // of the file.
    void Stop();

  private:
    void Run();

    std::string FPath;
    std::function<void(uint8_t)> FOnByte;
    std::atomic<bool> FStopRequested{false};
    std::thread FThread;
};

} // namespace taldrin
