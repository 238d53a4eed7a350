#include "import/RtfImport.h"

#include <algorithm>
#include <limits>

#include "editor/HelpEditor.h"
#include "editor/UndoStepScope.h"
#include "import/RtfReader.h"
#include "platform/Progress.h"
#include "project/Session.h"

namespace taldrin {

namespace {

// cp1252 letters in one case: ASCII and the accented Latin-1 letters.
uint8_t FoldCase(uint8_t c) {
    if (c >= 'A' && c <= 'Z') return static_cast<uint8_t>(c + 32);
    if (c >= 0xC0 && c <= 0xDE && c != 0xD7) return static_cast<uint8_t>(c + 32);
    return c;
}

bool SameNameNoCase(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return FoldCase(static_cast<uint8_t>(x)) == FoldCase(static_cast<uint8_t>(y));
           });
}

// Shows the progress bar for the second pass and hides it again, also when
// the pass ends early.
class TProgressPass {
  public:
    TProgressPass(IProgress* progress, size_t max) : FProgress(progress) {
        if (FProgress)
            FProgress->Show(static_cast<int>(
                std::min<size_t>(max, static_cast<size_t>(std::numeric_limits<int>::max()))));
    }
    ~TProgressPass() {
        if (FProgress) FProgress->Hide();
    }
    TProgressPass(const TProgressPass&) = delete;
    TProgressPass& operator=(const TProgressPass&) = delete;
    void Step() {
        if (FProgress) FProgress->StepBy(1);
    }

  private:
    IProgress* FProgress;
};

// Maps the reader's faces to font indices, looking a name up only when it
// differs from the one before.
class TFontMatcher {
  public:
    TFontMatcher(const TSession& session, const TRtfText& text) : FSession(session), FText(text) {}

    int32_t FontIndexOf(const TRtfCharFormat& format) {
        if (format.Face != FLastFace) {
            FLastFace = format.Face;
            std::string_view face = FText.FaceName(format);
            int32_t index = face.empty() ? -1 : FindFontNoCase(FSession.FontList, face);
            // A face this machine lacks gets the default font, as typing would.
            FLastIndex = index >= 0 ? index : FSession.DefaultFontIndex;
        }
        return FLastIndex;
    }

  private:
    const TSession& FSession;
    const TRtfText& FText;
    int32_t FLastFace = std::numeric_limits<int32_t>::min();
    int32_t FLastIndex = 0;
};

} // namespace

int32_t FindFontNoCase(const std::vector<std::string>& fonts, std::string_view face) {
    for (size_t i = 0; i < fonts.size(); ++i)
        if (SameNameNoCase(fonts[i], face)) return static_cast<int32_t>(i);
    return -1;
}

void ImportRTF(THelpEditor& editor, const std::string& fileName) {
    ImportRtfText(editor, LoadRichTextFile(fileName));
}

void ImportRtfText(THelpEditor& editor, const TRtfText& text, bool breakAfterLast) {
    const size_t paragraphs = text.ParagraphCount();
    if (paragraphs == 0) return; // no line: nothing inserted, no element changed
    TUndoStepScope step(editor, "Import");

    // First pass: every line followed by a paragraph break, at the caret.
    // One insertion of all lines places them exactly as one per line would.
    const int32_t start = editor.CaretPos();
    std::string codes;
    codes.reserve(text.Text.size() + paragraphs);
    for (size_t p = 0; p < paragraphs; ++p) {
        codes += text.Paragraph(p);
        if (breakAfterLast || p + 1 < paragraphs) codes += static_cast<char>(chParagraph);
    }
    // Room for every new element at once: inserting them one by one would
    // otherwise grow the element list again and again.
    TCharList& elements = editor.CurrentTopic().Chars;
    elements.Reserve(elements.size() + codes.size());
    editor.InsertText(codes, start);

    // Second pass: the formats. The element at `pos` belongs to the
    // character at `i`; the break after each line is skipped.
    const TSession& session = editor.Session();
    const uint8_t defaultSize = static_cast<uint8_t>(session.DefaultFontSize());
    TProgressPass progress(session.Progress, text.Text.size() + 2 * paragraphs);
    TFontMatcher fonts(session, text);
    size_t run = 0;
    int32_t pos = start;
    for (size_t p = 0; p < paragraphs; ++p) {
        for (size_t i = text.ParagraphStart(p); i < text.ParagraphEnds[p]; ++i, ++pos) {
            progress.Step();
            if (text.Text[i] == '\n') continue; // a line break keeps the break attributes
            while (run + 1 < text.Runs.size() && text.Runs[run + 1].Start <= i)
                ++run;
            const TRtfCharFormat& format = text.Runs[run].Format;
            TChar* element = editor.ElementAt(pos);
            if (!element) continue;
            element->FontName = fonts.FontIndexOf(format);
            element->FontSize = format.Size ? format.Size : defaultSize;
            element->Color = format.AutoColor ? clWindowText : format.Color;
            element->FontStyle = format.Style;
        }
        progress.Step(); // CR
        progress.Step(); // LF: the paragraph break
        ++pos;
    }
    editor.LayOut();
    editor.Repaint();
}

} // namespace taldrin
