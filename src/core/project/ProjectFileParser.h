#pragma once
// TProjectFileParser: walks the current project file layout in memory.
//
// The parsing is shared by the program's reader (which translates fonts,
// loads pictures and tidies what the editor relies on) and by the stored view
// used for dumping (which keeps everything as it stands in the file). The two
// differ only in the hooks below.
//
// Nothing is allocated from an unchecked number: every count is compared
// with what the remaining bytes could hold first. Every fault raises
// EReadError naming the source, the byte offset and what was wrong.
#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "project/Filer.h"
#include "project/FontTranslation.h"
#include "project/HelpProject.h"
#include "project/Topics.h"
#include "project/Windows.h"

namespace taldrin {

class IProgress;

class TProjectFileParser {
  public:
    TProjectFileParser(std::string_view bytes, std::string source, IProgress* progress);
    virtual ~TProjectFileParser() = default;

    // Reads the whole file into the fields below.
    void Parse();

    std::string Version;                // the six version characters as stored
    std::vector<std::string> FileFonts; // the file's font table
    std::string DefaultFontName;
    std::string DefaultSizeText;
    THelpProject Options;
    TTopics Topics;
    TTopics NonScrollTopics;
    TWindowList Windows;

  protected:
    // The translation element font references go through; called once the
    // font table and the default font name are known.
    virtual std::unique_ptr<TFontTranslation> MakeFontTranslation() = 0;
    // A topic record's fields were read (all but its elements); `propsText`
    // is its first string as stored. Title, numbers and the comma texts are
    // already set.
    virtual void TopicRead(TTopicItem& topic, std::string propsText, bool scrollingList) = 0;
    // An element was read from the record starting at byte `recordStart`;
    // the hook may adjust it before its code goes into the topic's Text.
    virtual void ElementRead(TChar& element, size_t recordStart) = 0;

    TFontTranslation& Fonts() { return *FFonts; }
    std::string_view Bytes() const { return FBytes; }
    const std::string& Source() const { return FReader.Source(); }
    // Raises EReadError at the current position.
    [[noreturn]] void Fail(const std::string& what) const { FReader.Fail(what); }

  private:
    void ReadHeader();
    void ReadOptions();
    void ReadTopicList(TTopics& list, bool scrollingList);
    void ReadTopic(TTopics& list, bool scrollingList);
    void ReadElements(TTopicItem& topic);
    void ReadWindows();
    // An integer count that must be at least 0 and fit `minBytes` each into
    // what is left of the file.
    size_t ReadCount(size_t minBytes, const char* what);
    void SkipMarker(std::string_view marker, const char* what);
    void LetEventsRun();

    std::string_view FBytes;
    TFilerReader FReader;
    IProgress* FProgress;
    std::unique_ptr<TFontTranslation> FFonts;
};

} // namespace taldrin
