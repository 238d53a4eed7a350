#include "helpfile/SystemFileWriter.h"

#include "helpfile/HlpBytes.h"

namespace taldrin::hlp {

namespace {

// The size is written in 16 bits, so every record body must stay under 64K; text bodies pass
// through z for this.
void Record(TBytesOut& out, uint16_t type, const std::string& data) {
    out.U16(type);
    out.U16(static_cast<uint32_t>(data.size()));
    out.Bytes(data);
}

std::string Window(const TWindowDesc& w) {
    // These four flags are set on every window; the four position flags are set together from
    // HasPosition.
    uint16_t flags = 0x0001 | 0x0002 | 0x0100 | 0x0200;
    if (!w.Caption.empty()) flags |= 0x0004;
    if (w.HasPosition) flags |= 0x0008 | 0x0010 | 0x0020 | 0x0040;
    // The style is only given for a maximised window: without the flag the
    // viewer shows the window normally.
    if (w.Maximize) flags |= 0x0080;
    if (w.OnTop) flags |= 0x0400;
    TBytesOut out;
    out.U16(flags);
    // The name goes into both the 10-byte and the 9-byte field; the reader takes it from the
    // 9-byte one.
    out.Fixed(w.Name, 10);
    out.Fixed(w.Name, 9);
    out.Fixed(w.Caption, 51);
    out.U16(static_cast<uint32_t>(w.X));
    out.U16(static_cast<uint32_t>(w.Y));
    out.U16(static_cast<uint32_t>(w.Width));
    out.U16(static_cast<uint32_t>(w.Height));
    out.U16(w.Maximize ? 1 : 0);
    out.U32(w.Rgb);
    out.U32(w.NonScrollRgb);
    return std::move(out.Data);
}

} // namespace

std::string SystemFile(const THelpDocument& d, uint32_t contentsOffset, uint32_t date) {
    TBytesOut out;
    out.U16(kSystemMagic);
    out.U16(kFormatVersion);
    out.U16(1);
    out.U32(date);
    out.U16(kFlagsCompressed4k);
    // Text records end in a NUL and are cut to 0xFFF0 bytes, so their size fits the 16-bit field.
    auto z = [](const std::string& s) { return s.substr(0, 0xFFF0) + '\0'; };
    Record(out, srTitle, z(d.Title));
    if (!d.Copyright.empty()) Record(out, srCopyright, z(d.Copyright));
    TBytesOut contents;
    contents.U32(contentsOffset);
    Record(out, srContents, contents.Data);
    for (const std::string& m : d.StartupMacros)
        Record(out, srMacro, z(m));
    for (const TWindowDesc& w : d.Windows)
        Record(out, srWindow, Window(w));
    // A negative Lcid writes no language record; otherwise the record is the LCID followed by
    // three zero words.
    if (d.Lcid >= 0) {
        TBytesOut lcid;
        lcid.U16(static_cast<uint32_t>(d.Lcid));
        lcid.U16(0);
        lcid.U16(0);
        lcid.U16(0);
        Record(out, srLcid, lcid.Data);
    }
    TBytesOut charset;
    charset.U16(d.Charset);
    Record(out, srCharset, charset.Data);
    return std::move(out.Data);
}

std::string FontFile(const THelpDocument& d) {
    TBytesOut out;
    out.U16(static_cast<uint32_t>(d.FaceNames.size()));
    out.U16(static_cast<uint32_t>(d.Fonts.size()));
    out.U16(8);
    // Descriptors begin after the 8-byte header and one kFaceNameWidth field per face: 3 faces
    // give 8 + 96 = 104.
    out.U16(static_cast<uint32_t>(8 + kFaceNameWidth * d.FaceNames.size()));
    for (const std::string& face : d.FaceNames)
        out.Fixed(face, kFaceNameWidth);
    for (const TFontDesc& f : d.Fonts) {
        out.U8(f.Style);
        out.U8(f.HalfPoints);
        // Family: fixed-pitch faces as modern, serif faces as roman, else swiss.
        const std::string& face = d.FaceNames[static_cast<size_t>(f.Face)];
        // For example, "Courier New" gives 1, "Times New Roman" gives 2 and "Arial" gives 3.
        uint8_t family = 3;
        if (face.find("Courier") != std::string::npos || face.find("Mono") != std::string::npos)
            family = 1;
        else if (face.find("Times") != std::string::npos || face.find("Serif") != std::string::npos)
            family = 2;
        out.U8(family);
        out.U16(static_cast<uint32_t>(f.Face));
        // Colour bytes go low first, followed by three 0xFF bytes that fill the descriptor to 11
        // bytes.
        out.U8(f.Rgb & 0xFF);
        out.U8((f.Rgb >> 8) & 0xFF);
        out.U8((f.Rgb >> 16) & 0xFF);
        out.U8(0xFF);
        out.U8(0xFF);
        out.U8(0xFF);
    }
    return std::move(out.Data);
}

} // namespace taldrin::hlp
