// Plain text and the choice between plain text and RTF.
#include "import/RtfReader.h"
#include "import/RtfTextBuilder.h"
#include "project/ProjectFileStorage.h"
#include "util/Cp1252.h"

namespace taldrin {

// Skips spaces, tabs, CR and LF, then compares the next five bytes; substr clamps at the end, so
// input that runs out before the five bytes gives false.
bool IsRtf(std::string_view bytes) {
    size_t i = 0;
    while (i < bytes.size() &&
           (bytes[i] == ' ' || bytes[i] == '\t' || bytes[i] == '\r' || bytes[i] == '\n'))
        ++i;
    return bytes.substr(i, 5) == "{\\rtf";
}

TRtfText ReadPlainText(std::string_view text) {
    std::string converted;
    constexpr std::string_view utf8Mark = "\xEF\xBB\xBF";
    if (text.substr(0, utf8Mark.size()) == utf8Mark) {
        text.remove_prefix(utf8Mark.size());
        // Text with a character cp1252 lacks stays as its bytes: nothing is
        // silently replaced.
        if (auto cp1252 = Utf8ToCp1252(text)) {
            converted = std::move(*cp1252);
            // The view now points into converted, which must outlive the loop below; when
            // conversion fails, the bytes after the mark are read as they are.
            text = converted;
        }
    }
    TRtfTextBuilder builder;
    const TRtfCharFormat plain;
    size_t start = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '\r' && text[i] != '\n') continue;
        builder.AppendText(text.substr(start, i - start), plain);
        builder.EndParagraph();
        // CR LF counts as one break, so "a\r\nb" gives the paragraphs "a" and "b", with no empty
        // one between them.
        if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
        start = i + 1;
    }
    // The text after the last break; Finish makes it a paragraph only when it is non-empty.
    builder.AppendText(text.substr(start), plain);
    return builder.Finish();
}

TRtfText ReadRichText(std::string_view bytes) {
    return IsRtf(bytes) ? ReadRtf(bytes) : ReadPlainText(bytes);
}

TRtfText LoadRichTextFile(const std::string& path) {
    return ReadRichText(ReadWholeFile(path));
}

} // namespace taldrin
