/*
 * Builds one RTF document from the project into FOut. Write() emits the header, with a font table
 * taken from the session's font list and a colour table from RtfColorTable. It then emits either
 * every topic in order or only the topics named in FManual, and closes the document with a final
 * brace. Before each topic's content, ResetState puts the formatting state back to its start
 * values, so nothing carries over from the topic before. Each help topic gets its footnotes (#
 * context, $ title, K keywords, ! macros and any custom marks) ahead of its content, and topics
 * are separated by \page.
 */
#include "build/RtfDocument.h"

#include "build/RtfColors.h"
#include "build/RtfEscape.h"
#include "project/CommaText.h"

namespace taldrin {

void TRtfDocument::Write() {
    ResetState();
    WriteHeader();
    // With a manual list, only the chosen topics are written, in the list's order and without
    // footnotes.
    if (FManual)
        WriteManualTopics();
    else
        WriteHelpTopics();
    // Closes the group opened by "{\rtf1" in WriteHeader.
    FOut.Line("}");
}

void TRtfDocument::ResetState() {
    FFont = -1;
    FSize = 0;
    FColor = 0x20000000;
    FStyle = 0;
}

void TRtfDocument::WriteHeader() {
    const TSession& session = FSource.Session;
    // \deff makes the session's default font index the document's default font.
    FOut.Write("{\\rtf1\\ansi\\deff");
    FOut.WriteInt(session.DefaultFontIndex);
    FOut.Write("\\deftab720{\\fonttbl");
    // Font numbers are the indexes into FontList, so font index i in the session is \f i in the
    // RTF.
    for (size_t i = 0; i < session.FontList.size(); ++i) {
        FOut.Write("{\\f");
        FOut.WriteInt(static_cast<int64_t>(i));
        FOut.Write("\\fnil ");
        FOut.Write(session.FontList[i]);
        FOut.Write(";}");
    }
    FOut.Line("}");
    FOut.Write("{\\colortbl");
    // A TColor holds red in the low byte, green in the next byte and blue in the byte above that.
    // For example, 0x00336699 gives red 153, green 102 and blue 51.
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
    // The non-scroll region shares its index with the topic. An index at or past the count of
    // NonScroll gives nullptr, and the topic is then written without a region.
    return index < FSource.NonScroll.Count() ? &FSource.NonScroll.Items(index) : nullptr;
}

void TRtfDocument::WriteParagraphSettings(const TTopicItem& topic) {
    // Tab stops and indents are copied as stored text from the topic properties, escaped for RTF.
    FOut.Write("\\plain\\tx");
    WriteRtfEscaped(FOut, topic.Props.Values("TabStops"));
    FOut.Write("\\li");
    WriteRtfEscaped(FOut, topic.Props.Values("LeftIdent"));
    FOut.Write("\\ri");
    WriteRtfEscaped(FOut, topic.Props.Values("RightIdent"));
    FOut.Write(' ');
}

void TRtfDocument::WriteHelpTopics() {
    const TTopics& topics = FSource.Topics;
    for (int i = 0; i < topics.Count(); ++i) {
        const TTopicItem& topic = topics.Items(i);
        ResetState();
        WriteFootnotes(topic);
        // A non-scroll topic writes its region as its own paragraph first. The scrolling part then
        // gets fresh paragraph settings and a fresh state.
        if (topic.NonScroll) {
            WriteParagraphSettings(topic);
            if (const TTopicItem* region = NonScrollTopic(i)) WriteContent(*region, i);
            FOut.Line("\\par\\pard ");
        }
        WriteParagraphSettings(topic);
        ResetState();
        WriteContent(topic, i);
        // \page goes between topics only, never after the last one.
        if (i != topics.Count() - 1) FOut.Line("\\page ");
    }
}

void TRtfDocument::WriteManualTopics() {
    const std::vector<std::string>& chosen = FManual->Topics;
    for (size_t k = 0; k < chosen.size(); ++k) {
        int i = FindTopic(FSource.Topics, chosen[k]);
        if (i < 0) continue; // renamed or deleted since it was chosen
        const TTopicItem& topic = FSource.Topics.Items(i);
        ResetState();
        if (topic.NonScroll) {
            // In a manual, the region is written without paragraph settings and is ended with
            // \pard alone.
            if (const TTopicItem* region = NonScrollTopic(i)) WriteContent(*region, i);
            FOut.Line("\\pard ");
        }
        ResetState();
        WriteContent(topic, i);
        if (k != chosen.size() - 1) FOut.Line("\\page ");
    }
}

void TRtfDocument::WriteFootnotes(const TTopicItem& topic) {
    // \keepn keeps the non-scrolling paragraph with the one that follows.
    if (topic.NonScroll) FOut.Write("\\pard\\keepn ");
    // The # footnote carries the topic's context string, and it is written for every topic.
    FOut.Write("#{\\footnote \\pard\\plain {\\cs16\\super #} ");
    WriteRtfEscaped(FOut, topic.GetContext());
    FOut.Line("}");
    if (!topic.Title.empty()) {
        FOut.Write("${\\footnote \\pard\\plain {\\cs16\\super $} ");
        WriteRtfEscaped(FOut, topic.Title);
        FOut.Line("}");
    }
    if (!topic.Keywords.empty()) {
        // A keyword list may hold line ends; each one separates keywords.
        std::string keywords = topic.Keywords;
        // Each CR becomes a ';' before splitting. For example, "a\r\nb" turns into "a;\nb".
        for (char& c : keywords)
            if (c == '\r') c = ';';
        // The extra "{" opened here is closed by the "}}" that WriteListItems writes.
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
        // Items are joined with ';' and have no separator after the last one.
        if (i) FOut.Write(';');
        WriteRtfEscaped(FOut, list[i]);
    }
    FOut.Line("}}");
}

// Each item is "{" mark "}" text, as the topic properties dialog stores it.
void TRtfDocument::WriteOtherFootnotes(std::string_view footnotes) {
    for (const std::string& item : SplitCommaText(footnotes)) {
        // The mark is whatever lies between the first character and the first '}'. For example,
        // "{A}More text" gives close 2, mark "A" and text "More text". With no '}', the whole item
        // becomes text and the mark is empty. With close of 1 or less, the mark is also empty.
        size_t close = item.find('}');
        std::string_view itemView = item;
        std::string_view mark, text;
        if (close == std::string::npos) {
            text = itemView.substr(0, 256);
        } else {
            mark = close > 1 ? itemView.substr(1, close - 1) : std::string_view();
            // The text is cut to at most 256 characters in both cases.
            text = itemView.substr(close + 1, 256);
        }
        // Writes {mark{\footnote \pard\plain {\cs16\super mark} text}}.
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
