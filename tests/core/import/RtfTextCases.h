#pragma once
// Tables of RTF documents and the paragraphs the reader makes of them.
#include <gtest/gtest.h>

#include <string>

#include "import/RtfReader.h"

namespace taldrin {

// The paragraphs of a reader result, each followed by "|".
inline std::string Paragraphs(const TRtfText& text) {
    std::string out;
    for (size_t i = 0; i < text.ParagraphCount(); ++i) {
        out += text.Paragraph(i);
        out += '|';
    }
    return out;
}

struct TRtfCase {
    std::string Rtf;
    std::string Expected; // the paragraphs, as Paragraphs gives them
};

inline void Check(const TRtfCase& c) {
    EXPECT_EQ(Paragraphs(ReadRtf(c.Rtf)), c.Expected) << c.Rtf;
}

} // namespace taldrin
