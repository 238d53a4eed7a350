#pragma once
// TModifiedFlag: the project's modified flag, which also counts how often it
// was set. The undo history compares the count with the one it last saw, so
// it knows when something outside the history changed the project (a topic
// property, a new topic) or declared it saved.
#include <cstdint>

namespace taldrin {

class TModifiedFlag {
  public:
    TModifiedFlag() = default;
    TModifiedFlag(bool value) : FValue(value) {}
    TModifiedFlag& operator=(bool value) {
        FValue = value;
        ++FSets;
        return *this;
    }
    operator bool() const { return FValue; }
    // How often the flag was set, to either value.
    uint64_t Sets() const { return FSets; }

  private:
    bool FValue = false;
    uint64_t FSets = 0;
};

// What the undo histories know of the modified flag: how often it had been
// set when they last looked, and whether something they do not record
// changed the project since it was saved (then undoing never clears it).
struct TContentSavePoint {
    uint64_t SeenSets = 0;
    bool OutsideChange = false;
};

} // namespace taldrin
