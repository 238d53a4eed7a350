/*
 * Writes the layout of the help or manual RTF around each topic's content: the font and colour
 * tables, then the topics, then the closing brace. ResetState runs before each topic and before
 * each non-scrolling region, so the first element after it always writes its font codes. Help
 * topics also get footnotes and paragraph settings. Manual topics are looked up by context and get
 * neither. Help topics may be written by several threads, each with its own TRtfDocument and
 * buffer, appended in topic order.
 */
#include "output/RtfDocument.h"

#include "output/RtfColors.h"
#include "output/RtfEscape.h"
#include "project/CommaText.h"

#include <algorithm>
#include <exception>
#include <thread>
#include <vector>

namespace taldrin {

void TRtfDocument::Write() {
    ResetState();
    WriteHeader();
    if (FManual)
        WriteManualTopics();
    else
        WriteHelpTopics();
    FOut.Line("}");
}

// FFont -1 and this colour match no element, so the next element always goes through FontChange.
// FStyle 0 means an element with no bold, underline or italic writes no style codes.
void TRtfDocument::ResetState() {
    FFont = -1;
    FSize = 0;
    FColor = 0x20000000;
    FStyle = 0;
}

// The \f numbers are positions in the session's font list, and FontChange writes an element's font
// into \f, so the two must agree.
void TRtfDocument::WriteHeader() {
    const TSession& session = FSource.Session;
    FOut.Write("{\\rtf1\\ansi\\deff");
    FOut.WriteInt(session.DefaultFontIndex);
    FOut.Write("\\deftab720{\\fonttbl");
    for (size_t i = 0; i < session.FontList.size(); ++i) {
        FOut.Write("{\\f");
        FOut.WriteInt(static_cast<int64_t>(i));
        FOut.Write("\\fnil ");
        FOut.Write(session.FontList[i]);
        FOut.Write(";}");
    }
    FOut.Line("}");
    FOut.Write("{\\colortbl");
    // Red is in the low byte, then green, then blue: 0x00FF8000 gives \red0\green128\blue255.
    for (TColor c : RtfColorTable) {
        FOut.Write("\\red");
        FOut.WriteInt(c & 0xFF);
        FOut.Write("\\green");
        FOut.WriteInt((c >> 8) & 0xFF);
        FOut.Write("\\blue");
        FOut.WriteInt((c >> 16) & 0xFF);
        FOut.Write(';');
    }
    FOut.Line("}");
}

const TTopicItem* TRtfDocument::NonScrollTopic(int index) const {
    // The region list runs parallel to the topic list. An index past its end gives null, and the
    // caller then skips the region.
    return index < FSource.NonScroll.Count() ? &FSource.NonScroll.Items(index) : nullptr;
}

void TRtfDocument::WriteParagraphSettings(const TTopicItem& topic) {
    FOut.Write("\\plain\\tx");
    WriteRtfEscaped(FOut, topic.Props.ValueView("TabStops"));
    FOut.Write("\\li");
    WriteRtfEscaped(FOut, topic.Props.ValueView("LeftIdent"));
    FOut.Write("\\ri");
    WriteRtfEscaped(FOut, topic.Props.ValueView("RightIdent"));
    FOut.Write(' ');
}

void TRtfDocument::WriteHelpTopics() {
    const int count = FSource.Topics.Count();
    // Every topic starts from a reset writer state, so the topics' texts do
    // not depend on each other and chunks of them can be made side by side.
    // Small projects are not worth the threads.
    constexpr int kMinTopicsForThreads = 64;
    const unsigned cores = std::thread::hardware_concurrency();
    // For example, 1000 topics on 8 cores give min(8, 1000 / 32) = 8 chunks, and 100 topics on 16
    // cores give min(16, 3) = 3.
    const int chunks = count < kMinTopicsForThreads || cores < 2
                           ? 1
                           : std::min(static_cast<int>(cores), count / (kMinTopicsForThreads / 2));
    if (chunks <= 1) {
        WriteHelpTopicRange(0, count);
        return;
    }
    auto chunkStart = [count, chunks](int k) {
        // Computed in 64 bits so count * k cannot overflow. 100 topics in 3 chunks start at 0, 33
        // and 66, and chunkStart(3) is 100.
        return static_cast<int>(int64_t{count} * k / chunks);
    };
    // The calling thread makes the first chunk straight into the output;
    // the others go to buffers of their own, appended in order afterwards.
    std::vector<TTextOutput> outputs(static_cast<size_t>(chunks - 1));
    std::vector<std::exception_ptr> errors(static_cast<size_t>(chunks));
    const size_t chunkBytes = FOut.Capacity() / static_cast<size_t>(chunks);
    std::vector<std::thread> threads;
    threads.reserve(static_cast<size_t>(chunks - 1));
    for (int k = 1; k < chunks; ++k) {
        threads.emplace_back([this, k, chunkBytes, &outputs, &errors, &chunkStart] {
            TTextOutput& out = outputs[static_cast<size_t>(k - 1)];
            try {
                out.Reserve(chunkBytes);
                // Each worker has its own writer state and output in help mode, so it shares only
                // the source with the other threads.
                TRtfDocument(FSource, out, nullptr)
                    .WriteHelpTopicRange(chunkStart(k), chunkStart(k + 1));
            } catch (...) {
                errors[static_cast<size_t>(k)] = std::current_exception();
            }
        });
    }
    try {
        WriteHelpTopicRange(0, chunkStart(1));
    } catch (...) {
        errors[0] = std::current_exception();
    }
    // The workers hold references to outputs, errors and chunkStart, so every thread must finish
    // before an exception leaves here.
    for (std::thread& t : threads)
        t.join();
    // The first error in topic order is the one reported.
    for (const std::exception_ptr& error : errors)
        if (error) std::rethrow_exception(error);
    // These are appended only when no chunk failed, and in chunk order, which is topic order.
    for (const TTextOutput& out : outputs)
        FOut.Write(out.Data());
}

void TRtfDocument::WriteHelpTopicRange(int first, int last) {
    const TTopics& topics = FSource.Topics;
    for (int i = first; i < last; ++i) {
        const TTopicItem& topic = topics.Items(i);
        ResetState();
        WriteFootnotes(topic);
        if (topic.NonScroll) {
            WriteParagraphSettings(topic);
            // The region's content changes the writer state, which is why ResetState runs again
            // before the body.
            if (const TTopicItem* region = NonScrollTopic(i)) WriteContent(*region, i);
            FOut.Line("\\par\\pard ");
        }
        WriteParagraphSettings(topic);
        ResetState();
        WriteContent(topic, i);
        // Page breaks are placed by position in the whole list, so a chunk's last topic still gets
        // one unless it is the final topic.
        if (i != topics.Count() - 1) FOut.Line("\\page ");
    }
}

void TRtfDocument::WriteManualTopics() {
    const std::vector<std::string>& chosen = FManual->Topics;
    for (size_t k = 0; k < chosen.size(); ++k) {
        int i = FindTopic(FSource.Topics, chosen[k]);
        // Region content here ends with \pard alone, since manual topics have no footnote
        // paragraph before it.
        if (i < 0) continue; // renamed or deleted since it was chosen
        const TTopicItem& topic = FSource.Topics.Items(i);
        ResetState();
        if (topic.NonScroll) {
            if (const TTopicItem* region = NonScrollTopic(i)) WriteContent(*region, i);
            FOut.Line("\\pard ");
        }
        ResetState();
        WriteContent(topic, i);
        if (k != chosen.size() - 1) FOut.Line("\\page ");
    }
}

void TRtfDocument::WriteFootnotes(const TTopicItem& topic) {
    // \keepn marks the paragraph that follows as the non-scrolling region. The # footnote is
    // always written; $, K and ! are written only when their text is present.
    if (topic.NonScroll) FOut.Write("\\pard\\keepn ");
    FOut.Write("#{\\footnote \\pard\\plain {\\cs16\\super #} ");
    WriteRtfEscaped(FOut, topic.ContextView());
    FOut.Line("}");
    if (!topic.Title.empty()) {
        FOut.Write("${\\footnote \\pard\\plain {\\cs16\\super $} ");
        WriteRtfEscaped(FOut, topic.Title);
        FOut.Line("}");
    }
    if (!topic.Keywords.empty()) {
        // A keyword list may hold line ends; each one separates keywords.
        std::string keywords = topic.Keywords;
        for (char& c : keywords)
            if (c == '\r') c = ';';
        FOut.Write("{K{\\footnote \\pard\\plain {\\fs16 K} ");
        WriteListItems(keywords);
    }
    if (!topic.Macros.empty()) {
        FOut.Write("{!{\\footnote \\pard\\plain {\\cs16\\super !} ");
        WriteListItems(topic.Macros);
    }
    if (!topic.Footnotes.empty()) WriteOtherFootnotes(topic.Footnotes);
}

// The items of a comma text, separated by ";", closing the footnote.
void TRtfDocument::WriteListItems(std::string_view items) {
    std::vector<std::string> list = SplitCommaText(items);
    for (size_t i = 0; i < list.size(); ++i) {
        if (i) FOut.Write(';');
        WriteRtfEscaped(FOut, list[i]);
    }
    // The "}}" closes both the footnote and the group opened with "{K" or "{!".
    FOut.Line("}}");
}

// Each item is "{" mark "}" text, as the topic properties dialog stores it.
void TRtfDocument::WriteOtherFootnotes(std::string_view footnotes) {
    for (const std::string& item : SplitCommaText(footnotes)) {
        size_t close = item.find('}');
        std::string_view itemView = item;
        std::string_view mark, text;
        // For "{A}see also", close is 2, the mark is "A" and the text is "see also". "{}x" gives
        // an empty mark. An item with no "}" is all text, cut to 256 characters.
        if (close == std::string::npos) {
            text = itemView.substr(0, 256);
        } else {
            mark = close > 1 ? itemView.substr(1, close - 1) : std::string_view();
            text = itemView.substr(close + 1, 256);
        }
        FOut.Write('{');
        WriteRtfEscaped(FOut, mark);
        FOut.Write("{\\footnote \\pard\\plain {\\cs16\\super ");
        WriteRtfEscaped(FOut, mark);
        FOut.Write("} ");
        WriteRtfEscaped(FOut, text);
        FOut.Line("}}");
    }
}

} // namespace taldrin
