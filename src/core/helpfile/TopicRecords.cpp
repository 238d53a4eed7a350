#include "helpfile/TopicRecords.h"

#include <algorithm>

#include "helpfile/CompressedInts.h"
#include "helpfile/ContextHash.h"
#include "helpfile/HlpBytes.h"

namespace taldrin::hlp {

namespace {

// Paragraph settings: left and right indent and the tab stops, all in the
// half points the format counts in.
constexpr uint16_t kLeftIndentFollows = 0x0010;
constexpr uint16_t kRightIndentFollows = 0x0020;
constexpr uint16_t kTabsFollow = 0x0200;
constexpr int32_t kTabRange = 14400; // tab stops are given across ten inches

int32_t HalfPoints(int32_t twips) {
    int32_t hp = (twips + (twips >= 0 ? 5 : -5)) / 10;
    return std::min(std::max(hp, -0x4000), 0x3FFF);
}

} // namespace

void TTopicRecordMaker::Make(const TTopicDesc& topic, uint32_t number, TTopicRecords& out) {
    Out = &out;
    out.Bytes.clear();
    out.Records.clear();
    // Mostly the text, a zero byte after each run, a few bytes for each
    // command and each record's head.
    const size_t paragraphs = topic.NonScroll.size() + topic.Scroll.size();
    out.Bytes.reserve(topic.Text.size() + 4 * topic.Items.size() + 64 * paragraphs + 128 +
                      topic.Title.size());
    out.Records.reserve(paragraphs + 1);
    Header(topic, number);
    for (const TParagraph& p : topic.NonScroll)
        Paragraph(topic, p);
    out.ScrollAt = out.Records.size();
    for (const TParagraph& p : topic.Scroll)
        Paragraph(topic, p);
    out.TotalSize = static_cast<uint32_t>(out.Bytes.size());
    TBytesOut size;
    size.U32(out.TotalSize);
    out.Bytes.replace(kTopicSizeAt, 4, size.Data);
}

// The title and the entry macros; the header's fields are zero but for the
// topic's number and size.
void TTopicRecordMaker::Header(const TTopicDesc& topic, uint32_t number) {
    T.assign(topic.Title, 0, 1000);
    T += '\0';
    for (const std::string& m : topic.Macros) {
        if (T.size() + m.size() + 1 > 2800) break; // the record must fit a block
        T += m;
        T += '\0';
    }
    Head.Data.assign(28, '\0');
    Head.Patch32(kTopicNumberAt - kLinkHeaderSize, number);
    Append(kRecordTopicHeader, Head.Data, {}, T, 0);
}

void TTopicRecordMaker::Paragraph(const TTopicDesc& topic, const TParagraph& p) {
    ParagraphSettings(p);
    Font = -1;
    Open = nullptr;
    Begin();
    for (const TItem& item : topic.ItemsOf(p)) {
        if (Room() == 0) Split();
        Item(topic, item);
    }
    Command("\x82", 1);
    End();
}

// The end of every text record's head: the same for each record of a
// paragraph, and mostly for each paragraph of a project.
void TTopicRecordMaker::ParagraphSettings(const TParagraph& p) {
    if (SettingsFor[0] == p.LeftIndent && SettingsFor[1] == p.RightIndent &&
        SettingsFor[2] == p.TabInterval)
        return;
    SettingsFor[0] = p.LeftIndent;
    SettingsFor[1] = p.RightIndent;
    SettingsFor[2] = p.TabInterval;
    TBytesOut& s = Settings;
    s.Data.clear();
    uint16_t bits = kLeftIndentFollows | kRightIndentFollows;
    if (p.TabInterval > 0) bits |= kTabsFollow;
    s.U16(bits);
    PutCompressedS16(s, HalfPoints(p.LeftIndent));
    PutCompressedS16(s, HalfPoints(p.RightIndent));
    if (p.TabInterval > 0) {
        int32_t step = std::max(p.TabInterval, 10);
        int32_t n = std::min(kTabRange / step, 32);
        if (n < 1) n = 1;
        PutCompressedS16(s, n);
        for (int32_t i = 1; i <= n; ++i)
            PutCompressedU16(s, static_cast<uint32_t>(HalfPoints(i * step)) & 0x3FFF);
    }
}

void TTopicRecordMaker::Begin() {
    F.Data.clear();
    T.clear();
    StringAt = 0;
    Chars = 0;
    if (Font >= 0) FontCommand(Font);
    if (Open) HotspotCommand(*Open);
}

// How many more text bytes the record takes before it is split.
size_t TTopicRecordMaker::Room() const {
    size_t used = F.Size() + T.size() + 64 + 48;
    return used >= kMaxRecordSize ? 0 : kMaxRecordSize - used;
}

void TTopicRecordMaker::Split() {
    if (Open) Command("\x89", 0);
    End();
    Begin();
}

// Ends the string being gathered; the command that follows it counts `chars`.
void TTopicRecordMaker::CloseString(uint32_t chars) {
    Chars += static_cast<uint32_t>(T.size() - StringAt) + chars;
    T += '\0';
    StringAt = T.size();
}

void TTopicRecordMaker::Command(std::string_view bytes, uint32_t chars) {
    CloseString(chars);
    F.Bytes(bytes);
}

void TTopicRecordMaker::FontCommand(int32_t font) {
    CloseString(0);
    F.U8(0x80);
    F.U16(static_cast<uint32_t>(font));
}

void TTopicRecordMaker::HotspotCommand(const THotspot& h) {
    TBytesOut& c = Command1;
    c.Data.clear();
    switch (h.Kind) {
    case THotspotKind::Jump:
    case THotspotKind::Popup:
        if (h.Window >= 0) {
            c.U8(h.Kind == THotspotKind::Jump ? 0xEB : 0xEA);
            c.U16(6);
            c.U8(1);
            c.U32(static_cast<uint32_t>(ContextHash(h.Context)));
            c.U8(static_cast<uint32_t>(h.Window));
        } else {
            c.U8(h.Kind == THotspotKind::Jump ? 0xE3 : 0xE2);
            c.U32(static_cast<uint32_t>(ContextHash(h.Context)));
        }
        break;
    case THotspotKind::FileJump:
    case THotspotKind::FilePopup:
        c.U8(h.Kind == THotspotKind::FileJump ? 0xEB : 0xEA);
        c.U16(static_cast<uint32_t>(1 + 4 + h.File.size() + 1));
        c.U8(4);
        c.U32(static_cast<uint32_t>(ContextHash(h.Context)));
        c.Str(h.File);
        break;
    case THotspotKind::Macro:
        c.U8(0xC8);
        c.U16(static_cast<uint32_t>(h.Macro.size() + 1));
        c.Str(h.Macro);
        break;
    }
    Command(c.Data, 0);
}

void TTopicRecordMaker::Item(const TTopicDesc& topic, const TItem& item) {
    switch (item.Kind) {
    case TItemKind::Text: {
        std::string_view rest = topic.TextOf(item);
        while (!rest.empty()) {
            if (Room() == 0) Split();
            size_t room = std::max<size_t>(Room(), 1);
            size_t take = std::min(room, rest.size());
            T.append(rest.data(), take);
            rest.remove_prefix(take);
        }
        break;
    }
    case TItemKind::Font:
        Font = item.Value;
        FontCommand(Font);
        break;
    case TItemKind::LineBreak:
        Command("\x81", 1);
        break;
    case TItemKind::Tab:
        Command("\x83", 1);
        break;
    case TItemKind::HotspotStart:
        Open = &topic.HotspotOf(item);
        HotspotCommand(*Open);
        break;
    case TItemKind::HotspotEnd:
        Open = nullptr;
        Command("\x89", 0);
        break;
    case TItemKind::Picture: {
        // A picture kept in its own internal file, placed as a character.
        TBytesOut& c = Command1;
        c.Data.clear();
        c.U8(0x86);
        c.U8(0x03);
        PutCompressedS32(c, 4);
        c.U16(0);
        c.U16(static_cast<uint32_t>(item.Value));
        Command(c.Data, 1);
        break;
    }
    case TItemKind::Button: {
        // An embedded window whose text names a button: "!caption,macros".
        const TButtonDesc& button = topic.ButtonOf(item);
        std::string text = "!" + button.Caption + "," + button.Macro;
        text = text.substr(0, 1000);
        TBytesOut& c = Command1;
        c.Data.clear();
        c.U8(0x86);
        c.U8(0x05);
        PutCompressedS32(c, static_cast<int32_t>(6 + text.size() + 1));
        c.U16(0);
        c.U16(0);
        c.U16(0);
        c.Str(text);
        Command(c.Data, 0);
        break;
    }
    }
}

void TTopicRecordMaker::End() {
    Command("\xFF", 0);
    TBytesOut& head = Head;
    head.Data.clear();
    PutCompressedS32(head, static_cast<int32_t>(T.size()));
    PutCompressedU16(head, Chars);
    head.U8(0x00);
    head.U8(0x80);
    head.U16(0);
    head.Bytes(Settings.Data);
    Append(kRecordText, head.Data, F.Data, T, Chars);
}

// A record at the end of the topic's bytes, its link header first.
void TTopicRecordMaker::Append(uint8_t type, std::string_view data1a, std::string_view data1b,
                               std::string_view data2, uint32_t chars) {
    std::string& b = Out->Bytes;
    size_t data1 = kLinkHeaderSize + data1a.size() + data1b.size();
    size_t size = data1 + data2.size();
    TTopicRecords::TRecordAt at;
    at.Begin = static_cast<uint32_t>(b.size());
    at.Size = static_cast<uint32_t>(size);
    at.Characters = chars;
    at.Type = type;
    Out->Records.push_back(at);
    // The link header: sizes now, the previous and next record once placed.
    char link[kLinkHeaderSize] = {};
    auto put32 = [&link](size_t offset, uint32_t v) {
        for (size_t i = 0; i < 4; ++i)
            link[offset + i] = static_cast<char>((v >> (8 * i)) & 0xFF);
    };
    put32(0, static_cast<uint32_t>(size));
    put32(4, static_cast<uint32_t>(data2.size()));
    put32(16, static_cast<uint32_t>(data1));
    link[20] = static_cast<char>(type);
    b.append(link, kLinkHeaderSize);
    b += data1a;
    b += data1b;
    b += data2;
}

} // namespace taldrin::hlp
