#pragma once
// TRtfDocument: one run of the help RTF writer over a project, with the
// writer state (current font, size, colour and style) that decides which
// formatting codes an element needs. Used by RtfWriter.cpp only.
#include <cstdint>

#include "output/HelpSource.h"
#include "output/ManualOptions.h"
#include "output/TextOutput.h"

namespace taldrin {

class TRtfDocument {
  public:
    // `manual` null: help RTF; otherwise the manual of those options.
    TRtfDocument(const THelpSource& source, TTextOutput& out, const TManualOptions* manual)
        : FSource(source), FOut(out), FManual(manual) {}

    void Write();

  private:
    // RtfDocument.cpp: the file layout.
    void ResetState();
    void WriteHeader();
    void WriteHelpTopics();
    // Help topics [first, last) of the topic list.
    void WriteHelpTopicRange(int first, int last);
    void WriteManualTopics();
    void WriteParagraphSettings(const TTopicItem& topic);
    void WriteFootnotes(const TTopicItem& topic);
    void WriteListItems(std::string_view items);
    void WriteOtherFootnotes(std::string_view footnotes);
    // The non-scrolling region of topic `index` (empty when the list lacks it).
    const TTopicItem* NonScrollTopic(int index) const;

    // RtfContent.cpp: the content of one topic. `holder` is the position of
    // the topic in the topic list, named when a jump of it is broken.
    void WriteContent(const TTopicItem& topic, int holder);
    size_t WriteElement(const TCharList& chars, size_t j, int holder);
    void FontChange(const TChar& e);
    void StyleChange(const TChar& e);
    size_t WriteHotspotRun(const TCharList& chars, size_t first, int holder);
    void WriteHotspotText(const TCharList& chars, size_t first, size_t end);
    void WriteManualHotspot(const TCharList& chars, size_t first, size_t end);
    void WriteHiddenTarget(const TChar& e, int holder);
    void WriteBitmap(const TChar& e, int holder);
    void WriteButton(const TChar& e);

    const THelpSource& FSource;
    TTextOutput& FOut;
    const TManualOptions* FManual;

    int32_t FFont = -1;
    int32_t FSize = 0;
    TColor FColor = 0x20000000; // matches no element colour
    TFontStyles FStyle = 0;
};

} // namespace taldrin
