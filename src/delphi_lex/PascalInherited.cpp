#include "PascalInherited.h"

#include <string>
#include <unordered_map>

namespace taldrin::delphi {

namespace {

std::string LowerAscii(const std::string& s) {
    std::string r = s;
    for (char& c : r)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return r;
}

// The type of the property `name` declared with a type by `cls` itself, or empty.
const std::string* OwnType(const TTypeDecl& cls, const std::string& lowerName) {
    for (const auto* list : {&cls.Published, &cls.Public, &cls.Hidden})
        for (const TMemberDecl& m : *list)
            if (m.IsProperty && !m.TypeText.empty() && LowerAscii(m.PropertyName) == lowerName)
                return &m.TypeText;
    return nullptr;
}

} // namespace

void CompleteProperties(TUnitDecls& unit) {
    std::unordered_map<std::string, size_t> classes;
    for (size_t i = 0; i < unit.Types.size(); ++i)
        if (unit.Types[i].IsClass) classes.emplace(LowerAscii(unit.Types[i].Name), i);

    for (TTypeDecl& cls : unit.Types) {
        for (auto* list : {&cls.Public, &cls.Published}) {
            for (TMemberDecl& m : *list) {
                if (!m.IsProperty) continue;
                std::string lowerName = LowerAscii(m.PropertyName);
                // Walk up the ancestors declared in this unit; the step limit
                // ends a cycle of classes that name each other.
                std::string ancestor = cls.Ancestor;
                for (size_t steps = 0; m.TypeText.empty() && steps < unit.Types.size(); ++steps) {
                    auto it = classes.find(LowerAscii(ancestor));
                    if (it == classes.end()) break;
                    const TTypeDecl& base = unit.Types[it->second];
                    if (const std::string* type = OwnType(base, lowerName)) m.TypeText = *type;
                    ancestor = base.Ancestor;
                }
                m.Text = m.PropertyName + ":" + (m.TypeText.empty() ? "" : " " + m.TypeText);
            }
        }
    }
}

} // namespace taldrin::delphi
