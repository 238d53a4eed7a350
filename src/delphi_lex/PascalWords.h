#pragma once
// The words of Object Pascal that the parser treats specially. Pascal is
// case-insensitive: an identifier is matched against this table in lower
// case. Reserved words are keywords everywhere; the others are keywords only
// where the parser expects them (a field may be called Read or Index).
#include <cstdint>
#include <string_view>

namespace taldrin::delphi {

enum class TWord : uint8_t {
    None,
    // reserved words
    And,
    Array,
    As,
    Asm,
    Begin,
    Case,
    Class,
    Const,
    Constructor,
    Destructor,
    Dispinterface,
    Div,
    Do,
    Downto,
    Else,
    End,
    Except,
    Exports,
    File,
    Finalization,
    Finally,
    For,
    Function,
    Goto,
    If,
    Implementation,
    In,
    Inherited,
    Initialization,
    Inline,
    Interface,
    Is,
    Label,
    Library,
    Mod,
    Nil,
    Not,
    Object,
    Of,
    Or,
    Packed,
    Procedure,
    Program,
    Property,
    Raise,
    Record,
    Repeat,
    Resourcestring,
    Set,
    Shl,
    Shr,
    String,
    Then,
    Threadvar,
    To,
    Try,
    Type,
    Unit,
    Until,
    Uses,
    Var,
    While,
    With,
    Xor,
    // words with a meaning in some places only
    Absolute,
    Abstract,
    Automated,
    Bitpacked,
    Constref,
    Cppclass,
    Default,
    Deprecated,
    Experimental,
    External,
    Generic,
    Helper,
    Implements,
    Index,
    Message,
    Nodefault,
    Objccategory,
    Objcclass,
    Objcprotocol,
    Operator,
    Out,
    Platform,
    Private,
    Protected,
    Public,
    Published,
    Read,
    Readonly,
    Reference,
    Sealed,
    Specialize,
    Stored,
    Strict,
    Unimplemented,
    Write,
    Writeonly,
    Dispid,
    Add,
    Remove,
    Cvar,
    Nested,
};

// The word for an identifier spelled in any case; None when it is no word of the table.
TWord LookupWord(std::string_view identifier);

// Reserved words cannot be identifiers and are always written in lower case.
bool IsReservedWord(TWord word);

// Method and routine directives (virtual, override, cdecl, ...), including
// the calling conventions, in lower case.
bool IsRoutineDirective(std::string_view lowerName);

// The calling conventions that may follow a procedural type.
bool IsCallingConvention(std::string_view lowerName);

} // namespace taldrin::delphi
