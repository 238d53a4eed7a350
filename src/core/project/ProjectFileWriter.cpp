// The writer of the current project file layout:
//   magic, version, fonts marker, font table, default font, default size,
//   options marker, options record, topics marker, both topic lists, windows.
#include "platform/Progress.h"
#include "project/Filer.h"
#include "project/FontList.h"
#include "project/ProjectFile.h"
#include "project/ProjectFileFormat.h"
#include "project/ProjectFileStorage.h"
#include "project/Session.h"

namespace taldrin {

namespace {

// A generous guess of the file size, so the buffer grows once or not at all.
size_t EstimatedBytes(const TTopics& topics) {
    // Four bytes per element plus 256 per topic: 10 topics of 100 elements each give 10 * (400 +
    // 256) = 6560.
    size_t n = 0;
    for (int i = 0; i < topics.Count(); ++i)
        n += 4 * topics.Items(i).Chars.size() + 256;
    return n;
}

// Each name is followed by CR LF and the table is stored as one string; an empty list gives an
// empty string.
std::string FontTableText(const std::vector<std::string>& fonts) {
    std::string text;
    for (const std::string& name : fonts) {
        text += name;
        text += "\r\n";
    }
    return text;
}

void WriteOptions(TFilerWriter& w, const THelpProject& p) {
    // The order of these writes is the layout of the options record; moving one shifts every later
    // field.
    w.WriteString(p.Copyright);
    w.WriteString(p.DefaultTopic);
    w.WriteString(p.HelpTitle);
    w.WriteInteger(p.Language);
    w.WriteInteger(p.LeftIdent);
    w.WriteInteger(p.RightIdent);
    w.WriteInteger(p.TabStops);
    w.WriteString(p.Macros);
    w.WriteBoolean(p.Compression);
    // The version of this program, not the one the file was read with.
    w.WriteInteger(qel::kMajorVersion);
    w.WriteInteger(qel::kMinorVersion);
    w.WriteInteger(qel::kRevisionVersion);
}

void WriteTopic(TFilerWriter& w, const TTopicItem& topic, int32_t defaultFontIndex) {
    // The props text goes first, as the topic's first string, ahead of the title and numbers.
    w.WriteString(topic.Props.Text());
    w.WriteString(topic.Title);
    w.WriteInteger(topic.ContextNumber);
    w.WriteString(topic.WindowType);
    w.WriteString(topic.Macros);
    w.WriteString(topic.Keywords);
    w.WriteString(topic.Footnotes);
    w.WriteBoolean(topic.NonScroll);
    // The element count precedes the elements, narrowed to int32.
    w.WriteInteger(static_cast<int32_t>(topic.Chars.size()));
    for (const TChar& element : topic.Chars)
        element.WriteData(w, defaultFontIndex);
}

void WriteTopicList(TFilerWriter& w, const TTopics& topics, int32_t defaultFontIndex,
                    IProgress* progress) {
    // The topic count is written before the list-begin marker.
    w.WriteInteger(topics.Count());
    w.WriteListBegin();
    for (int i = 0; i < topics.Count(); ++i) {
        WriteTopic(w, topics.Items(i), defaultFontIndex);
        // One step per topic. The total shown is twice the scrolling list's count, which matches
        // the steps taken when both lists have the same length.
        if (progress) progress->StepBy(1);
    }
    w.WriteListEnd();
}

void WriteWindows(TFilerWriter& w, const TWindowList& windows) {
    // A window count, then each window's fields; the attributes take one byte and both colours are
    // narrowed to int32.
    w.WriteInteger(static_cast<int32_t>(windows.size()));
    for (const TWindows& win : windows) {
        w.WriteString(win.WindowType);
        w.WriteString(win.Title);
        w.WriteString(win.Comment);
        w.WriteByte(win.WindowAttributes);
        w.WriteInteger(win.Top);
        w.WriteInteger(win.Left);
        w.WriteInteger(win.Width);
        w.WriteInteger(win.Height);
        w.WriteInteger(static_cast<int32_t>(win.NoScrollColor));
        w.WriteInteger(static_cast<int32_t>(win.Color));
    }
}

} // namespace

std::string WriteProjectBytes(const TSession& session, const TTopics& topics,
                              const TTopics& nonScroll) {
    TProgressShown shown(session.Progress, 2 * topics.Count());
    TFilerWriter w;
    // The extra 4096 covers the header, font table, options and windows on top of the two topic
    // estimates.
    w.Reserve(EstimatedBytes(topics) + EstimatedBytes(nonScroll) + 4096);

    w.WriteBytes(qel::kMagic);
    w.WriteBytes(qel::kVersionText);
    w.WriteBytes(qel::kFontsMarker);
    w.WriteString(FontTableText(session.FontList));
    w.WriteString(session.DefaultFontName());
    // An index outside FontSizeList writes "10" instead, so a bad index never indexes past the
    // list.
    int32_t size = session.DefaultFontSizeIndex;
    w.WriteString(size >= 0 && static_cast<size_t>(size) < FontSizeList.size()
                      ? FontSizeList[static_cast<size_t>(size)]
                      : std::string_view("10"));
    w.WriteBytes(qel::kOptionsMarker);
    WriteOptions(w, session.Project);
    w.WriteBytes(qel::kTopicsMarker);
    WriteTopicList(w, topics, session.DefaultFontIndex, session.Progress);
    WriteTopicList(w, nonScroll, session.DefaultFontIndex, session.Progress);
    WriteWindows(w, session.Windows);
    return std::move(w.Data());
}

void WriteProjectFile(const std::string& path, const TSession& session, const TTopics& topics,
                      const TTopics& nonScroll) {
    std::string bytes = WriteProjectBytes(session, topics, nonScroll);
    // All bytes are built in memory first, so a failure while building throws before the file is
    // touched.
    WriteFileReplacing(path, bytes);
}

} // namespace taldrin
