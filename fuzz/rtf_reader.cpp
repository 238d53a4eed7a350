// Fuzz target: the RTF reader (and the plain-text reader behind it) on any
// bytes. Besides not crashing, the result must keep the promises the import
// relies on; then the import puts it into an editor.
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "editor/HelpEditor.h"
#include "import/RtfImport.h"
#include "import/RtfReader.h"
#include "project/Session.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string_view bytes(reinterpret_cast<const char*>(data), size);
    taldrin::TRtfText text = taldrin::ReadRichText(bytes);

    // Only tab, line break and 32..255 reach the text.
    for (char ch : text.Text) {
        auto c = static_cast<uint8_t>(ch);
        if (c < 32 && c != '\t' && c != '\n') std::abort();
    }
    // Paragraphs cover the text in order, the last one ending with it.
    size_t previous = 0;
    for (size_t end : text.ParagraphEnds) {
        if (end < previous || end > text.Text.size()) std::abort();
        previous = end;
    }
    if (previous != text.Text.size()) std::abort();
    // Runs start in ascending order inside the text, the first at 0, and name
    // faces that exist.
    for (size_t i = 0; i < text.Runs.size(); ++i) {
        const taldrin::TRtfRun& run = text.Runs[i];
        if (run.Start >= text.Text.size()) std::abort();
        if (i == 0 ? run.Start != 0 : run.Start <= text.Runs[i - 1].Start) std::abort();
        if (run.Format.Face >= static_cast<int32_t>(text.FaceNames.size())) std::abort();
    }
    if (!text.Text.empty() && text.Runs.empty()) std::abort();
    for (const auto& face : text.FaceNames)
        if (face.size() > 31) std::abort();

    // Into the middle of a topic: every line and its break, nothing else.
    taldrin::TSession session({"Arial", "Symbol", "Times New Roman"}, "Arial");
    taldrin::THelpEditor editor(session);
    editor.InsertText("ab", 0);
    editor.SetCaretPos(1);
    taldrin::ImportRtfText(editor, text);
    const size_t expected = 2 + text.Text.size() + text.ParagraphCount();
    if (static_cast<size_t>(editor.TextLen()) != expected || editor.CaretPos() != 1) std::abort();
    for (int32_t i = 0; i < editor.TextLen(); ++i) {
        const taldrin::TChar* e = editor.ElementAt(i);
        if (!e || e->Ch != editor.CodeAt(i) || e->FontName < 0 || e->FontName > 2) std::abort();
    }
    return 0;
}
