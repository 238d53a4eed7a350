#pragma once
// TLineIndex: the positions of the break elements (line breaks and paragraph
// breaks) of an editor's content, kept in step with every insertion and
// deletion, so that line numbers and line starts are found by a binary
// search instead of a walk from the start of the topic.
//
// Typing shifts every later break by one. Instead of touching them all, the
// index keeps one pending shift that applies to the breaks from a step
// position on (the scheme of Scintilla's partitioning): edits near the last
// edit move the step a short way, so a keystroke costs about the same in a
// topic of a million elements as in one of a thousand.
#include <cstddef>
#include <cstdint>
#include <vector>

namespace taldrin {

class TLineIndex {
  public:
    // Indexes the breaks among the first `len` codes of `text`.
    void Rebuild(const uint8_t* text, int32_t len);
    void Clear();

    // The `n` codes at `pos` were inserted; `codes` are them.
    void Inserted(int32_t pos, const uint8_t* codes, int32_t n);
    // The `n` codes at `pos` were removed.
    void Deleted(int32_t pos, int32_t n);

    int32_t BreakCount() const { return static_cast<int32_t>(FPos.size()); }
    // Position of break k (0-based, 0 <= k < BreakCount()).
    int32_t BreakPos(int32_t k) const {
        return FPos[static_cast<size_t>(k)] + (k >= FStepIndex ? FStep : 0);
    }
    // Number of breaks at positions below `pos`.
    int32_t BreaksBefore(int32_t pos) const;

  private:
    // Makes the pending shift apply from break k on.
    void MoveStepTo(int32_t k);

    std::vector<int32_t> FPos; // break positions, without the pending shift
    int32_t FStepIndex = 0;    // the pending shift applies from here on
    int32_t FStep = 0;
};

} // namespace taldrin
