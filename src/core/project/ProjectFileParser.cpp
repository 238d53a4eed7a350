/*
 * Parses a whole project file held in memory into the parser's public fields, in the file's fixed
 * order: magic, version and font table, options, the scrolling topic list, the non-scrolling topic
 * list, then the windows. Every field goes through one TFilerReader, so any short or mistagged
 * value ends the parse with EReadError. The font translation built in the header must exist before
 * elements are read. The optional progress object is stepped and given events between the stages.
 */
#include "project/ProjectFileParser.h"

#include <algorithm>
#include <climits>

#include "platform/Progress.h"
#include "project/ProjectFileFormat.h"
#include "util/Errors.h"

namespace taldrin {

// The reader and FBytes both borrow the bytes, which must outlive the parser.
TProjectFileParser::TProjectFileParser(std::string_view bytes, std::string source,
                                       IProgress* progress)
    : FBytes(bytes), FReader(bytes, std::move(source)), FProgress(progress) {}

void TProjectFileParser::LetEventsRun() {
    if (FProgress) FProgress->ProcessEvents();
}

void TProjectFileParser::Parse() {
    LetEventsRun();
    TProgressShown shown(FProgress, 0);

    std::string_view start = FBytes.substr(0, qel::kMagic.size());
    if (start != qel::kMagic) {
        // A cut-off copy of a current file is reported as such, not as an
        // older layout.
        if (start.size() < qel::kMagic.size() && qel::kMagic.starts_with(start))
            FReader.Skip(qel::kMagic.size(), "the file's magic");
        std::string message = Source().empty() ? std::string() : Source() + ": ";
        // This error is built directly, so its message carries the source name but no "at byte"
        // part, and its offset is 0.
        throw EReadError(message + "this project was written in an older file layout that "
                                   "Taldrin cannot read",
                         0);
    }
    FReader.Skip(qel::kMagic.size());

    ReadHeader();
    SkipMarker(qel::kOptionsMarker, "the options marker");
    LetEventsRun();
    ReadOptions();
    LetEventsRun();
    SkipMarker(qel::kTopicsMarker, "the topics marker");
    ReadTopicList(Topics, true);
    ReadTopicList(NonScrollTopics, false);
    ReadWindows();
}

void TProjectFileParser::SkipMarker(std::string_view marker, const char* what) {
    // Markers are not checked: a file is recognised by its magic alone.
    FReader.Skip(marker.size(), what);
}

void TProjectFileParser::ReadHeader() {
    Version = std::string(FReader.ReadBytes(qel::kVersionText.size(), "the version"));
    SkipMarker(qel::kFontsMarker, "the fonts marker");
    TQelStrings table;
    // The font table arrives as a single string whose lines become the file's font names.
    table.SetText(FReader.ReadString());
    FileFonts = std::move(table.Lines);
    DefaultFontName = FReader.ReadString();
    DefaultSizeText = FReader.ReadString();
    // Built here, after the header's font fields, and used by every element read later.
    FFonts = MakeFontTranslation();
}

void TProjectFileParser::ReadOptions() {
    // These reads follow the file's field order; a change here must be matched by the writer.
    Options.Copyright = FReader.ReadString();
    Options.DefaultTopic = FReader.ReadString();
    Options.HelpTitle = FReader.ReadString();
    Options.Language = FReader.ReadInteger();
    Options.LeftIdent = FReader.ReadInteger();
    Options.RightIdent = FReader.ReadInteger();
    Options.TabStops = FReader.ReadInteger();
    Options.Macros = FReader.ReadString();
    Options.Compression = FReader.ReadBoolean();
    Options.MajorVersion = FReader.ReadInteger();
    Options.MinorVersion = FReader.ReadInteger();
    Options.RevisionVersion = FReader.ReadInteger();
}

size_t TProjectFileParser::ReadCount(size_t minBytes, const char* what) {
    // The offset taken before the tag lets errors point at the count itself.
    size_t at = FReader.Position();
    int32_t count = FReader.ReadInteger();
    if (count < 0)
        FReader.FailAt(at, std::string("negative ") + what + " " + std::to_string(count));
    size_t n = static_cast<size_t>(count);
    // Dividing avoids overflow in n * minBytes: with 1000 bytes left and 17 bytes per topic, any
    // count above 58 is refused.
    if (n > FReader.Remaining() / minBytes)
        FReader.FailAt(at, std::string(what) + " " + std::to_string(n) + " is more than the " +
                               std::to_string(FReader.Remaining()) + " bytes left can hold");
    return n;
}

void TProjectFileParser::ReadTopicList(TTopics& list, bool scrollingList) {
    list.Clear();
    LetEventsRun();
    size_t n = ReadCount(qel::kMinTopicBytes, "topic count");
    // The first list sets the range for both.
    if (FProgress && FProgress->Max() == 0)
        FProgress->SetMax(static_cast<int>(std::min<size_t>(2 * n, INT_MAX)));
    FReader.ReadListBegin();
    // The count only sizes the progress range: the list runs to its end mark.
    while (!FReader.EndOfList()) {
        // Each topic is one step, so a range of twice the first count covers both lists when they
        // are equally long.
        if (FProgress) {
            FProgress->StepBy(1);
            FProgress->ProcessEvents();
        }
        ReadTopic(list, scrollingList);
    }
    FReader.ReadListEnd();
}

void TProjectFileParser::ReadTopic(TTopics& list, bool scrollingList) {
    // The topic is built from the project options, which ReadOptions has filled in by now.
    auto topic = std::make_unique<TTopicItem>(Options);
    std::string propsText = FReader.ReadString();
    topic->Title = FReader.ReadString();
    topic->ContextNumber = FReader.ReadInteger();
    topic->WindowType = FReader.ReadString();
    topic->Macros = FReader.ReadString();
    topic->Keywords = FReader.ReadString();
    topic->Footnotes = FReader.ReadString();
    topic->NonScroll = FReader.ReadBoolean();
    // The properties text is handed over, with the topic and the list it belongs to, before any of
    // the topic's elements are read.
    TopicRead(*topic, std::move(propsText), scrollingList);
    ReadElements(*topic);
    list.Insert(list.Count(), std::move(topic));
}

void TProjectFileParser::ReadElements(TTopicItem& topic) {
    size_t m = ReadCount(qel::kMinElementBytes, "element count");
    // m is bounded by ReadCount, so these reservations stay within what the remaining bytes could
    // describe.
    topic.Chars.Reserve(m);
    // Room for typing without an immediate reallocation.
    topic.Text.assign(m + 1000, 0);
    TFontTranslation& fonts = *FFonts;
    for (size_t i = 0; i < m; ++i) {
        // The element's starting offset goes to ElementRead along with the decoded element.
        size_t at = FReader.Position();
        TChar element;
        element.ReadData(FReader, fonts);
        ElementRead(element, at);
        // Text[i] mirrors the element's character, so the first m entries of Text follow Chars in
        // order.
        topic.Text[i] = element.Ch;
        topic.Chars.PushBack(std::move(element));
    }
}

void TProjectFileParser::ReadWindows() {
    size_t k = ReadCount(qel::kMinWindowBytes, "window count");
    Windows.clear();
    Windows.reserve(k);
    for (size_t i = 0; i < k; ++i) {
        TWindows w;
        w.WindowType = FReader.ReadString();
        w.Title = FReader.ReadString();
        w.Comment = FReader.ReadString();
        // The attribute is a bare byte with no tag, unlike the tagged integers that follow it.
        w.WindowAttributes = FReader.ReadByte();
        w.Top = FReader.ReadInteger();
        w.Left = FReader.ReadInteger();
        w.Width = FReader.ReadInteger();
        w.Height = FReader.ReadInteger();
        w.NoScrollColor = static_cast<TColor>(FReader.ReadInteger());
        w.Color = static_cast<TColor>(FReader.ReadInteger());
        Windows.push_back(std::move(w));
    }
}

} // namespace taldrin
