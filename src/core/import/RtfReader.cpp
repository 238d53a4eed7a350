// The RTF state machine: groups, destinations, the font and colour tables,
// character formats and Unicode fallbacks.
#include "import/RtfReader.h"

#include <algorithm>
#include <optional>
#include <unordered_map>
#include <vector>

#include "import/RtfCodePages.h"
#include "import/RtfKeywords.h"
#include "import/RtfTextBuilder.h"
#include "import/RtfTokenizer.h"
#include "util/Cp1252.h"

namespace taldrin {

namespace {

// Where the characters of a group go.
enum class TDestination : uint8_t { Text, Skip, FontTable, ColorTable, Object };

// The state a group inherits from its parent and drops at its end.
struct TGroupState {
    int32_t FontNumber = -1; // -1: the document's default font (\deff)
    int32_t HalfPoints = 24; // RTF's default size, 12 points
    int32_t ColorIndex = -1; // -1: the automatic colour
    TFontStyles Style = 0;
    bool Hidden = false;
    uint8_t UnicodeSkip = 1; // \uc: fallback characters after each \u
    TDestination Destination = TDestination::Text;
    // After \*: the next control word names a destination, which is read
    // when this reader knows it and skipped otherwise.
    bool StarPending = false;
};

class TRtfReader {
  public:
    explicit TRtfReader(std::string_view rtf) : FTokens(rtf) {}
    TRtfText Read();

  private:
    TGroupState& State() { return FStack.back(); }
    void OpenGroup();
    void CloseGroup();
    void ControlWord(const TRtfToken& token);
    void TextWord(TRtfKeyword keyword, const TRtfToken& token);
    void ControlSymbol(uint8_t symbol);
    void Character(uint8_t c);
    // A byte of the document's text (plain or \'hh), in its code page.
    void DocumentByte(uint8_t c);
    uint16_t CurrentCodePage() const;
    void TextRun(std::string_view text);
    void UnicodeCharacter(int32_t param);
    void Paragraph();
    void CommitFont();
    void CommitColor();
    const TRtfCharFormat& CurrentFormat();
    // Swallows fallback characters after \u; true when `token` was one.
    bool SkipFallback(TRtfToken& token);

    TRtfTokenizer FTokens;
    TRtfTextBuilder FOut;
    // Outside the document's own group nothing is text.
    std::vector<TGroupState> FStack{TGroupState{.Destination = TDestination::Skip}};
    size_t FExcessDepth = 0; // groups opened beyond MaxRtfGroupDepth
    bool FDone = false;
    int32_t FPendingFallback = 0;
    // A \u high surrogate has given its "?"; the low half that follows adds none.
    bool FAfterHighSurrogate = false;

    uint16_t FDocumentCodePage = CodePageAnsi;
    TCodePageDecoder FDecoder;

    int32_t FDefaultFont = 0;
    std::unordered_map<int32_t, int32_t> FFonts; // font number -> face index
    // Font number -> the code page its \fcharset or \cpg declares.
    std::unordered_map<int32_t, uint16_t> FFontCodePages;
    std::vector<std::optional<TColor>> FColors; // nothing = the automatic colour

    // The font table entry being read.
    int32_t FEntryNumber = 0;
    std::string FEntryName;
    std::optional<uint16_t> FEntryCharsetPage; // from \fcharset
    std::optional<uint16_t> FEntryCpg;         // from \cpg, which wins
    // The colour table entry being read.
    int32_t FRed = 0, FGreen = 0, FBlue = 0;
    bool FColorGiven = false;

    TRtfCharFormat FFormat;
    bool FFormatValid = false;
};

// The longest face name read from the font table (the document keeps 31).
constexpr size_t MaxEntryName = 256;

TRtfText TRtfReader::Read() {
    TRtfToken token;
    while (!FDone && FTokens.Next(token)) {
        if (FPendingFallback > 0 && SkipFallback(token)) continue;
        const bool unicodeWord = token.Kind == TRtfTokenKind::ControlWord && token.Name == "u";
        if (!unicodeWord) FAfterHighSurrogate = false;
        // The halves of a double-byte character come in plain or \'hh bytes,
        // one after the other; anything else in between orphans the first.
        if (token.Kind != TRtfTokenKind::HexChar && token.Kind != TRtfTokenKind::Text)
            FDecoder.Reset();
        // \* followed by anything but a control word names no destination.
        if (State().StarPending && token.Kind != TRtfTokenKind::ControlWord) {
            State().StarPending = false;
            State().Destination = TDestination::Skip;
        }
        switch (token.Kind) {
        case TRtfTokenKind::GroupStart:
            OpenGroup();
            break;
        case TRtfTokenKind::GroupEnd:
            CloseGroup();
            break;
        case TRtfTokenKind::ControlWord:
            ControlWord(token);
            break;
        case TRtfTokenKind::ControlSymbol:
            ControlSymbol(token.Symbol);
            break;
        case TRtfTokenKind::HexChar:
            DocumentByte(token.Symbol);
            break;
        case TRtfTokenKind::Binary:
            break; // data of a picture or object, never text
        case TRtfTokenKind::Text:
            TextRun(token.Text);
            break;
        }
    }
    return FOut.Finish();
}

bool TRtfReader::SkipFallback(TRtfToken& token) {
    switch (token.Kind) {
    case TRtfTokenKind::GroupStart:
    case TRtfTokenKind::GroupEnd:
        FPendingFallback = 0; // a fallback never crosses a group boundary
        return false;
    case TRtfTokenKind::Text: {
        size_t n = std::min(token.Text.size(), static_cast<size_t>(FPendingFallback));
        FPendingFallback -= static_cast<int32_t>(n);
        token.Text.remove_prefix(n);
        return token.Text.empty();
    }
    default:
        --FPendingFallback; // a control word, symbol, \'hh or \bin counts as one
        return true;
    }
}

void TRtfReader::OpenGroup() {
    if (FStack.size() > MaxRtfGroupDepth) {
        ++FExcessDepth;
        return;
    }
    if (FStack.size() == 1)
        FStack.push_back(TGroupState{}); // the document's own group
    else
        FStack.push_back(FStack.back());
}

void TRtfReader::CloseGroup() {
    if (FExcessDepth > 0) {
        --FExcessDepth;
        return;
    }
    if (FStack.size() <= 1) { // a '}' before any '{': nothing of a document
        FDone = true;
        return;
    }
    // An entry whose ';' is missing still counts.
    if (State().Destination == TDestination::FontTable) CommitFont();
    FStack.pop_back();
    FFormatValid = false;
    if (FStack.size() == 1) FDone = true; // the document's own group has ended
}

void TRtfReader::ControlWord(const TRtfToken& token) {
    TGroupState& state = State();
    if (state.Destination == TDestination::Skip) return;
    const TRtfKeyword keyword = LookupRtfKeyword(token.Name);
    if (state.StarPending) {
        state.StarPending = false;
        if (!IsRtfDestination(keyword.Action)) {
            state.Destination = TDestination::Skip;
            return;
        }
    }
    switch (keyword.Action) {
    case TRtfAction::SkipGroup:
        state.Destination = TDestination::Skip;
        return;
    case TRtfAction::FontTable:
        state.Destination = TDestination::FontTable;
        FEntryName.clear();
        return;
    case TRtfAction::ColorTable:
        state.Destination = TDestination::ColorTable;
        FColorGiven = false;
        FRed = FGreen = FBlue = 0;
        return;
    case TRtfAction::Object:
        state.Destination = TDestination::Object;
        return;
    case TRtfAction::Result:
        if (state.Destination == TDestination::Object) state.Destination = TDestination::Text;
        return;
    case TRtfAction::FieldResult:
        return; // its text is the document's, like that of the field around it
    case TRtfAction::AnsiCodePage:
        if (token.HasParam && token.Param > 0 && token.Param <= 0xFFFF)
            FDocumentCodePage = static_cast<uint16_t>(token.Param);
        return;
    case TRtfAction::DocumentCharset:
        FDocumentCodePage = RtfCharsetCodePage(keyword.Value);
        return;
    case TRtfAction::Unicode:
        UnicodeCharacter(token.Param);
        return;
    case TRtfAction::UnicodeSkip:
        state.UnicodeSkip = static_cast<uint8_t>(std::clamp(token.Param, 0, 255));
        return;
    default:
        break;
    }
    switch (state.Destination) {
    case TDestination::Text:
        TextWord(keyword, token);
        break;
    case TDestination::FontTable:
        if (keyword.Action == TRtfAction::Font) {
            CommitFont();
            FEntryNumber = token.Param;
        } else if (keyword.Action == TRtfAction::FontCharset) {
            FEntryCharsetPage = CodePageOfCharset(token.Param);
        } else if (keyword.Action == TRtfAction::FontCodePage) {
            if (token.Param > 0 && token.Param <= 0xFFFF)
                FEntryCpg = static_cast<uint16_t>(token.Param);
        }
        break;
    case TDestination::ColorTable: {
        int32_t component = std::clamp(token.Param, 0, 255);
        if (keyword.Action == TRtfAction::Red) FRed = component;
        if (keyword.Action == TRtfAction::Green) FGreen = component;
        if (keyword.Action == TRtfAction::Blue) FBlue = component;
        if (keyword.Action == TRtfAction::Red || keyword.Action == TRtfAction::Green ||
            keyword.Action == TRtfAction::Blue)
            FColorGiven = true;
        break;
    }
    default:
        break;
    }
}

// A control word inside the text.
void TRtfReader::TextWord(TRtfKeyword keyword, const TRtfToken& token) {
    TGroupState& state = State();
    // A toggle without a parameter, or with any but 0, switches on.
    const bool on = !token.HasParam || token.Param != 0;
    auto setStyle = [&](TFontStyles style, bool set) {
        state.Style = set ? (state.Style | style) : (state.Style & ~style);
        FFormatValid = false;
    };
    switch (keyword.Action) {
    case TRtfAction::Plain:
        state.FontNumber = -1;
        state.HalfPoints = 24;
        state.ColorIndex = -1;
        state.Style = 0;
        state.Hidden = false;
        FFormatValid = false;
        break;
    case TRtfAction::Font:
        state.FontNumber = token.Param;
        FFormatValid = false;
        break;
    case TRtfAction::FontSize:
        state.HalfPoints = token.HasParam ? token.Param : 24;
        FFormatValid = false;
        break;
    case TRtfAction::ForeColor:
        state.ColorIndex = token.Param;
        FFormatValid = false;
        break;
    case TRtfAction::Bold:
        setStyle(fsBold, on);
        break;
    case TRtfAction::Italic:
        setStyle(fsItalic, on);
        break;
    case TRtfAction::Underline:
        setStyle(fsUnderline, on);
        break;
    case TRtfAction::UnderlineNone:
        setStyle(fsUnderline, false);
        break;
    case TRtfAction::StrikeOut:
        setStyle(fsStrikeOut, on);
        break;
    case TRtfAction::Hidden:
        state.Hidden = on;
        break;
    case TRtfAction::DefaultFont:
        FDefaultFont = token.Param;
        FFormatValid = false;
        break;
    case TRtfAction::Paragraph:
        Paragraph();
        break;
    case TRtfAction::LineBreak:
        FOut.Append('\n', CurrentFormat());
        break;
    case TRtfAction::Character:
        Character(keyword.Value);
        break;
    default:
        break;
    }
}

void TRtfReader::ControlSymbol(uint8_t symbol) {
    switch (symbol) {
    case '*': // the control word after it decides
        if (State().Destination != TDestination::Skip) State().StarPending = true;
        break;
    case '\\':
    case '{':
    case '}':
        Character(symbol);
        break;
    case '~':
        Character(0xA0); // non-breaking space
        break;
    case '_':
        Character('-'); // non-breaking hyphen
        break;
    case '\r':
    case '\n':
        if (State().Destination == TDestination::Text) Paragraph();
        break;
    default:
        break; // \- optional hyphen, \: index subentry, \| formula
    }
}

void TRtfReader::Paragraph() {
    if (State().Destination == TDestination::Text) FOut.EndParagraph();
}

void TRtfReader::Character(uint8_t c) {
    TGroupState& state = State();
    switch (state.Destination) {
    case TDestination::Text:
        if (!state.Hidden) FOut.Append(c, CurrentFormat());
        break;
    case TDestination::FontTable:
        if (c == ';')
            CommitFont();
        else if (FEntryName.size() < MaxEntryName)
            FEntryName.push_back(static_cast<char>(c));
        break;
    case TDestination::ColorTable:
        if (c == ';') CommitColor();
        break;
    default:
        break;
    }
}

void TRtfReader::DocumentByte(uint8_t c) {
    // A face name is converted as a whole when its entry ends, with the
    // entry's own code page.
    if (State().Destination != TDestination::Text)
        Character(c);
    else if (auto byte = FDecoder.Decode(CurrentCodePage(), c))
        Character(*byte);
}

// The code page of the text: the current font's, else the document's.
uint16_t TRtfReader::CurrentCodePage() const {
    const TGroupState& state = FStack.back();
    const int32_t number = state.FontNumber >= 0 ? state.FontNumber : FDefaultFont;
    auto page = FFontCodePages.find(number);
    return page == FFontCodePages.end() ? FDocumentCodePage : page->second;
}

void TRtfReader::TextRun(std::string_view text) {
    TGroupState& state = State();
    if (state.Destination == TDestination::Text) {
        const uint16_t codePage = CurrentCodePage();
        const bool bytesStand = codePage == CodePageAnsi || codePage == CodePageSymbol;
        if (bytesStand && !FDecoder.TrailPending()) {
            if (!state.Hidden) FOut.AppendText(text, CurrentFormat());
            return;
        }
        for (char c : text)
            DocumentByte(static_cast<uint8_t>(c));
        return;
    }
    if (state.Destination != TDestination::FontTable &&
        state.Destination != TDestination::ColorTable)
        return;
    for (char c : text)
        Character(static_cast<uint8_t>(c));
}

// \uN: the character when cp1252 has it (and its fallback is skipped),
// otherwise the fallback that follows stands for it.
void TRtfReader::UnicodeCharacter(int32_t param) {
    TGroupState& state = State();
    // Writers give characters above 32767 as negative numbers.
    const char32_t codePoint = static_cast<char32_t>(param < 0 ? param + 65536 : param);
    const bool highSurrogate = codePoint >= 0xD800 && codePoint <= 0xDBFF;
    const bool lowSurrogate = codePoint >= 0xDC00 && codePoint <= 0xDFFF;
    if (lowSurrogate && FAfterHighSurrogate) {
        // The second half of a character whose "?" the first half gave.
        FAfterHighSurrogate = false;
        FPendingFallback = state.UnicodeSkip;
        return;
    }
    if (highSurrogate) {
        // A character beyond the 16-bit range: cp1252 has none of them, and
        // the pair's two fallbacks must not make two characters of one.
        Character('?');
        FPendingFallback = state.UnicodeSkip;
        FAfterHighSurrogate = true;
        return;
    }
    if (auto byte = UnicodeToCp1252(codePoint)) {
        Character(*byte);
        FPendingFallback = state.UnicodeSkip;
    } else if (state.UnicodeSkip == 0) {
        Character('?'); // nothing else will stand for it
    }
}

void TRtfReader::CommitFont() {
    const std::optional<uint16_t> codePage = FEntryCpg ? FEntryCpg : FEntryCharsetPage;
    if (!FEntryName.empty()) {
        FFonts[FEntryNumber] =
            FOut.AddFace(CodePageToCp1252(codePage.value_or(FDocumentCodePage), FEntryName));
        if (codePage)
            FFontCodePages[FEntryNumber] = *codePage;
        else
            FFontCodePages.erase(FEntryNumber); // a font number defined again
        FFormatValid = false;
    }
    FEntryName.clear();
    FEntryCharsetPage.reset();
    FEntryCpg.reset();
}

void TRtfReader::CommitColor() {
    if (FColorGiven)
        FColors.push_back(static_cast<TColor>(FRed | (FGreen << 8) | (FBlue << 16)));
    else
        FColors.push_back(std::nullopt);
    FRed = FGreen = FBlue = 0;
    FColorGiven = false;
    FFormatValid = false;
}

const TRtfCharFormat& TRtfReader::CurrentFormat() {
    if (FFormatValid) return FFormat;
    const TGroupState& state = State();
    TRtfCharFormat format;
    const int32_t number = state.FontNumber >= 0 ? state.FontNumber : FDefaultFont;
    auto font = FFonts.find(number);
    format.Face = font == FFonts.end() ? -1 : font->second;
    // Whole points, kept within the one-byte size field; never 0, which
    // would be no font at all.
    format.Size = static_cast<uint8_t>(std::clamp(state.HalfPoints / 2, 1, 255));
    if (state.ColorIndex >= 0 && static_cast<size_t>(state.ColorIndex) < FColors.size() &&
        FColors[static_cast<size_t>(state.ColorIndex)]) {
        format.AutoColor = false;
        format.Color = *FColors[static_cast<size_t>(state.ColorIndex)];
    }
    format.Style = state.Style;
    FFormat = format;
    FFormatValid = true;
    return FFormat;
}

} // namespace

TRtfText ReadRtf(std::string_view rtf) {
    return TRtfReader(rtf).Read();
}

} // namespace taldrin
