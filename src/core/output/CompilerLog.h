#pragma once
// Where the help compiler's messages go, and TCompilerLog, which turns the
// bytes of the compiler's log file into the lines of the output window.
#include <cstdint>
#include <string>
#include <vector>

namespace taldrin {

class ICompilerOutput {
  public:
    virtual ~ICompilerOutput() = default;
    // On the calling thread: a whole line of our own (the "could not find" line).
    virtual void AddLine(const std::string& line) = 0;
    // On the log reader's thread: the next byte of the log file, in file
    // order. The calling thread is blocked in the compiler run meanwhile; an
    // application that hands the byte on to its user-interface thread must
    // queue it, not wait for it.
    virtual void LogByte(uint8_t byte) = 0;
    // On the calling thread, after the last byte: the line being assembled
    // is added as one more line.
    virtual void Finish() = 0;
};

class TCompilerLog : public ICompilerOutput {
  public:
    std::string PendingLine;        // the line being assembled
    std::vector<std::string> Lines; // the lines of the output window

    void Clear() {
        PendingLine.clear();
        Lines.clear();
    }
    // A tab becomes seven blanks, a line feed ends the line, a carriage
    // return is dropped, any other byte is added to the line.
    void AppendLogChar(uint8_t byte);

    void AddLine(const std::string& line) override { Lines.push_back(line); }
    void LogByte(uint8_t byte) override { AppendLogChar(byte); }
    void Finish() override {
        Lines.push_back(PendingLine);
        PendingLine.clear();
    }
};

} // namespace taldrin
