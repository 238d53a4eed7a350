/*
 * Keeps the editor's content buffer, a zero-terminated code array, in step with the parallel
 * element list and the per-element layout, and answers position queries from a line index of
 * breaks. Attach binds a topic's buffer and elements and rebuilds that index. InsertText and
 * DeleteChars edit all three sequences together inside an undo step scope and report to the
 * recorder. The queries and selection setters clamp positions to the text length.
 */
#include "editor/Editor.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <utility>

#include "editor/EditRecorder.h"
#include "editor/UndoStepScope.h"
#include "platform/EditorWindow.h"
#include "project/Session.h"

namespace taldrin {

// Only ASCII letters, digits and underscore count as word characters.
bool IsWordChar(uint8_t c) {
    return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || c == '_' || (c >= 'a' && c <= 'z');
}

// Used by NextWordStart. Going forward, punctuation stays inside a word, unlike PrevWordStart,
// which stops at any character that is not a word character.
bool IsWordSeparator(uint8_t c) {
    return c == chTab || c == chLineBreak || c == chParagraph || c == ' ';
}

TEditor::TEditor(TSession& session, TEditorServices services)
    : FSession(session), FServices(services), FRecorder(std::make_unique<TEditRecorder>(*this)) {}

TEditor::~TEditor() = default;

void TEditor::SetVisible(bool visible) {
    FVisible = visible;
    if (FWindow) FWindow->SetVisible(visible);
}

// --- Buffer --------------------------------------------------------------

void TEditor::Attach(std::vector<uint8_t>* text, TCharList* elements) {
    // A step still open belongs to the content shown so far.
    if (elements != FElements) FRecorder->Flush();
    if (text->empty()) text->assign(1, 0); // a buffer always holds its terminator
    SetBuffer(text);
    // Another topic's elements (or ones changed behind the editor's back)
    // start with no layout; the next painting measures them.
    if (elements != FElements || FLayout.size() != elements->size())
        FLayout.assign(elements->size(), TCharLayout{});
    FElements = elements;
    // The length runs up to the first zero byte. Without one, the last byte is overwritten with a
    // terminator; for example, a size of 5 gives length 4 and text[4] = 0.
    const void* z = std::memchr(text->data(), 0, text->size());
    size_t len =
        z ? static_cast<size_t>(static_cast<const uint8_t*>(z) - text->data()) : text->size() - 1;
    if (!z) (*text)[len] = 0;
    // Both sequences are parallel; never reach past the shorter one.
    FTextLen = static_cast<int32_t>(std::min(len, elements->size()));
    (*text)[static_cast<size_t>(FTextLen)] = 0;
    FCaretPos = std::clamp(FCaretPos, 0, FTextLen);
    if (FHoverPos > FTextLen) FHoverPos = -1;
    // The line index and the top line's start depend on the new text, so both are recomputed.
    FLines.Rebuild(text->data(), FTextLen);
    FLineHeights.Reserve(static_cast<size_t>(LineCount()) + 1);
    FTopLineStart = StartOfLine(FTopLine);
}

void TEditor::SetBuffer(std::vector<uint8_t>* text) {
    // Attaching the same buffer again keeps the caret and the selection.
    if (text == FText) return;
    ClearSelection();
    FText = text;
    FCaretPos = 0;
    FHoverPos = -1;
    // Until Attach indexes the new buffer, nothing is known of its lines.
    FLines.Clear();
}

void TEditor::ClearSelection() {
    FSelEnd = -1;
    FSelStart = 0;
    FSelLength = 0;
}

void TEditor::ClampSelection() {
    FSelStart = std::clamp(FSelStart, 0, FTextLen);
    if (FSelEnd != -1) FSelEnd = std::clamp(FSelEnd, 0, FTextLen);
    FSelLength = FSelEnd == -1 ? 0 : std::abs(FSelStart - FSelEnd);
}

void TEditor::SetModifiedFlags() {
    FModified = 1;
    FSession.Modified = true;
}

void TEditor::InsertText(std::string_view s, int32_t pos) {
    if (!FText || !FElements) return;
    // Zero bytes in s are skipped and do not count. For example, "a\0b" inserts 2 codes.
    size_t n =
        static_cast<size_t>(std::count_if(s.begin(), s.end(), [](char c) { return c != 0; }));
    if (n == 0) return;
    // On its own the call makes one undo step. Inside an outer scope it joins that step.
    TUndoStepScope step(*this, nullptr);
    SetModifiedFlags();
    std::vector<uint8_t>& text = *FText;
    size_t len = static_cast<size_t>(FTextLen);
    if (text.size() < len + n + GrowthSlack) {
        // Exactly FTextLen + n + 513 bytes: the content, the new codes, the
        // terminator and 512 spare bytes.
        std::vector<uint8_t> grown(len + n + GrowthSlack + 1, 0);
        std::memcpy(grown.data(), text.data(), len);
        text.swap(grown);
        len = std::strlen(reinterpret_cast<const char*>(text.data()));
        FTextLen = static_cast<int32_t>(len);
    }
    size_t at = static_cast<size_t>(std::clamp(pos, 0, FTextLen));
    // Shifts the tail, from `at` to the old end, right by n bytes to open the gap.
    std::memmove(text.data() + at + n, text.data() + at, len - at);
    text[len + n] = 0;
    FElements->ReserveAt(at, n);
    FLayout.resize(FElements->size());
    // Layout gets blank entries at the same spot, so its indexes keep matching the elements.
    FLayout.insert(at, n, TCharLayout{});
    size_t k = 0;
    for (char ch : s) {
        if (ch == 0) continue;
        uint8_t c = static_cast<uint8_t>(ch);
        TChar element(FSession.DefaultFontIndex);
        element.Ch = c;
        FElements->Insert(at + k, std::move(element));
        text[at + k] = c;
        ++k;
    }
    FTextLen += static_cast<int32_t>(n);
    // The recorder is told after the insertion, once the new elements exist.
    FRecorder->Inserted(static_cast<int32_t>(at), static_cast<int32_t>(n));
    FLines.Inserted(static_cast<int32_t>(at), text.data() + at, static_cast<int32_t>(n));
    FLineHeights.Reserve(static_cast<size_t>(LineCount()) + 1);
    FTopLineStart = StartOfLine(FTopLine);
}

void TEditor::DeleteChars(int32_t pos, int32_t count) {
    // An empty range or a start outside the text does nothing.
    if (!FText || !FElements || pos < 0 || pos >= FTextLen || count <= 0) return;
    // The count is clipped to the text end. For example, a length of 10, pos 8 and count 5 delete
    // 2.
    count = std::min(count, FTextLen - pos);
    TUndoStepScope step(*this, nullptr);
    SetModifiedFlags();
    // Reported before Erase, so the recorder can move the elements out while they still exist.
    FRecorder->Deleting(pos, count);
    // The removed elements are freed (their strings and pictures with them).
    FElements->Erase(static_cast<size_t>(pos), static_cast<size_t>(count));
    // Layout grows only as LayoutOf is asked, so it may not reach pos yet.
    if (FLayout.size() > static_cast<size_t>(pos))
        FLayout.erase(static_cast<size_t>(pos), static_cast<size_t>(count));
    uint8_t* t = FText->data();
    std::memmove(t + pos, t + pos + count, static_cast<size_t>(FTextLen - pos - count));
    FTextLen -= count;
    t[FTextLen] = 0;
    FLines.Deleted(pos, count);
    FCaretPos = std::min(FCaretPos, FTextLen);
    ClampSelection();
    if (FHoverPos > FTextLen) FHoverPos = -1;
    FTopLineStart = StartOfLine(FTopLine);
}

// --- Position queries ----------------------------------------------------

uint8_t TEditor::CodeAt(int32_t i) const {
    // Out-of-range positions read as chEnd, so scans stop at both ends.
    return FText && i >= 0 && i < FTextLen ? (*FText)[static_cast<size_t>(i)] : chEnd;
}

TChar* TEditor::ElementAt(int32_t i) {
    return FElements && i >= 0 && i < FTextLen && static_cast<size_t>(i) < FElements->size()
               ? &(*FElements)[static_cast<size_t>(i)]
               : nullptr;
}

const TChar* TEditor::ElementAt(int32_t i) const {
    return const_cast<TEditor*>(this)->ElementAt(i);
}

TCharLayout& TEditor::LayoutOf(int32_t i) {
    // The non-const form reuses the const one, which grows the layout on demand.
    return const_cast<TCharLayout&>(std::as_const(*this).LayoutOf(i));
}

const TCharLayout& TEditor::LayoutOf(int32_t i) const {
    // A negative index maps to the first entry.
    const size_t at = static_cast<size_t>(std::max(i, 0));
    if (at >= FLayout.size())
        FLayout.resize(std::max(at + 1, FElements ? FElements->size() : size_t{0}));
    return FLayout[at];
}

int32_t TEditor::LineStartOf(int32_t i) const {
    if (i <= 0) return 0;
    i = std::min(i, FTextLen);
    // A break belongs to the line it ends: start looking before it.
    int32_t j = IsBreak(CodeAt(i)) ? i - 1 : i;
    // The last break at or before j ends the line before.
    int32_t k = FLines.BreaksBefore(j + 1);
    // With B marking a break, "ab" B "cd" puts the break at position 2. Position 4 finds that
    // break and starts at 3. Position 2 looks from 1, finds none, and starts at 0.
    return k == 0 ? 0 : FLines.BreakPos(k - 1) + 1;
}

int32_t TEditor::LineEndOf(int32_t i) const {
    if (i >= FTextLen) return i;
    // The first break at or after i ends the line, and the break's own position is returned.
    // Without one, the line ends at the text end. For example, with "ab" B "cd", position 0 gives
    // 2.
    int32_t k = FLines.BreaksBefore(std::max(i, 0));
    return k < FLines.BreakCount() ? FLines.BreakPos(k) : FTextLen;
}

int32_t TEditor::LineOfPos(int32_t i) const {
    int32_t end = std::min(i, FTextLen);
    if (!FText || end <= 0) return 0;
    // A line's number is the count of breaks before the position.
    return FLines.BreaksBefore(end);
}

int32_t TEditor::LineCount() const {
    return FLines.BreakCount() + 1;
}

int32_t TEditor::LineLength(int32_t i) const {
    if (i == -1) i = FCaretPos;
    return LineEndOf(i) - LineStartOf(i);
}

int32_t TEditor::StartOfLine(int32_t n) const {
    if (n <= 0) return 0;
    // Line numbers past the last break give the text end.
    if (n > FLines.BreakCount()) return FTextLen;
    return std::min(FLines.BreakPos(n - 1) + 1, FTextLen);
}

int32_t TEditor::PrevLineStart(int32_t i) const {
    int32_t s = LineStartOf(i);
    // On the first line this returns that line's start, 0.
    return s < 1 ? s : LineStartOf(s - 1);
}

int32_t TEditor::NextLineStart(int32_t i) const {
    // For example, with "ab" B "cd" (length 5), position 0 ends at 2, and 4 > 2, so the result is
    // 3. On the last line the end is 5, and the position stays where it was.
    int32_t e = LineEndOf(i);
    // Not onto an empty last line behind a final break.
    return FTextLen - 1 > e ? e + 1 : i;
}

int32_t TEditor::PrevWordStart(int32_t i) const {
    i = std::clamp(i, 0, FTextLen);
    // Skips non-word characters first, then the word before them, and lands on the word's first
    // character.
    while (i > 0 && !IsWordChar(CodeAt(i - 1)))
        --i;
    while (i > 0 && IsWordChar(CodeAt(i - 1)))
        --i;
    return i;
}

int32_t TEditor::NextWordStart(int32_t i) const {
    i = std::clamp(i, 0, FTextLen);
    // Moves to the end of the current word, then past any separators, so it lands on the next
    // word's start.
    while (i < FTextLen && !IsWordSeparator(CodeAt(i)))
        ++i;
    while (i < FTextLen && IsWordSeparator(CodeAt(i)))
        ++i;
    return i;
}

// --- Selection and caret -------------------------------------------------

void TEditor::SetSelEnd(int32_t e) {
    // The length follows the new end even when the painted range does not change.
    FSelLength = e == -1 ? 0 : std::abs(FSelStart - e);
    if (e == FSelEnd) return;
    // Inverting the old range again removes its highlight before the new range is inverted.
    if (FSelEnd != -1) InvertRange(SelLow(), SelHigh());
    FSelEnd = e;
    if (e != -1) InvertRange(SelLow(), SelHigh());
}

int32_t TEditor::SelLow() const {
    // Without a selection, both ends collapse to the clamped selection start.
    if (FSelEnd == -1) return std::clamp(FSelStart, 0, FTextLen);
    return std::clamp(std::min(FSelStart, FSelEnd), 0, FTextLen);
}

int32_t TEditor::SelHigh() const {
    if (FSelEnd == -1) return SelLow();
    return std::clamp(std::max(FSelStart, FSelEnd), 0, FTextLen);
}

void TEditor::SetCaretPos(int32_t pos) {
    FCaretPos = std::clamp(pos, 0, FTextLen);
}

} // namespace taldrin
