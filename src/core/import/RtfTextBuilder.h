#pragma once
// TRtfTextBuilder: collects characters, formats and paragraph breaks into
// a TRtfText. Both readers (RTF and plain text) fill the document through
// it, so the rules about which codes may reach the text live in one place.
#include <string>
#include <string_view>
#include <unordered_map>

#include "import/RtfText.h"

namespace taldrin {

class TRtfTextBuilder {
  public:
    // Longest face name kept; longer names are cut.
    static constexpr size_t MaxFaceName = 31;

    // Appends one character. Only tab, line break (10) and 32..255 are
    // text; every other control code is dropped.
    void Append(uint8_t c, const TRtfCharFormat& format) {
        if (c < 32 && c != '\t' && c != '\n') return;
        SetFormat(format);
        FDoc.Text.push_back(static_cast<char>(c));
    }
    // Appends a run of characters in one format (control codes dropped as above).
    void AppendText(std::string_view text, const TRtfCharFormat& format);
    // Ends the current paragraph, even an empty one.
    void EndParagraph() { FDoc.ParagraphEnds.push_back(FDoc.Text.size()); }
    // The index of a face name in the document (trimmed, cut to
    // MaxFaceName); each name is stored once.
    int32_t AddFace(std::string_view name);
    // Ends a last paragraph that has text but no break, and hands over the
    // document. An unfinished empty last paragraph is no paragraph.
    TRtfText Finish();

  private:
    void SetFormat(const TRtfCharFormat& format);

    TRtfText FDoc;
    std::unordered_map<std::string, int32_t> FFaceIndex;
};

} // namespace taldrin
