#pragma once
// TRtfText: what the RTF reader delivers to the import - the text of
// each paragraph, and for every character its face name, point size, colour
// and bold, italic, underline and strike-out.
//
// The text of all paragraphs sits in one string and the formats in one list
// of runs, so a long document costs a few allocations, not a few per line.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "project/Types.h"

namespace taldrin {

struct TRtfCharFormat {
    int32_t Face = -1;     // index into TRtfText::FaceNames; -1 = no font named
    uint8_t Size = 0;      // whole points; 0 = none given (plain text)
    bool AutoColor = true; // the automatic colour; Color is then unused
    TColor Color = 0;      // 0x00BBGGRR
    TFontStyles Style = 0; // fsBold, fsItalic, fsUnderline, fsStrikeOut

    bool operator==(const TRtfCharFormat&) const = default;
};

// A run of characters in one format, from Start to the next run's Start.
struct TRtfRun {
    size_t Start = 0;
    TRtfCharFormat Format;
};

struct TRtfText {
    std::vector<std::string> FaceNames; // each name once, at most 31 characters
    // Paragraph texts, one after another, without their breaks. Codes are
    // 9 (tab), 10 (line break) and 32..255; nothing else.
    std::string Text;
    std::vector<size_t> ParagraphEnds; // where each paragraph ends in Text
    std::vector<TRtfRun> Runs;         // ascending Start; the first at 0 when Text is not empty

    size_t ParagraphCount() const { return ParagraphEnds.size(); }
    size_t ParagraphStart(size_t i) const { return i == 0 ? 0 : ParagraphEnds[i - 1]; }
    std::string_view Paragraph(size_t i) const {
        return std::string_view(Text).substr(ParagraphStart(i),
                                             ParagraphEnds[i] - ParagraphStart(i));
    }
    // The format of the character at `offset` in Text.
    const TRtfCharFormat& FormatAt(size_t offset) const;
    // The face name of a format; empty when it names no font.
    std::string_view FaceName(const TRtfCharFormat& format) const {
        return format.Face >= 0 && static_cast<size_t>(format.Face) < FaceNames.size()
                   ? std::string_view(FaceNames[static_cast<size_t>(format.Face)])
                   : std::string_view();
    }
};

} // namespace taldrin
