#pragma once
// TGapVector: a sequence of plain values with a movable gap at the last edit
// point, so that inserting or erasing where the user types moves nothing.
// The editor keeps its per-element layout in one, in step with the elements.
#include <algorithm>
#include <cstddef>
#include <type_traits>
#include <vector>

namespace taldrin {

template <class T> class TGapVector {
    static_assert(std::is_trivially_copyable_v<T>, "TGapVector holds plain values");

  public:
    size_t size() const { return FItems.size() - FGapLen; }

    T& operator[](size_t i) { return FItems[i < FGapStart ? i : i + FGapLen]; }
    const T& operator[](size_t i) const { return FItems[i < FGapStart ? i : i + FGapLen]; }

    void clear() {
        FItems.clear();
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
        pos = std::min(pos, size());
        MoveGapTo(pos);
        if (FGapLen < n) Grow(n - FGapLen);
        std::fill_n(FItems.begin() + static_cast<std::ptrdiff_t>(FGapStart), n, value);
        FGapStart += n;
        FGapLen -= n;
    }
    void erase(size_t pos, size_t n) {
        if (pos >= size()) return;
        n = std::min(n, size() - pos);
        MoveGapTo(pos);
        FGapLen += n;
    }

  private:
    void MoveGapTo(size_t pos) {
        auto base = FItems.begin();
        if (FGapLen != 0) {
            if (pos < FGapStart)
                std::copy_backward(base + static_cast<std::ptrdiff_t>(pos),
                                   base + static_cast<std::ptrdiff_t>(FGapStart),
                                   base + static_cast<std::ptrdiff_t>(FGapStart + FGapLen));
            else if (pos > FGapStart)
                std::copy(base + static_cast<std::ptrdiff_t>(FGapStart + FGapLen),
                          base + static_cast<std::ptrdiff_t>(pos + FGapLen),
                          base + static_cast<std::ptrdiff_t>(FGapStart));
        }
        FGapStart = pos;
    }
    void Grow(size_t atLeast) {
        // The gap grows with the content but stays small beside it.
        size_t extra = std::max(atLeast, std::clamp<size_t>(size() / 16, 64, 16384));
        FItems.insert(FItems.begin() + static_cast<std::ptrdiff_t>(FGapStart + FGapLen), extra,
                      T{});
        FGapLen += extra;
    }

    std::vector<T> FItems; // values and the gap
    size_t FGapStart = 0;
    size_t FGapLen = 0;
};

} // namespace taldrin
