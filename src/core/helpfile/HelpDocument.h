#pragma once
// The help file as the compiler sees it, apart from any byte layout: topics
// made of paragraphs, paragraphs made of items (text runs in one font, breaks,
// tabs, pictures, buttons, hotspot starts and ends). The project is turned
// into this first; the help file writer and the reader both speak it.
#include <cstdint>
#include <cstring>
#include <span>
#include <string>
#include <string_view>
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

// One item of a paragraph. Items hold no strings of their own: a text item
// names its characters in the topic's Text, a hotspot start and a button
// name their entry in the topic's Hotspots and Buttons. A topic of a
// thousand characters is then a handful of allocations, not one per run.
struct TItem {
    TItemKind Kind = TItemKind::Text;
    int32_t Value = 0;  // Font: font index; Picture: picture index;
                        // HotspotStart: index into Hotspots; Button: into Buttons
    uint32_t Begin = 0; // Text: where its characters start in the topic's Text
    uint32_t Length = 0;
    bool operator==(const TItem&) const = default;
};

struct TButtonDesc {
    std::string Caption;
    std::string Macro; // its macros, ':' between them
    bool operator==(const TButtonDesc&) const = default;
};

// A paragraph: its settings and its items, a range of the topic's Items.
struct TParagraph {
    int32_t LeftIndent = 0; // twips
    int32_t RightIndent = 0;
    int32_t TabInterval = 0; // twips; 0 = none
    uint32_t FirstItem = 0;
    uint32_t ItemCount = 0;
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
    // What the paragraphs of both regions hold, one after the other.
    std::string Text;
    std::vector<TItem> Items;
    std::vector<THotspot> Hotspots;
    std::vector<TButtonDesc> Buttons;

    std::span<const TItem> ItemsOf(const TParagraph& p) const {
        return std::span<const TItem>(Items).subspan(p.FirstItem, p.ItemCount);
    }
    std::string_view TextOf(const TItem& item) const {
        return std::string_view(Text).substr(item.Begin, item.Length);
    }
    const THotspot& HotspotOf(const TItem& item) const {
        return Hotspots[static_cast<size_t>(item.Value)];
    }
    const TButtonDesc& ButtonOf(const TItem& item) const {
        return Buttons[static_cast<size_t>(item.Value)];
    }
};

// Adds paragraphs to one region of a topic, each item to the paragraph
// begun last.
class TParagraphAppender {
  public:
    TParagraphAppender(TTopicDesc& topic, std::vector<TParagraph>& region)
        : FTopic(topic), FRegion(region) {}

    void Begin(int32_t leftIndent, int32_t rightIndent, int32_t tabInterval) {
        FRegion.push_back(TParagraph{leftIndent, rightIndent, tabInterval,
                                     static_cast<uint32_t>(FTopic.Items.size()), 0});
    }
    // Whether the paragraph begun last has items.
    bool HasItems() const { return FRegion.back().ItemCount > 0; }

    // Room for `count` more characters of the text item at the end, which
    // is begun when the paragraph's last item is something else.
    char* GrowText(size_t count) {
        std::string& text = FTopic.Text;
        if (!HasItems() || FTopic.Items.back().Kind != TItemKind::Text)
            Add(TItemKind::Text).Begin = static_cast<uint32_t>(text.size());
        size_t at = text.size();
        text.resize(at + count);
        FTopic.Items.back().Length += static_cast<uint32_t>(count);
        return text.data() + at;
    }
    void AddText(std::string_view text) {
        if (!text.empty()) std::memcpy(GrowText(text.size()), text.data(), text.size());
    }
    TItem& Add(TItemKind kind, int32_t value = 0) {
        ++FRegion.back().ItemCount;
        return FTopic.Items.emplace_back(TItem{kind, value, 0, 0});
    }
    void AddHotspotStart(THotspot hotspot) {
        Add(TItemKind::HotspotStart, static_cast<int32_t>(FTopic.Hotspots.size()));
        FTopic.Hotspots.push_back(std::move(hotspot));
    }
    void AddButton(TButtonDesc button) {
        Add(TItemKind::Button, static_cast<int32_t>(FTopic.Buttons.size()));
        FTopic.Buttons.push_back(std::move(button));
    }

  private:
    TTopicDesc& FTopic;
    std::vector<TParagraph>& FRegion;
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
