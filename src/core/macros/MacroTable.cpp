#include "macros/MacroTable.h"

#include "macros/BuiltInMacros.h"
#include "util/Convert.h"

namespace taldrin {

std::string MacroSection(std::string_view name) {
    return std::string(MacroTableSection) + "/" + UpperCase(name);
}

void SeedMacroTable(ISettingsStore& store) {
    auto back = store.ReadString(MacroSection("Back"), std::string(MacroArgsValue));
    if (back && !back->empty()) return;
    for (const TMacroRecord& m : BuiltInMacros) {
        const std::string section = MacroSection(m.Name);
        store.WriteString(section, std::string(MacroArgsValue), std::string(m.Args));
        store.WriteString(section, std::string(MacroReqArgsValue), IntToStr(m.ReqArgs));
    }
}

std::optional<TMacroSignature> LookupMacro(ISettingsStore& store, std::string_view name) {
    // A slash or backslash would address another section ("Back/" would
    // find BACK), and no help macro name holds one.
    if (name.empty() || name.find_first_of("/\\") != std::string_view::npos) return std::nullopt;
    const std::string section = MacroSection(name);
    auto args = store.ReadString(section, std::string(MacroArgsValue));
    if (!args || args->empty()) return std::nullopt;
    TMacroSignature sig;
    sig.Args = std::move(*args);
    // An author's entry may lack the count or carry a bad one: then every
    // argument of the signature is required.
    if (auto req = store.ReadString(section, std::string(MacroReqArgsValue)))
        sig.ReqArgs = TryStrToInt(Trim(*req)).value_or(0);
    return sig;
}

} // namespace taldrin
