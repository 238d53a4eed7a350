// Fuzz target: the Object Pascal scanner and parser of the Delphi.LEX
// library, and the tree it writes. Any input must end in a tree or in a unit
// error, never in a crash; and every tree written must load as a tree file
// of at most four levels, its lines whole. The topic contexts of its nodes
// must suit the help compiler: letters, digits, "_" and "." only, and never
// one for two different node contexts.
#include <cstdint>
#include <cstdlib>
#include <map>
#include <string>
#include <string_view>

#include "PascalUnit.h"
#include "import/DeclTreeContexts.h"
#include "import/DeclTreeFile.h"
#include "import/DeclTreeKeys.h"
#include "util/Errors.h"

namespace {

// One include file so that {$I} and the symbols it defines are reached.
bool ReadInclude(const std::string& name, const std::string&, std::string& path,
                 std::string& text) {
    if (name != "a.inc") return false;
    path = name;
    text = "{$DEFINE FROM_INCLUDE} TIncluded = (one, two);";
    return true;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string_view source(reinterpret_cast<const char*>(data), size);
    std::string tree;
    try {
        tree = taldrin::delphi::ParsePascalUnitToTree("fuzz.pas", source, ReadInclude);
    } catch (const taldrin::delphi::EUnitError&) {
        return 0;
    }
    taldrin::TDeclTree loaded;
    try {
        taldrin::LoadDeclTree(tree, "fuzz tree", loaded);
    } catch (const taldrin::EReadError&) {
        std::abort(); // the writer made a tree file the loader refuses
    }
    if (loaded.Empty() || loaded.Roots().size() != 1) std::abort();
    for (size_t i = 0; i < loaded.Count(); ++i)
        if (loaded.Level(i) > 3) std::abort();

    const taldrin::TDeclTreeContexts contexts(loaded);
    std::map<std::string, std::string> nodeContextOf;
    for (size_t i = 0; i < loaded.Count(); ++i) {
        const std::string& context = contexts.Of(i);
        for (char c : context)
            if (!((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') ||
                  c == '_' || c == '.'))
                std::abort();
        auto [it, added] = nodeContextOf.emplace(context, taldrin::NodeContext(loaded, i));
        if (!added && it->second != taldrin::NodeContext(loaded, i)) std::abort();
    }
    return 0;
}
