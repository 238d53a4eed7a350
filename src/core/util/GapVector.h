#pragma once
// TGapVector: a sequence of values with a movable gap at the last edit point,
// so that inserting or erasing where the user types moves nothing. A topic's
// elements and the editor's per-element layout are both held in one.
#include <algorithm>
#include <cstddef>
#include <span>
#include <utility>
#include <vector>

namespace taldrin {

template <class T> class TGapVector {
  public:
    size_t size() const { return FItems.size() - FGapLen; }
    bool empty() const { return size() == 0; }

    T& operator[](size_t i) { return FItems[i < FGapStart ? i : i + FGapLen]; }
    const T& operator[](size_t i) const { return FItems[i < FGapStart ? i : i + FGapLen]; }

    // The values as two contiguous runs, before and after the gap, for loops
    // that read every value and should not pay for the gap test each time.
    std::span<const T> Front() const { return {FItems.data(), FGapStart}; }
    std::span<const T> Back() const {
        return {FItems.data() + FGapStart + FGapLen, FItems.size() - FGapStart - FGapLen};
    }

    void clear() {
        FItems.clear();
        FItems.shrink_to_fit();
        FGapStart = FGapLen = 0;
    }
    void assign(size_t n, const T& value) {
        FItems.assign(n, value);
        FGapStart = FGapLen = 0;
    }
    // Grows or shrinks at the end; new values are `value`.
    void resize(size_t n, const T& value = T{}) {
        if (n > size())
            insert(size(), n - size(), value);
        else
            erase(n, size() - n);
    }
    void insert(size_t pos, size_t n, const T& value) {
        reserve_at(pos, n);
        std::fill_n(FItems.begin() + static_cast<std::ptrdiff_t>(FGapStart), n, value);
        FGapStart += n;
        FGapLen -= n;
    }
    void insert(size_t pos, T item) {
        reserve_at(pos, 1);
        FItems[FGapStart] = std::move(item);
        ++FGapStart;
        --FGapLen;
    }
    // The erased values join the gap; whatever they own is freed now.
    void erase(size_t pos, size_t n) {
        if (pos >= size()) return;
        n = std::min(n, size() - pos);
        MoveGapTo(pos);
        for (size_t i = 0; i < n; ++i)
            FItems[FGapStart + FGapLen + i] = T{};
        FGapLen += n;
    }
    // Room for n insertions at pos at once, so a long paste grows the array once.
    void reserve_at(size_t pos, size_t n) {
        MoveGapTo(std::min(pos, size()));
        if (FGapLen < n) Grow(n - FGapLen);
    }
    // Exactly the room for n values in all, at the end (readers know their count).
    void reserve_total(size_t n) {
        if (n > size() + FGapLen) {
            MoveGapTo(size());
            Regrow(n - size() - FGapLen);
        }
    }
    size_t capacity_bytes() const { return FItems.capacity() * sizeof(T); }

  private:
    void MoveGapTo(size_t pos) {
        auto base = FItems.begin();
        if (FGapLen != 0) {
            if (pos < FGapStart)
                std::move_backward(base + static_cast<std::ptrdiff_t>(pos),
                                   base + static_cast<std::ptrdiff_t>(FGapStart),
                                   base + static_cast<std::ptrdiff_t>(FGapStart + FGapLen));
            else if (pos > FGapStart)
                std::move(base + static_cast<std::ptrdiff_t>(FGapStart + FGapLen),
                          base + static_cast<std::ptrdiff_t>(pos + FGapLen),
                          base + static_cast<std::ptrdiff_t>(FGapStart));
        }
        FGapStart = pos;
    }
    void Grow(size_t atLeast) {
        // The gap grows with the content but stays small beside it, so the
        // array keeps close to sizeof(T) bytes per value.
        Regrow(std::max(atLeast, std::clamp<size_t>(size() / 16, 64, 16384)));
    }
    // Widens the gap by exactly `extra`, moving the values into a new array.
    void Regrow(size_t extra) {
        std::vector<T> grown;
        grown.reserve(FItems.size() + extra);
        for (size_t i = 0; i < FGapStart; ++i)
            grown.push_back(std::move(FItems[i]));
        grown.resize(FGapStart + FGapLen + extra);
        for (size_t i = FGapStart + FGapLen; i < FItems.size(); ++i)
            grown.push_back(std::move(FItems[i]));
        FItems = std::move(grown);
        FGapLen += extra;
    }

    std::vector<T> FItems; // values and the gap
    size_t FGapStart = 0;
    size_t FGapLen = 0;
};

} // namespace taldrin
