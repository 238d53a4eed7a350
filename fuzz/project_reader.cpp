// Fuzzes the project file reader: any input either reads or raises
// EReadError. A project that was read must write, and its written bytes
// must read again into as many topics and elements.
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "project/ProjectFile.h"
#include "project/ProjectFileView.h"
#include "project/Session.h"
#include "util/Errors.h"

namespace {

const taldrin::TSession& FuzzSession() {
    static const taldrin::TSession session = [] {
        taldrin::TSession s;
        s.FontList = {"Arial", "Courier", "Times New Roman", "MS Sans Serif"};
        s.DefaultFontIndex = 3;
        s.MissingBitmap = taldrin::TBitmap{2, 2, {1, 2, 3, 4}};
        return s;
    }();
    return session;
}

size_t ElementCount(const taldrin::TTopics& topics) {
    size_t n = 0;
    for (int i = 0; i < topics.Count(); ++i)
        n += topics.Items(i).Chars.size();
    return n;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace taldrin;
    std::string_view bytes(reinterpret_cast<const char*>(data), size);
    try {
        ReadProjectFileView(bytes, "fuzz.qel");
    } catch (const EReadError&) {
    }

    const TSession& session = FuzzSession();
    TProjectData first;
    try {
        first = ReadProjectBytes(bytes, "fuzz.qel", session);
    } catch (const EReadError&) {
        return 0;
    }
    // What was read is a sound project: two parallel lists of at least one topic.
    if (first.Topics.Count() < 1 || first.Topics.Count() != first.NonScrollTopics.Count())
        std::abort();

    TSession again = session;
    again.Project = first.Project;
    again.Windows = first.Windows;
    again.DefaultFontIndex = first.DefaultFontIndex;
    std::string written = WriteProjectBytes(again, first.Topics, first.NonScrollTopics);
    TProjectData second = ReadProjectBytes(written, "written.qel", session); // must not throw
    if (second.Topics.Count() != first.Topics.Count() ||
        ElementCount(second.Topics) != ElementCount(first.Topics) ||
        ElementCount(second.NonScrollTopics) != ElementCount(first.NonScrollTopics) ||
        second.Windows != first.Windows)
        std::abort();
    return 0;
}
