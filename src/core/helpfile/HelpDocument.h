#pragma once
// The help file as the compiler sees it, apart from any byte layout: topics
// made of paragraphs, paragraphs made of items (text runs in one font, breaks,
// tabs, pictures, buttons, hotspot starts and ends). The project is turned
// into this first; the help file writer and the reader both speak it.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace taldrin::hlp {

// One character format: a face, a size, a style, a colour.
struct TFontDesc {
    int32_t Face = 0; // index into THelpDocument::FaceNames
    uint8_t HalfPoints = 20;
    uint8_t Style = 0; // bit 0 bold, 1 italic, 2 underline, 3 strike-out
    uint32_t Rgb = 0;  // 0x00BBGGRR
    bool operator==(const TFontDesc&) const = default;
};

enum class THotspotKind : uint8_t {
    Jump,      // to a topic of this file, maybe in a window
    Popup,     // a topic of this file shown as a popup
    FileJump,  // to a topic of another help file
    FilePopup, // a topic of another help file shown as a popup
    Macro,     // runs macros
};

struct THotspot {
    THotspotKind Kind = THotspotKind::Jump;
    std::string Context; // target context string (jumps and popups)
    int32_t Window = -1; // window number for jumps into a window, -1 none
    std::string File;    // other help file
    std::string Macro;   // macro text
    int32_t Hash = 0;    // context hash as a help file holds it (read back)
    bool operator==(const THotspot&) const = default;
};

enum class TItemKind : uint8_t {
    Text,
    Font,
    LineBreak,
    Tab,
    Picture,
    Button,
    HotspotStart,
    HotspotEnd,
};

struct TItem {
    TItem(TItemKind kind = TItemKind::Text, std::string text = {})
        : Kind(kind), Text(std::move(text)) {}
    TItemKind Kind = TItemKind::Text;
    std::string Text;                  // Text: the characters; Button: caption
    int32_t Font = 0;                  // Font: index into THelpDocument::Fonts
    int32_t Picture = -1;              // Picture: index into THelpDocument::Pictures
    std::string Macro;                 // Button: its macros
    std::shared_ptr<THotspot> Hotspot; // HotspotStart
};

struct TParagraph {
    int32_t LeftIndent = 0; // twips
    int32_t RightIndent = 0;
    int32_t TabInterval = 0; // twips; 0 = none
    std::vector<TItem> Items;
};

struct TTopicDesc {
    std::string Context; // empty when the topic has none (or lost it to another)
    std::string Title;
    std::vector<std::string> Keywords;
    std::vector<std::string> Macros; // run when the topic opens
    std::string BrowseGroup;         // browse sequence and order within it
    std::string BrowseOrder;
    bool InBrowse = false;
    int32_t ContextNumber = 0;
    std::vector<TParagraph> NonScroll;
    std::vector<TParagraph> Scroll;
};

struct TWindowDesc {
    std::string Name;
    std::string Caption;
    bool HasPosition = false;
    int32_t X = 0, Y = 0, Width = 0, Height = 0; // in the viewer's 0..1023 units
    bool Maximize = false;
    bool OnTop = false;
    uint32_t Rgb = 0xFFFFFF;          // topic area
    uint32_t NonScrollRgb = 0xFFFFFF; // non-scrolling region
};

// A picture as a device-independent bitmap: the palette (4 bytes an entry,
// blue green red zero) and the rows, bottom row first, each padded to 4 bytes.
struct TPictureDesc {
    int32_t Width = 0, Height = 0;
    uint16_t BitCount = 24;
    std::string Palette;
    std::string Bits;
};

struct THelpDocument {
    std::string Title;
    std::string Copyright;
    std::string ContentsContext; // the contents topic; empty = the first topic
    int32_t Lcid = -1;           // -1 = no language given
    uint8_t Charset = 0;
    std::vector<std::string> StartupMacros;
    std::vector<TWindowDesc> Windows;
    std::vector<std::string> FaceNames;
    std::vector<TFontDesc> Fonts;
    std::vector<TPictureDesc> Pictures;
    std::vector<TTopicDesc> Topics;
};

} // namespace taldrin::hlp
