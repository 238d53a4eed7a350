/*
 * Classifies Pascal identifiers. LookupWord maps a name in any ASCII case to its TWord through a
 * hash table built once from kWords. Two lists of lower-case names tell whether a word is a
 * calling convention or another routine directive. Callers of those checks must lower-case the
 * name first, because the comparisons are exact. IsReservedWord uses only the order of the TWord
 * values.
 */
#include "PascalWords.h"

#include <algorithm>
#include <iterator>
#include <unordered_map>

namespace taldrin::delphi {

namespace {

// Pairs a lower-case spelling with its TWord.
struct TWordName {
    std::string_view Name;
    TWord Word;
};

// Every spelling is lower-case, because LookupWord lowers the identifier before it searches.
constexpr TWordName kWords[] = {
    {"and", TWord::And},
    {"array", TWord::Array},
    {"as", TWord::As},
    {"asm", TWord::Asm},
    {"begin", TWord::Begin},
    {"case", TWord::Case},
    {"class", TWord::Class},
    {"const", TWord::Const},
    {"constructor", TWord::Constructor},
    {"destructor", TWord::Destructor},
    {"dispinterface", TWord::Dispinterface},
    {"div", TWord::Div},
    {"do", TWord::Do},
    {"downto", TWord::Downto},
    {"else", TWord::Else},
    {"end", TWord::End},
    {"except", TWord::Except},
    {"exports", TWord::Exports},
    {"file", TWord::File},
    {"finalization", TWord::Finalization},
    {"finally", TWord::Finally},
    {"for", TWord::For},
    {"function", TWord::Function},
    {"goto", TWord::Goto},
    {"if", TWord::If},
    {"implementation", TWord::Implementation},
    {"in", TWord::In},
    {"inherited", TWord::Inherited},
    {"initialization", TWord::Initialization},
    {"inline", TWord::Inline},
    {"interface", TWord::Interface},
    {"is", TWord::Is},
    {"label", TWord::Label},
    {"library", TWord::Library},
    {"mod", TWord::Mod},
    {"nil", TWord::Nil},
    {"not", TWord::Not},
    {"object", TWord::Object},
    {"of", TWord::Of},
    {"or", TWord::Or},
    {"packed", TWord::Packed},
    {"procedure", TWord::Procedure},
    {"program", TWord::Program},
    {"property", TWord::Property},
    {"raise", TWord::Raise},
    {"record", TWord::Record},
    {"repeat", TWord::Repeat},
    {"resourcestring", TWord::Resourcestring},
    {"set", TWord::Set},
    {"shl", TWord::Shl},
    {"shr", TWord::Shr},
    {"string", TWord::String},
    {"then", TWord::Then},
    {"threadvar", TWord::Threadvar},
    {"to", TWord::To},
    {"try", TWord::Try},
    {"type", TWord::Type},
    {"unit", TWord::Unit},
    {"until", TWord::Until},
    {"uses", TWord::Uses},
    {"var", TWord::Var},
    {"while", TWord::While},
    {"with", TWord::With},
    {"xor", TWord::Xor},
    {"absolute", TWord::Absolute},
    {"abstract", TWord::Abstract},
    {"automated", TWord::Automated},
    {"bitpacked", TWord::Bitpacked},
    {"constref", TWord::Constref},
    {"cppclass", TWord::Cppclass},
    {"default", TWord::Default},
    {"deprecated", TWord::Deprecated},
    {"experimental", TWord::Experimental},
    {"external", TWord::External},
    {"generic", TWord::Generic},
    {"helper", TWord::Helper},
    {"implements", TWord::Implements},
    {"index", TWord::Index},
    {"message", TWord::Message},
    {"nodefault", TWord::Nodefault},
    {"objccategory", TWord::Objccategory},
    {"objcclass", TWord::Objcclass},
    {"objcprotocol", TWord::Objcprotocol},
    {"operator", TWord::Operator},
    {"out", TWord::Out},
    {"platform", TWord::Platform},
    {"private", TWord::Private},
    {"protected", TWord::Protected},
    {"public", TWord::Public},
    {"published", TWord::Published},
    {"read", TWord::Read},
    {"readonly", TWord::Readonly},
    {"reference", TWord::Reference},
    {"sealed", TWord::Sealed},
    {"specialize", TWord::Specialize},
    {"stored", TWord::Stored},
    {"strict", TWord::Strict},
    {"unimplemented", TWord::Unimplemented},
    {"write", TWord::Write},
    {"writeonly", TWord::Writeonly},
    {"dispid", TWord::Dispid},
    {"add", TWord::Add},
    {"remove", TWord::Remove},
    {"cvar", TWord::Cvar},
    {"nested", TWord::Nested},
};

// Exact lower-case names, searched linearly by IsCallingConvention; there are 25 of them.
constexpr std::string_view kCallingConventions[] = {
    "cdecl",         "cppdecl",        "far",
    "far16",         "fastcall",       "hardfloat",
    "interrupt",     "ms_abi_cdecl",   "ms_abi_default",
    "mwpascal",      "near",           "oldfpccall",
    "pascal",        "register",       "safecall",
    "saveregisters", "softfloat",      "stdcall",
    "syscall",       "sysv_abi_cdecl", "sysv_abi_default",
    "varargs",       "vectorcall",     "winapi",
    "cblock",
};

// Together with kCallingConventions, these are the names IsRoutineDirective accepts; winapi is in
// both lists and is found by the first search.
constexpr std::string_view kOtherDirectives[] = {
    "abstract", "alias",         "assembler",    "compilerproc", "deprecated",   "dispid",
    "dynamic",  "enumerator",    "experimental", "export",       "external",     "final",
    "forward",  "inline",        "internconst",  "internproc",   "iocheck",      "library",
    "local",    "message",       "noinline",     "noreturn",     "nostackframe", "optional",
    "overload", "override",      "platform",     "reintroduce",  "required",     "rtlproc",
    "static",   "unimplemented", "virtual",      "weakexternal", "winapi",
};

// A function-local static, so C++ builds the table once, even with several threads; its keys view
// the constant literals of kWords, which live for the whole program.
const std::unordered_map<std::string_view, TWord>& WordTable() {
    static const std::unordered_map<std::string_view, TWord> table = [] {
        std::unordered_map<std::string_view, TWord> t;
        for (const auto& w : kWords)
            t.emplace(w.Name, w.Word);
        return t;
    }();
    return table;
}

} // namespace

TWord LookupWord(std::string_view identifier) {
    // No word of the table is longer than this; longer identifiers are plain names.
    constexpr size_t kLongest = 16;
    // Rejecting names longer than 16 characters also keeps the copy below inside the fixed buffer.
    if (identifier.empty() || identifier.size() > kLongest) return TWord::None;
    // Lower-cases ASCII letters into a stack buffer instead of a new string: "BEGIN" becomes
    // "begin" and finds TWord::Begin, and other bytes are copied unchanged.
    char lower[kLongest];
    for (size_t i = 0; i < identifier.size(); ++i) {
        char c = identifier[i];
        lower[i] = (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
    }
    const auto& table = WordTable();
    // The view covers only the filled part of the buffer.
    auto it = table.find(std::string_view(lower, identifier.size()));
    return it == table.end() ? TWord::None : it->second;
}

bool IsReservedWord(TWord word) {
    // A range test over the enumeration, true for every TWord declared from And to Xor.
    return word >= TWord::And && word <= TWord::Xor;
}

bool IsCallingConvention(std::string_view lowerName) {
    // lowerName must already be lower-case: "cdecl" is found, "CDECL" is not.
    return std::find(std::begin(kCallingConventions), std::end(kCallingConventions), lowerName) !=
           std::end(kCallingConventions);
}

bool IsRoutineDirective(std::string_view lowerName) {
    // A calling convention counts as a directive too, so both "stdcall" and "override" give true.
    return IsCallingConvention(lowerName) ||
           std::find(std::begin(kOtherDirectives), std::end(kOtherDirectives), lowerName) !=
               std::end(kOtherDirectives);
}

} // namespace taldrin::delphi
