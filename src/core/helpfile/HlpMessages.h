#pragma once
// The messages of a help file build: one line each, given to the caller as
// they come so that a window can show them while the build goes on.
#include <functional>
#include <string>

namespace taldrin::hlp {

enum class TMessageKind { Warning, Error, Summary };

struct TMessage {
    TMessageKind Kind;
    std::string Text; // "Warning: #3 Pictures, element 12: ..." without a line end
};

using TMessageSink = std::function<void(const TMessage&)>;

// Counts what it passes on; a null sink only counts.
class TMessages {
  public:
    explicit TMessages(TMessageSink sink = {}) : FSink(std::move(sink)) {}
    void Warning(const std::string& text) { Put(TMessageKind::Warning, "Warning: " + text); }
    void Error(const std::string& text) { Put(TMessageKind::Error, "Error: " + text); }
    void Summary(const std::string& text) { Put(TMessageKind::Summary, text); }
    int Warnings() const { return FWarnings; }
    int Errors() const { return FErrors; }

  private:
    void Put(TMessageKind kind, std::string text) {
        if (kind == TMessageKind::Warning) ++FWarnings;
        if (kind == TMessageKind::Error) ++FErrors;
        if (FSink) FSink(TMessage{kind, std::move(text)});
    }
    TMessageSink FSink;
    int FWarnings = 0;
    int FErrors = 0;
};

} // namespace taldrin::hlp
