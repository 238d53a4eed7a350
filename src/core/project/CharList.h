#pragma once
// TCharList: the element list of a topic, held by value in a gap buffer.
//
// Elements sit in one array with a movable gap at the last edit point, so
// that typing in a long topic moves no elements at all, and a plain
// character costs sizeof(TChar) bytes and no allocation of its own.
// Indices are element positions; they skip the gap.
#include <cstddef>

#include "project/Char.h"
#include "util/GapVector.h"

namespace taldrin {

class TCharList {
  public:
    size_t size() const { return FItems.size(); }
    bool empty() const { return FItems.empty(); }

    TChar& operator[](size_t i) { return FItems[i]; }
    const TChar& operator[](size_t i) const { return FItems[i]; }

    // The elements as two contiguous runs: [0, Front().size()) and the rest.
    std::span<const TChar> Front() const { return FItems.Front(); }
    std::span<const TChar> Back() const { return FItems.Back(); }

    void Insert(size_t pos, TChar item) { FItems.insert(pos, std::move(item)); }
    void PushBack(TChar item) { Insert(size(), std::move(item)); }
    // Removes the elements and frees what they own.
    void Erase(size_t pos, size_t count) { FItems.erase(pos, count); }
    void Clear() { FItems.clear(); }
    // Makes room for n elements in total without moving them again (used by readers).
    void Reserve(size_t n) { FItems.reserve_total(n); }
    // Makes room for n insertions at pos at once, so a long paste or import
    // grows the array once instead of many times.
    void ReserveAt(size_t pos, size_t n) { FItems.reserve_at(pos, n); }

    // Bytes held by the list itself (the array with its gap), for memory figures.
    size_t ArrayBytes() const { return FItems.capacity_bytes(); }

    template <class Item, class List> class Iter {
      public:
        Iter(List* list, size_t i) : FList(list), FIndex(i) {}
        Item& operator*() const { return (*FList)[FIndex]; }
        Item* operator->() const { return &(*FList)[FIndex]; }
        Iter& operator++() {
            ++FIndex;
            return *this;
        }
        bool operator==(const Iter& o) const { return FIndex == o.FIndex; }

      private:
        List* FList;
        size_t FIndex;
    };
    using iterator = Iter<TChar, TCharList>;
    using const_iterator = Iter<const TChar, const TCharList>;
    iterator begin() { return {this, 0}; }
    iterator end() { return {this, size()}; }
    const_iterator begin() const { return {this, 0}; }
    const_iterator end() const { return {this, size()}; }

  private:
    TGapVector<TChar> FItems;
};

} // namespace taldrin
