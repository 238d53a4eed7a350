#pragma once
// TChar: one content element of a topic - a character, a bitmap or a macro
// button - with its own font, size, colour, style and optional hotspot.
//
// A topic holds one element per character, so the element is kept small: a
// plain character costs no heap allocation. The strings and the picture,
// which only hotspots, bitmaps and buttons use, live together behind one
// pointer that stays empty for ordinary characters.
#include <cstdint>
#include <memory>
#include <string>

#include "project/Bitmap.h"
#include "project/Types.h"

namespace taldrin {

class TFilerWriter;
class TFilerReader;
class TByteWriter;
class TByteReader;
class TFontTranslation;

class TChar {
  public:
    int32_t FontName; // index into the font list, not a name
    TColor Color = 0;
    int32_t Jump = -1; // jtContext: index of the target topic, -1 = none
    uint8_t Ch = 0;
    TCharKind Kind = ckChar;
    uint8_t FontSize = 10;
    TFontStyles FontStyle = 0;
    TJumpKind JumpKind = jkNone;
    TJumpType JumpType = jtNone;

    explicit TChar(int32_t defaultFontIndex = 0) : FontName(defaultFontIndex) {}
    TChar(const TChar& other) { Assign(other); }
    TChar& operator=(const TChar& other) {
        if (this != &other) Assign(other);
        return *this;
    }
    TChar(TChar&&) noexcept = default;
    TChar& operator=(TChar&&) noexcept = default;

    // Copies every field; a bitmap's picture is copied.
    void Assign(const TChar& other);

    bool IsHotspot() const { return JumpType != jtNone; }

    const std::string& BmpName() const { return FExtra ? FExtra->BmpName : EmptyString(); }
    const std::string& HelpName() const { return FExtra ? FExtra->HelpName : EmptyString(); }
    const std::string& HelpContext() const { return FExtra ? FExtra->HelpContext : EmptyString(); }
    const std::string& MacroStr() const { return FExtra ? FExtra->MacroStr : EmptyString(); }
    const std::string& WindowType() const { return FExtra ? FExtra->WindowType : EmptyString(); }
    void SetBmpName(std::string v) { SetString(&TExtra::BmpName, std::move(v)); }
    void SetHelpName(std::string v) { SetString(&TExtra::HelpName, std::move(v)); }
    void SetHelpContext(std::string v) { SetString(&TExtra::HelpContext, std::move(v)); }
    void SetMacroStr(std::string v) { SetString(&TExtra::MacroStr, std::move(v)); }
    void SetWindowType(std::string v) { SetString(&TExtra::WindowType, std::move(v)); }

    // The picture of a ckBitmap element (null for other kinds).
    const TBitmap* Bitmap() const { return FExtra ? FExtra->Bitmap.get() : nullptr; }
    TBitmap* Bitmap() { return FExtra ? FExtra->Bitmap.get() : nullptr; }
    void SetBitmap(TBitmap picture);
    void ClearBitmap();

    // Removes the hotspot: no jump type, no target, no presentation.
    void ClearHotspot() {
        JumpType = jtNone;
        JumpKind = jkNone;
        Jump = -1;
    }

    // The element record. On a filer (project file) strings switch to the
    // 4-byte length form above 255 characters; on a raw stream (clipboard)
    // from 255 on. `defaultFontIndex` decides whether FontName is stored.
    void WriteData(TFilerWriter& writer, int32_t defaultFontIndex) const;
    void ReadData(TFilerReader& reader, TFontTranslation& fonts);
    void SaveToStream(TByteWriter& writer, int32_t defaultFontIndex) const;
    void LoadFromStream(TByteReader& reader);

    // Size of the element on the heap besides sizeof(TChar) (0 for plain characters).
    size_t ExtraBytes() const;

  private:
    struct TExtra {
        std::string BmpName, HelpName, HelpContext, MacroStr, WindowType;
        std::unique_ptr<TBitmap> Bitmap;
    };
    std::unique_ptr<TExtra> FExtra;

    static const std::string& EmptyString() { return kEmpty; }
    static inline const std::string kEmpty;
    TExtra& Extra();
    void SetString(std::string TExtra::*field, std::string value);
    template <class Writer> void WriteRecord(Writer& w, int32_t defaultFontIndex) const;
    template <class Reader> void ReadRecord(Reader& r);
};

// The writers read every element of a project; the fewer bytes each one
// takes, the faster they go. Layout values live with the editor.
static_assert(sizeof(void*) != 8 || sizeof(TChar) == 32, "TChar grew");

} // namespace taldrin
