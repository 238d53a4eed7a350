/*
 * Reads |SYSTEM and |FONT back into a THelpFileContents and its THelpDocument, using the layout
 * SystemFileWriter produces. |SYSTEM is a fixed header followed by type-and-size records, and
 * |FONT is a face-name table followed by 11-byte font descriptors. Any malformed field ends the
 * read through Fail on the TBytesIn, whose name says which file or record failed.
 */
#include "helpfile/HelpFileContents.h"
#include "helpfile/SystemFileWriter.h"

namespace taldrin::hlp {

void ReadSystemFile(std::string_view bytes, THelpFileContents& out) {
    TBytesIn in(bytes, "|SYSTEM");
    if (in.U16() != kSystemMagic) in.Fail("wrong magic number");
    out.Version = in.U16();
    if (in.U16() != 1) in.Fail("wrong major version");
    out.Date = in.U32();
    out.Flags = in.U16();
    // The header is read in full before old versions, 16 and below, are refused.
    if (out.Version <= 16)
        in.Fail("help files of version " + std::to_string(out.Version) + " are not read");
    THelpDocument& d = out.Document;
    // Each record is a 16-bit type, a 16-bit size and that many bytes; its body gets its own
    // reader, so a short record fails with its type in the name.
    while (in.Left() >= 4) {
        uint16_t type = in.U16();
        uint16_t size = in.U16();
        TBytesIn r(in.Bytes(size), "|SYSTEM record " + std::to_string(type));
        switch (type) {
        case srTitle:
            d.Title = r.Str();
            break;
        case srCopyright:
            d.Copyright = r.Str();
            break;
        case srContents:
            out.ContentsOffset = r.U32();
            break;
        case srMacro:
            d.StartupMacros.push_back(r.Str());
            break;
        case srWindow: {
            // Must match kWindowRecordSize: 2 flag bytes, 10+9+51 bytes of fixed text, five 16-bit
            // values and two 32-bit colours, 90 bytes in all.
            if (size != kWindowRecordSize)
                r.Fail("window record of " + std::to_string(size) + " bytes");
            TWindowDesc w;
            uint16_t flags = r.U16();
            // The first 10-byte field is passed over; the name is taken from the 9-byte field.
            r.Fixed(10);
            w.Name = r.Fixed(9);
            w.Caption = r.Fixed(51);
            w.X = r.U16();
            w.Y = r.U16();
            w.Width = r.U16();
            w.Height = r.U16();
            uint16_t max = r.U16();
            w.Rgb = r.U32();
            w.NonScrollRgb = r.U32();
            w.HasPosition = (flags & 0x0008) != 0;
            // Maximize needs both flag 0x0080 and a nonzero maximize word, the pair that Window
            // writes.
            w.Maximize = (flags & 0x0080) != 0 && max != 0;
            w.OnTop = (flags & 0x0400) != 0;
            d.Windows.push_back(std::move(w));
            break;
        }
        case srLcid:
            d.Lcid = r.U16();
            break;
        case srCharset:
            d.Charset = static_cast<uint8_t>(r.U16());
            break;
        default:
            break; // records this compiler does not write are passed over
        }
    }
    // One to three bytes left over are a record header that was cut short.
    if (!in.AtEnd()) in.Fail("a record header cut off");
}

void ReadFontFile(std::string_view bytes, THelpDocument& d) {
    TBytesIn in(bytes, "|FONT");
    uint16_t faces = in.U16();
    uint16_t fonts = in.U16();
    uint16_t faceAt = in.U16();
    uint16_t fontAt = in.U16();
    // Face names must start at or after the 8-byte header and end where the descriptors begin.
    if (faces == 0 || fontAt < faceAt || faceAt < 8) in.Fail("face names out of place");
    // Each face field's width comes from the table's span: faceAt 8, fontAt 72 and 2 faces give 32
    // bytes each.
    size_t width = (fontAt - faceAt) / faces;
    if (width == 0) in.Fail("face names without room");
    in.Seek(faceAt);
    for (uint16_t i = 0; i < faces; ++i)
        d.FaceNames.push_back(in.Fixed(width));
    in.Seek(fontAt);
    // Each descriptor is 11 bytes: style, half points, family, 2-byte face, 3 colour bytes and 3
    // bytes passed over.
    if (static_cast<size_t>(fonts) * 11 > in.Left())
        in.Fail(std::to_string(fonts) + " font descriptors do not fit");
    for (uint16_t i = 0; i < fonts; ++i) {
        TFontDesc f;
        f.Style = in.U8();
        f.HalfPoints = in.U8();
        in.U8(); // family
        f.Face = in.U16();
        if (f.Face >= faces)
            in.Fail("font " + std::to_string(i) + " names face " + std::to_string(f.Face));
        // Colour bytes are read low first, so bytes r, g, b give 0x00bbggrr.
        f.Rgb = in.U8();
        f.Rgb |= static_cast<uint32_t>(in.U8()) << 8;
        f.Rgb |= static_cast<uint32_t>(in.U8()) << 16;
        in.Skip(3);
        d.Fonts.push_back(f);
    }
}

} // namespace taldrin::hlp
