/*
 * Keeps the conditional symbols in a set and the numeric symbol values in a map, both keyed by the
 * upper-cased name so that lookups ignore ASCII case. SetValue also defines its symbol, and
 * Undefine drops both the symbol and its value.
 */
#include "PascalDefines.h"

namespace taldrin::delphi {

// Only ASCII letters change case, so fpc, Fpc and FPC share one key.
std::string TPascalDefines::Key(std::string_view name) {
    std::string key(name);
    for (char& c : key)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    return key;
}

TPascalDefines TPascalDefines::Standard() {
    TPascalDefines d;
    for (const char* name : {"FPC", "UNIX", "LINUX", "CPU64", "CPUX86_64", "CPUAMD64",
                             "ENDIAN_LITTLE", "FPC_HAS_TYPE_DOUBLE", "LCL", "LCLGTK2"})
        d.Define(name);
    d.SetValue("FPC_VERSION", 3);
    d.SetValue("FPC_RELEASE", 2);
    d.SetValue("FPC_PATCH", 2);
    d.SetValue("FPC_FULLVERSION", 30202);
    return d;
}

void TPascalDefines::Define(std::string_view name) {
    FDefined.insert(Key(name));
}

void TPascalDefines::Undefine(std::string_view name) {
    FDefined.erase(Key(name));
    FValues.erase(Key(name));
}

bool TPascalDefines::IsDefined(std::string_view name) const {
    return FDefined.count(Key(name)) != 0;
}

// A symbol that is defined without a value, or not defined at all, reads as 0.
int64_t TPascalDefines::Value(std::string_view name) const {
    auto it = FValues.find(Key(name));
    return it == FValues.end() ? 0 : it->second;
}

void TPascalDefines::SetValue(std::string_view name, int64_t value) {
    FDefined.insert(Key(name));
    FValues[Key(name)] = value;
}

} // namespace taldrin::delphi
