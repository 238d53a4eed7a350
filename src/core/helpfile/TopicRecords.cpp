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

class TRecordMaker {
  public:
    TRecordMaker(const TParagraph& p, std::vector<TRecord>& out) : P(p), Out(out) {
        // Most paragraphs fit one record: room for all their text at once.
        size_t text = std::min(p.Text.size() + p.Items.size() + 1, kMaxRecordSize);
        T.reserve(text);
        Text.reserve(text);
        F.Data.reserve(64);
    }

    void Make() {
        Begin();
        for (const TItem& item : P.Items) {
            if (Full()) Split();
            Item(item);
        }
        Command("\x82", 1);
        End();
    }

  private:
    void Begin() {
        F.Data.clear();
        T.clear();
        Text.clear();
        Chars = 0;
        if (Font >= 0) FontCommand(Font);
        if (Open) HotspotCommand(*Open);
    }
    bool Full() const { return Room() == 0; }
    // How many more text bytes the record takes before it is split.
    size_t Room() const {
        size_t used = F.Size() + T.size() + Text.size() + 64 + 48;
        return used >= kMaxRecordSize ? 0 : kMaxRecordSize - used;
    }
    void Split() {
        if (Open) Command("\x89", 0);
        End();
        Begin();
    }
    void Command(std::string_view bytes, uint32_t chars) {
        T += Text;
        T += '\0';
        Chars += static_cast<uint32_t>(Text.size());
        Text.clear();
        F.Bytes(bytes);
        Chars += chars;
    }
    void FontCommand(int32_t font) {
        TBytesOut c;
        c.U8(0x80);
        c.U16(static_cast<uint32_t>(font));
        Command(c.Data, 0);
    }
    void HotspotCommand(const THotspot& h) {
        TBytesOut c;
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
    void Item(const TItem& item) {
        switch (item.Kind) {
        case TItemKind::Text: {
            std::string_view rest = P.TextOf(item);
            while (!rest.empty()) {
                if (Full()) Split();
                size_t room = std::max<size_t>(Room(), 1);
                Text.append(rest.substr(0, room));
                rest.remove_prefix(std::min(room, rest.size()));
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
            Open = &P.HotspotOf(item);
            HotspotCommand(*Open);
            break;
        case TItemKind::HotspotEnd:
            Open = nullptr;
            Command("\x89", 0);
            break;
        case TItemKind::Picture: {
            // A picture kept in its own internal file, placed as a character.
            TBytesOut c;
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
            const TButtonDesc& button = P.ButtonOf(item);
            std::string text = "!" + button.Caption + "," + button.Macro;
            text = text.substr(0, 1000);
            TBytesOut c;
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
    void End() {
        Command("\xFF", 0);
        TRecord r;
        r.Type = kRecordText;
        TBytesOut head;
        PutCompressedS32(head, static_cast<int32_t>(T.size()));
        PutCompressedU16(head, Chars);
        head.U8(0x00);
        head.U8(0x80);
        head.U16(0);
        uint16_t bits = kLeftIndentFollows | kRightIndentFollows;
        if (P.TabInterval > 0) bits |= kTabsFollow;
        head.U16(bits);
        PutCompressedS16(head, HalfPoints(P.LeftIndent));
        PutCompressedS16(head, HalfPoints(P.RightIndent));
        if (P.TabInterval > 0) {
            int32_t step = std::max(P.TabInterval, 10);
            int32_t n = std::min(kTabRange / step, 32);
            if (n < 1) n = 1;
            PutCompressedS16(head, n);
            for (int32_t i = 1; i <= n; ++i)
                PutCompressedU16(head, static_cast<uint32_t>(HalfPoints(i * step)) & 0x3FFF);
        }
        r.Data1 = head.Data + F.Data;
        r.Data2 = std::move(T);
        r.Characters = Chars;
        Out.push_back(std::move(r));
    }

    const TParagraph& P;
    std::vector<TRecord>& Out;
    TBytesOut F;      // formatting commands
    std::string T;    // the strings so far
    std::string Text; // the string being gathered
    uint32_t Chars = 0;
    int32_t Font = -1;
    const THotspot* Open = nullptr;
};

} // namespace

void AppendParagraphRecords(const TParagraph& paragraph, const THelpDocument& document,
                            std::vector<TRecord>& out) {
    (void)document;
    TRecordMaker(paragraph, out).Make();
}

TRecord TopicHeaderRecord(const TTopicDesc& topic) {
    TRecord r;
    r.Type = kRecordTopicHeader;
    r.Data1.assign(28, '\0');
    r.Data2 = topic.Title.substr(0, 1000);
    r.Data2 += '\0';
    for (const std::string& m : topic.Macros) {
        if (r.Data2.size() + m.size() + 1 > 2800) break; // the record must fit a block
        r.Data2 += m;
        r.Data2 += '\0';
    }
    return r;
}

} // namespace taldrin::hlp
