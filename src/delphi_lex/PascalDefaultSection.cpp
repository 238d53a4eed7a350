#include "PascalDefaultSection.h"

#include <string>
#include <unordered_map>

namespace taldrin::delphi {

namespace {

std::string LowerAscii(std::string_view s) {
    std::string r(s);
    for (char& c : r)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return r;
}

// True when `cls` carries run-time type information, through itself or an
// ancestor, and so publishes its unlabelled members.
bool ChainHasTypeInfo(const TUnitDecls& unit,
                      const std::unordered_map<std::string, size_t>& classes,
                      const std::string& unitName, const TTypeDecl& cls) {
    if (cls.TypeInfo) return true;
    std::string ancestor = LowerAscii(cls.Ancestor);
    // The step limit ends a cycle of classes that name each other.
    for (size_t steps = 0; steps <= unit.Types.size(); ++steps) {
        // A name qualified with this unit's own name is a class of the unit.
        if (ancestor.size() > unitName.size() + 1 && ancestor.starts_with(unitName) &&
            ancestor[unitName.size()] == '.')
            ancestor.erase(0, unitName.size() + 1);
        if (ancestor.empty() || ancestor == "tobject" || ancestor == "system.tobject" ||
            ancestor == "tinterfacedobject" || ancestor == "system.tinterfacedobject")
            return false;
        auto it = classes.find(ancestor);
        if (it == classes.end()) {
            // Declared elsewhere: TPersistent and the component classes carry
            // type information; so is any other class taken to.
            return true;
        }
        const TTypeDecl& base = unit.Types[it->second];
        if (base.TypeInfo || ancestor == "tpersistent" || ancestor.ends_with(".tpersistent"))
            return true;
        ancestor = LowerAscii(base.Ancestor);
    }
    return false;
}

} // namespace

void PlaceUnlabelledMembers(TUnitDecls& unit) {
    std::unordered_map<std::string, size_t> classes;
    for (size_t i = 0; i < unit.Types.size(); ++i)
        if (unit.Types[i].IsClass) classes.emplace(LowerAscii(unit.Types[i].Name), i);
    const std::string unitName = LowerAscii(unit.UnitName);

    for (TTypeDecl& cls : unit.Types) {
        if (cls.Unlabelled.empty()) continue;
        auto& section = ChainHasTypeInfo(unit, classes, unitName, cls) ? cls.Published : cls.Public;
        // They stand before every labelled member of the class.
        section.insert(section.begin(), std::make_move_iterator(cls.Unlabelled.begin()),
                       std::make_move_iterator(cls.Unlabelled.end()));
        cls.Unlabelled.clear();
    }
}

} // namespace taldrin::delphi
