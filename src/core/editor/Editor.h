#pragma once
// TEditor: the editor engine of one topic's content.
//
// The content is two parallel sequences owned by the topic record:
// FText, the zero-terminated code buffer (its size() is the allocated size),
// and FElements, the element list. The editor points at them - it holds no
// copy - and SetHelpLines (THelpEditor) attaches the current topic's pair.
//
// The engine lays out, paints, scrolls and takes input through its window
// (IEditorWindow): it paints into the window's off-screen picture and copies
// bands of it to the screen. Without a window (importers, tests of the
// buffer) every screen step is skipped and only the content and the caret
// and selection indices change.
//
// The work is spread over one file per idea: Editor.cpp (buffer and
// queries), EditorMetrics.cpp, EditorPaint.cpp, EditorCaret.cpp,
// EditorScroll.cpp, EditorKeys.cpp, EditorMouse.cpp, EditorClipboard.cpp.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "editor/CharLayout.h"
#include "editor/EditorServices.h"
#include "editor/LineHeights.h"
#include "editor/LineIndex.h"
#include "platform/InputEvents.h"
#include "project/CharList.h"
#include "project/Types.h"
#include "util/GapVector.h"

namespace taldrin {

struct TSession;
class ICanvas;
class IEditorWindow;
class TEditRecorder;
class TUndoHistory;
enum class TUndoMerge : uint8_t;

// Margin and tab stops of the current topic in pixels, worked out once per
// paint or caret update.
struct TTabMetrics {
    int32_t X0 = 0;        // the left margin
    int32_t FirstStop = 0; // TwipsToPixels(120)
    int32_t Interval = 1;  // TwipsToPixels(TabStopWidth), at least 1
    // The first tab stop strictly right of x.
    int32_t NextTabStop(int32_t x) const;
};

class TEditor {
  public:
    // Entries of the line-height table at construction (lines 0..1024); the
    // table grows past them with the content.
    static constexpr size_t InitialLineHeights = 1025;
    // Spare bytes InsertText keeps above the content when it grows the buffer.
    static constexpr size_t GrowthSlack = 512;
    static constexpr int CaretWidth = 2;
    // The font height lines take before they are measured when there is no
    // window to measure with (Courier 10 points on a 96 pixels-per-inch screen).
    static constexpr int HeadlessFontHeight = 13;
    // The horizontal scroll bar's range, and the step of a line left or right.
    static constexpr int HScrollRange = 1024;
    static constexpr int HScrollLine = 20;

    explicit TEditor(TSession& session, TEditorServices services = {});
    virtual ~TEditor();
    TEditor(const TEditor&) = delete;
    TEditor& operator=(const TEditor&) = delete;

    // --- Virtual operations, in slot order --------------------------------
    // Copy and Cut need the private format, which THelpEditor knows.
    virtual void CopyToClipboard() {}
    virtual void CutToClipboard() {}
    // Pastes the clipboard's text at the caret.
    virtual void PasteFromClipboard();
    // Called after every caret move and edit.
    virtual void CaretMoved() = 0;
    // Left margin and tab interval in twips.
    virtual int32_t LeftIndent() const = 0;
    virtual int32_t TabStopWidth() const = 0;
    // Inserts the codes of `s` at `pos` (clamped to 0..FTextLen), each as a
    // new element with the element defaults. Zero bytes in `s` are skipped:
    // they would end the content. The caret does not move.
    virtual void InsertText(std::string_view s, int32_t pos);

    // --- The window: what the editor widget calls -------------------------
    // Null detaches the editor from its window (headless).
    void SetWindow(IEditorWindow* window);
    IEditorWindow* Window() const { return FWindow; }
    // The widget's paint: the whole window when the editor is showing.
    void Paint();
    // The client size changed.
    void Resized();
    // A key went down: TKey codes and 'A'..'Z', with the modifiers held.
    void KeyDown(uint16_t key, TShiftState shift);
    // A typed cp1252 character (8 = backspace).
    void KeyPress(uint8_t ch);
    // ssDouble in `shift` marks the second press of a double-click.
    void MouseDown(TMouseButton button, TShiftState shift, int x, int y);
    void MouseMove(TShiftState shift, int x, int y);
    void MouseUp(TMouseButton button, TShiftState shift, int x, int y);
    void HScroll(TScrollCode code, int pos);
    void VScroll(TScrollCode code, int pos);
    void FocusIn();
    void FocusOut();
    // Asks the window for a full repaint later.
    void Invalidate();

    // --- Editing ----------------------------------------------------------
    // Removes `count` elements at `pos` (cut at the end of the content) and
    // frees them.
    void DeleteChars(int32_t pos, int32_t count);
    // Gives the element at the caret, just typed, the attributes typing uses:
    // those of the element before it (at the start of a line, of the element
    // after it), the styles set by Ctrl+B/I/U since the caret last moved,
    // and the bar's look when there is no such element; defaults for a break.
    void ApplyTypingAttributes();
    // The element whose font, size, colour and style a character typed at
    // `pos` takes: the one before `pos`, or at the start of a line the one
    // at `next` (the element after the typed one). Null when there is none.
    const TChar* TypingSource(int32_t pos, int32_t next) const;
    // Removes the selected elements (no clipboard) and puts the caret where
    // they began; `repaint` redraws from that line and places the caret.
    void DeleteSelection(bool repaint);
    // Takes `text` as the code buffer; when it differs from the current one
    // the selection is cleared, the caret goes to 0 and the hover index to -1.
    void SetBuffer(std::vector<uint8_t>* text);

    // --- Undo and redo (EditorUndo.cpp) --------------------------------------
    // Every change InsertText and DeleteChars make is recorded in the current
    // topic's history. Code that changes elements in place (attributes,
    // hotspots, captions) calls RecordElementChange(lo, hi) first; a named
    // step is opened with TUndoStepScope (editor/UndoStepScope.h).
    void RecordElementChange(int32_t lo, int32_t hi);
    bool CanUndo();
    bool CanRedo();
    // The names of the steps Undo and Redo would take ("" when none).
    std::string UndoName();
    std::string RedoName();
    // Turns the last step back (forth): content, caret and selection as
    // they were, the changed rows repainted, the modified flag following.
    void Undo();
    void Redo();
    // The brackets of TUndoStepScope and TUndoSuspend.
    void BeginUndoStep(const char* name, TUndoMerge merge);
    void EndUndoStep();
    void SuspendUndo(bool suspend);
    // The history of the content shown; null when there is none (and
    // `create` is false or the editor keeps none).
    virtual TUndoHistory* UndoHistoryOf(bool create) { return nullptr; }
    // Whether the content of every topic is as it was last saved, as far as
    // the histories know; and marking it so.
    virtual bool HistoriesAtSavePoint();
    virtual void MarkHistoriesSaved();
    // Forgets the history of the content shown.
    virtual void DropUndoHistory() {}

    // --- Position queries (element indices; FTextLen is valid) ------------
    int32_t LineStartOf(int32_t i) const;
    int32_t LineEndOf(int32_t i) const;
    int32_t LineOfPos(int32_t i) const;
    int32_t LineCount() const;
    // i = -1 means the caret.
    int32_t LineLength(int32_t i) const;
    int32_t StartOfLine(int32_t n) const;
    int32_t PrevLineStart(int32_t i) const;
    int32_t NextLineStart(int32_t i) const;
    int32_t PrevWordStart(int32_t i) const;
    int32_t NextWordStart(int32_t i) const;

    // --- Selection ----------------------------------------------------------
    // Moves the selection end (-1 = no selection), re-inverting the old and
    // new ranges on the screen.
    void SetSelEnd(int32_t e);
    void SetSelStart(int32_t s) { FSelStart = s; }
    // A selection of at least one element exists.
    bool HasSelection() const { return FSelEnd != -1 && FSelEnd != FSelStart; }
    // The selected range [SelLow, SelHigh), cut to the content.
    int32_t SelLow() const;
    int32_t SelHigh() const;
    // Selects the word or hotspot run around the caret (double-click).
    void SelectWord();

    // --- Layout and painting -------------------------------------------------
    // t x K x pixels-per-inch, K being 1/1440 as an 80-bit extended value.
    int32_t TwipsToPixels(int32_t twips) const;
    TTabMetrics TabMetrics() const;
    int32_t NextTabStop(int32_t x) const { return TabMetrics().NextTabStop(x); }
    // The stored height of line n, or the default (the editor canvas's
    // font height + 4) while it is not measured.
    int32_t LineHeight(int32_t n);
    // The sum of the heights of lines 0..n-1.
    int64_t LineTop(int32_t n);
    // The height of the line starting at index i.
    int32_t MeasureLineHeight(int32_t i);
    // The x of element i of the line that starts at `start`.
    int32_t XOfPos(int32_t line, int32_t start, int32_t i);
    void ComputeBottomLine();
    // Repaints from `line` (-1 = the caret's line) to the bottom.
    void Redraw(int32_t line, bool moveCaret);
    // Repaints the line holding i from i on.
    void RedrawFrom(int32_t i, bool moveCaret);
    // Scrolls the caret into view, places it, and shows the line:column text.
    void UpdateCaret();
    // Page scrolling; both return the new caret index.
    int32_t PageUp(int32_t pos);
    int32_t PageDown(int32_t pos);
    // The element under client point (x, y), or -1.
    int32_t HitTest(int x, int y);
    // The caret position a click at (x, y) gives: before the element under
    // the point, or after it when the point is in its right half; -1 where
    // HitTest finds nothing.
    int32_t CaretPosAt(int x, int y);
    // The largest top line: the one from which the content's last line
    // touches the bottom of the window (0 when everything fits).
    int32_t MaxTopLine();
    // Places the caret on the screen where its element is now, without
    // scrolling (off the screen when its row is out of view).
    void PlaceCaret();

    // --- State --------------------------------------------------------------
    int32_t TextLen() const { return FTextLen; }
    int32_t CaretPos() const { return FCaretPos; }
    void SetCaretPos(int32_t pos);
    int32_t SelStart() const { return FSelStart; }
    int32_t SelEnd() const { return FSelEnd; }
    int32_t SelLength() const { return FSelLength; }
    int32_t HoverPos() const { return FHoverPos; }
    bool Selecting() const { return FSelecting; }
    bool Modified() const { return FModified != 0; }
    int32_t TopLine() const { return FTopLine; }
    int32_t BottomLine() const { return FBottomLine; }
    int32_t TopLineStart() const { return FTopLineStart; }
    int32_t HScrollPos() const { return FHScroll; }
    int32_t CaretHeight() const { return FCaretHeight; }
    const TRect& VisibleRect() const { return FVisibleRect; }
    // The code at i; 0 outside the content.
    uint8_t CodeAt(int32_t i) const;
    // The element at i, or null outside the content.
    TChar* ElementAt(int32_t i);
    const TChar* ElementAt(int32_t i) const;
    // The layout of the element at i: its measured size and its place on
    // screen, kept beside the elements index for index.
    TCharLayout& LayoutOf(int32_t i);
    const TCharLayout& LayoutOf(int32_t i) const;
    const std::vector<uint8_t>* Buffer() const { return FText; }
    const TCharList* Elements() const { return FElements; }
    // The stored height of line n (0 = not measured); the table grows as needed.
    uint16_t StoredLineHeight(int32_t n) const { return FLineHeights.Stored(n); }
    void SetLineHeight(int32_t n, uint16_t h) { FLineHeights.Set(n, h); }
    size_t LineHeightEntries() const { return FLineHeights.Size(); }

    TSession& Session() { return FSession; }
    const TSession& Session() const { return FSession; }
    const TEditorServices& Services() const { return FServices; }
    void SetServices(TEditorServices services) { FServices = services; }

    // Background colour (set by ApplyWindowColor).
    TColor Color = 0xFFFFFF;
    // 0 for the scrolling-region editor, 1 for the non-scrolling one.
    int Tag = 0;
    bool Visible() const { return FVisible; }
    virtual void SetVisible(bool visible);

    // --- Whole-window operations ---------------------------------------------
    // Repaints the whole control now (when it is showing).
    virtual void Repaint();
    // After new content: the bottom line, the scroll bars and the caret.
    virtual void LayOut();
    // Clears the client area with the background colour.
    virtual void ClearClientArea();
    // Inverts, on the screen, the stored rectangles of the visible elements
    // of [lo, hi) (breaks excepted).
    virtual void InvertRange(int32_t lo, int32_t hi);
    // Places the newly typed element i at the pen: its rectangle and width.
    virtual void PlaceTypedElement(int32_t i);

  protected:
    // Attaches a code buffer and element list (both owned by a topic) and
    // takes the length from the buffer.
    void Attach(std::vector<uint8_t>* text, TCharList* elements);
    void SetModifiedFlags();
    void ClearSelection();
    // Keeps the selection indices inside the content after a deletion.
    void ClampSelection();
    // After Cut or Paste: repaints from `line`, places the caret and tells
    // CaretMoved.
    void ShowEdit(int32_t line);

    // Hooks of THelpEditor: Ctrl+B, I and U (true when taken), the hotspot
    // cursor and hint after a mouse move, and a right-button release.
    virtual bool StyleShortcut(uint16_t key) { return false; }
    virtual void ShowHover() {}
    virtual void RightButtonUp(TShiftState shift, int x, int y) {}
    // The non-scrolling editor sizes itself to its content.
    virtual void FitToContent() {}

    // --- Key handling internals (EditorKeys.cpp) ---
    // Shift+Delete with a selection.
    void CutSelectionByKey();
    // Ctrl+Y.
    void DeleteLineAtCaret();
    // Enter: a line break (10) or paragraph break (13) at the caret.
    void InsertBreak(uint8_t code);
    // A key that types a character over a selection: the selection is left
    // for the character, which replaces it.
    bool TypesOverSelection(uint16_t key, TShiftState shift) const;
    // A typed character at the caret, replacing the selection if there is one.
    void TypeCharacter(uint8_t ch);
    // Scrolls up by a page (the Page Up rule) without moving the caret.
    void ScrollPageUp();
    // Scrolls down by a page, not past MaxTopLine, without moving the caret.
    void ScrollPageDown();
    // The caret's height from the element at the caret.
    void SizeCaret();
    // The content x of the caret within its line, from the stored widths.
    int64_t CaretContentX(const TTabMetrics& m);
    // Walks of SelectWord: element j belongs to the run of the element E.
    bool InWordRun(int32_t j, const TChar& e) const;

    // --- Painting internals (EditorPaint.cpp) ---
    // The screen canvas (the editor canvas of the layout rules) and the
    // off-screen picture; only with a window.
    ICanvas& Screen();
    ICanvas& Picture();
    int32_t ClientWidth() const;
    int32_t ClientHeight() const;
    // Sets `canvas`'s font to the element's font, size, colour and style.
    // `without` takes styles away (a hotspot draws its own line instead of
    // the font's underline).
    void SelectElementFont(ICanvas& canvas, const TChar& element, TFontStyles extra = 0,
                           TFontStyles without = 0);
    // The name of font index `index` (the default font for an unknown index).
    const std::string& FontNameOf(int32_t index) const;
    // The picture a bitmap element shows: its own, or MissingBitmap.
    const TBitmap& PictureOf(const TChar& element) const;
    // Paints the lines from `line` at row y into the picture, to the bottom.
    void PaintLines(int32_t line, int32_t y, const TTabMetrics& m);
    // Paints element i at content x (screen x = x - FHScroll) in the row at
    // y of `line`; returns the content x after it.
    int32_t PaintElement(int32_t i, int32_t x, int32_t y, int32_t line, const TTabMetrics& m);
    // Moves the stored rectangles of elements [from, to) down by dy.
    void ShiftRects(int32_t from, int32_t to, int32_t dy);
    // Sets the first visible line and the index of its first element.
    void SetTopLine(int32_t line);
    // The y of line n's row in the window.
    int32_t RowY(int32_t n);
    // The first index after the last visible line (its break included).
    int32_t VisibleEnd() const;
    void HideCaret();
    void ShowCaret();
    // Sets the vertical scroll range to the real number of lines.
    void UpdateVScrollRange();
    // Paints the rows from client y `from` to the bottom afresh.
    void RepaintBottom(int32_t from, const TTabMetrics& m);
    // Panel 0 of the status bar: "%3d:%3d", line and column of the caret.
    void ShowLineColumn();
    // Keeps the off-screen picture at the client size.
    void FitPicture();

    TSession& FSession;
    TEditorServices FServices;
    IEditorWindow* FWindow = nullptr;
    bool FVisible = true;

    // The buffer, selection, caret and layout state.
    std::vector<uint8_t>* FText = nullptr;
    int32_t FSelStart = 0;
    int32_t FSelEnd = -1;
    int32_t FSelLength = 0;
    TCharList* FElements = nullptr;
    // One entry per element of FElements; grown on demand by LayoutOf, so
    // that a const query can still reach an entry not yet laid out.
    mutable TGapVector<TCharLayout> FLayout;
    int32_t FCaretHeight = 12;
    bool FSelecting = false;
    TRect FVisibleRect;
    int32_t FTextLen = 0;
    int32_t FHScroll = 0;
    int32_t FTopLine = 0;
    int32_t FBottomLine = 0;
    int32_t FTopLineStart = 0;
    TLineHeights FLineHeights{InitialLineHeights};
    int32_t FHoverPos = -1;
    int32_t FCaretPos = 0;
    uint8_t FModified = 0;

    // The breaks of the content, in step with every edit.
    TLineIndex FLines;
    // Where the last painted element ended: new elements are placed there.
    int32_t FPenX = 0;
    int32_t FPenY = 0;
    // The caret exists in the window (created on focus), and where it was
    // last placed.
    bool FCaretCreated = false;
    int32_t FCaretX = 0;
    int32_t FCaretY = 0;
    // The vertical scroll range last set (-1: none yet).
    int32_t FVScrollMax = -1;
    // Styles Ctrl+B/I/U set without a selection for the next typed
    // characters; they hold while the caret stays at FTypingStylePos (-1: none).
    int32_t FTypingStylePos = -1;
    TFontStyles FTypingStyle = 0;

    // Records the edits into the undo history (EditRecorder.cpp).
    std::unique_ptr<TEditRecorder> FRecorder;
    friend class TEditRecorder;
};

// Letters, digits and '_': the word characters of PrevWordStart.
bool IsWordChar(uint8_t c);
// Tab, line break, paragraph break, space: the separators of NextWordStart.
bool IsWordSeparator(uint8_t c);
// t x K x ppi with K = 1/1440 held as an 80-bit extended value and both
// products rounded to its 64-bit mantissa, truncated toward zero; done in
// integers so that every compiler gives the same pixels.
int32_t TwipsToPixels(int32_t twips, int32_t pixelsPerInch);

} // namespace taldrin
