/*
 * Implements the element's lazily allocated extra block, its deep copy and heap estimate, and the
 * element record shared by project files and the clipboard. A record is the character byte, a
 * 16-bit presence mask, then only the fields that differ from their defaults, in a fixed order
 * with the strings last. One writer and one reader template serve both formats; they differ only
 * in the string form, chosen at compile time. ReadData presets and then translates the font index
 * around ReadRecord, while LoadFromStream keeps whatever the element already holds.
 */
#include "project/Char.h"

#include "project/Filer.h"
#include "project/FontTranslation.h"

namespace taldrin {

namespace {
// Presence bits of the element record.
constexpr uint16_t pfFontName = 0x0001, pfFontSize = 0x0002, pfColor = 0x0004, pfJumpKind = 0x0008,
                   pfKind = 0x0010, pfFontStyle = 0x0020, pfJumpType = 0x0040, pfJump = 0x0080,
                   pfBmpName = 0x0100, pfHelpName = 0x0200, pfHelpContext = 0x0400,
                   pfMacroStr = 0x0800, pfWindowType = 0x1000;
} // namespace

// Every setter that stores something goes through here, so the block exists only once a non-empty
// string or a picture arrives.
TChar::TExtra& TChar::Extra() {
    if (!FExtra) FExtra = std::make_unique<TExtra>();
    return *FExtra;
}

void TChar::SetString(std::string TExtra::*field, std::string value) {
    // An empty string on an element without the block allocates nothing, which keeps plain
    // characters free of heap use; with the block present it overwrites the field.
    if (value.empty() && !FExtra) return;
    Extra().*field = std::move(value);
}

void TChar::SetBitmap(TBitmap picture) {
    Extra().Bitmap = std::make_unique<TBitmap>(std::move(picture));
}

// Keeps the block and its strings; only the picture goes.
void TChar::ClearBitmap() {
    if (FExtra) FExtra->Bitmap.reset();
}

void TChar::Assign(const TChar& o) {
    Ch = o.Ch;
    Kind = o.Kind;
    FontName = o.FontName;
    FontSize = o.FontSize;
    Color = o.Color;
    FontStyle = o.FontStyle;
    JumpKind = o.JumpKind;
    JumpType = o.JumpType;
    Jump = o.Jump;
    // Dropping our block here means the copy keeps no strings or picture left over from this
    // element's earlier content.
    if (!o.FExtra) {
        FExtra.reset();
        return;
    }
    // A new block is built and swapped in at the end, and the picture is copied, so two elements
    // never share one bitmap.
    auto extra = std::make_unique<TExtra>();
    extra->BmpName = o.FExtra->BmpName;
    extra->HelpName = o.FExtra->HelpName;
    extra->HelpContext = o.FExtra->HelpContext;
    extra->MacroStr = o.FExtra->MacroStr;
    extra->WindowType = o.FExtra->WindowType;
    if (o.FExtra->Bitmap) extra->Bitmap = std::make_unique<TBitmap>(*o.FExtra->Bitmap);
    FExtra = std::move(extra);
}

size_t TChar::ExtraBytes() const {
    if (!FExtra) return 0;
    size_t n = sizeof(TExtra);
    // Strings of capacity 15 or less are counted as taking no heap of their own; larger ones add
    // capacity + 1, e.g. a context string of capacity 30 adds 31 bytes.
    for (const std::string* s : {&FExtra->BmpName, &FExtra->HelpName, &FExtra->HelpContext,
                                 &FExtra->MacroStr, &FExtra->WindowType})
        if (s->capacity() > 15) n += s->capacity() + 1;
    // Four bytes per pixel of the vector's capacity, not its size.
    if (FExtra->Bitmap) n += sizeof(TBitmap) + FExtra->Bitmap->Pixels.capacity() * 4;
    return n;
}

template <class Writer> void TChar::WriteRecord(Writer& w, int32_t defaultFontIndex) const {
    // One bit per field that differs from the value ReadData or the constructor starts from; the
    // font is compared with the caller's default index, not with 0.
    uint16_t flags = 0;
    if (FontName != defaultFontIndex) flags |= pfFontName;
    if (FontSize != 10) flags |= pfFontSize;
    if (Color != 0) flags |= pfColor;
    if (JumpKind != jkNone) flags |= pfJumpKind;
    if (Kind != ckChar) flags |= pfKind;
    if (FontStyle != 0) flags |= pfFontStyle;
    if (JumpType != jtNone) flags |= pfJumpType;
    if (Jump != -1) flags |= pfJump;
    if (FExtra) {
        if (!FExtra->BmpName.empty()) flags |= pfBmpName;
        if (!FExtra->HelpName.empty()) flags |= pfHelpName;
        if (!FExtra->HelpContext.empty()) flags |= pfHelpContext;
        if (!FExtra->MacroStr.empty()) flags |= pfMacroStr;
        if (!FExtra->WindowType.empty()) flags |= pfWindowType;
    }
    w.WriteByte(Ch);
    w.WriteU16(flags);
    // A plain character in the default font, size 10, colour 0, takes exactly 3 bytes: the
    // character and a zero mask.
    if (flags == 0) return;
    if (flags & pfFontName) w.WriteU16(static_cast<uint16_t>(FontName & 0xFFFF));
    if (flags & pfFontSize) w.WriteByte(FontSize);
    if (flags & pfColor) w.WriteI32(static_cast<int32_t>(Color));
    if (flags & pfJumpKind) w.WriteByte(static_cast<uint8_t>(JumpKind));
    if (flags & pfKind) w.WriteByte(static_cast<uint8_t>(Kind));
    if (flags & pfFontStyle) w.WriteByte(FontStyle);
    if (flags & pfJumpType) w.WriteByte(static_cast<uint8_t>(JumpType));
    if (flags & pfJump) w.WriteI32(Jump);
    auto str = [&w](const std::string& s) {
        if constexpr (std::is_same_v<Writer, TFilerWriter>)
            w.WriteString(s);
        else
            w.WriteRawString(s);
    };
    // The reader takes the strings in this same order, so both lists must change together.
    if (flags & pfBmpName) str(FExtra->BmpName);
    if (flags & pfHelpName) str(FExtra->HelpName);
    if (flags & pfHelpContext) str(FExtra->HelpContext);
    if (flags & pfMacroStr) str(FExtra->MacroStr);
    if (flags & pfWindowType) str(FExtra->WindowType);
}

// Only fields whose bit is set are overwritten; the others keep what the element held, so the
// caller must start from defaults.
template <class Reader> void TChar::ReadRecord(Reader& r) {
    Ch = r.ReadByte();
    uint16_t flags = r.ReadU16();
    if (flags == 0) return;
    if (flags & pfFontName) FontName = static_cast<int32_t>(r.ReadU16());
    if (flags & pfFontSize) FontSize = r.ReadByte();
    if (flags & pfColor) Color = static_cast<TColor>(r.ReadI32());
    // Enumerations from a file are kept within their ranges: an unknown
    // value would otherwise travel on into the writers and the editor.
    auto enumByte = [&r](uint8_t last, const char* what) {
        // The position is taken before the byte, so the error points at the offending byte itself.
        size_t at = r.Position();
        uint8_t v = r.ReadByte();
        if (v > last) r.FailAt(at, std::string("invalid ") + what + " " + std::to_string(v));
        return v;
    };
    // The limits are the last valid value: a jump kind of 3 fails, a jump type of 3 passes.
    if (flags & pfJumpKind) JumpKind = static_cast<TJumpKind>(enumByte(2, "jump kind"));
    if (flags & pfKind) Kind = static_cast<TCharKind>(enumByte(2, "element kind"));
    if (flags & pfFontStyle) FontStyle = r.ReadByte();
    if (flags & pfJumpType) JumpType = static_cast<TJumpType>(enumByte(3, "jump type"));
    if (flags & pfJump) Jump = r.ReadI32();
    auto str = [&r]() {
        if constexpr (std::is_same_v<Reader, TFilerReader>)
            return r.ReadString();
        else
            return r.ReadRawString();
    };
    if (flags & pfBmpName) SetBmpName(str());
    if (flags & pfHelpName) SetHelpName(str());
    if (flags & pfHelpContext) SetHelpContext(str());
    if (flags & pfMacroStr) SetMacroStr(str());
    if (flags & pfWindowType) SetWindowType(str());
}

void TChar::WriteData(TFilerWriter& writer, int32_t defaultFontIndex) const {
    WriteRecord(writer, defaultFontIndex);
}

void TChar::SaveToStream(TByteWriter& writer, int32_t defaultFontIndex) const {
    WriteRecord(writer, defaultFontIndex);
}

// Presetting the file's default index means a record without a font field gets that default;
// translating afterwards maps the file's index to the session's font list.
void TChar::ReadData(TFilerReader& reader, TFontTranslation& fonts) {
    FontName = fonts.FileDefaultIndex();
    ReadRecord(reader);
    FontName = fonts.Translate(FontName);
}

// No font translation here: the stored index is taken as it stands, and an absent font field
// leaves FontName unchanged.
void TChar::LoadFromStream(TByteReader& reader) {
    ReadRecord(reader);
}

} // namespace taldrin
