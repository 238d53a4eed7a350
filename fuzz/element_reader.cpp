// Fuzzes the element record readers: the raw-stream reader (clipboard data)
// and the filer reader (project file) each read records until the input
// ends or a record fails. Every record read must write and read back the same.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "project/Char.h"
#include "project/Filer.h"
#include "project/FontTranslation.h"
#include "util/Errors.h"

namespace {

using namespace taldrin;

// Two records match when every field that gets written, names and jump data included, is equal.
bool SameRecord(const TChar& a, const TChar& b) {
    return a.Ch == b.Ch && a.Kind == b.Kind && a.FontName == b.FontName &&
           a.FontSize == b.FontSize && a.Color == b.Color && a.FontStyle == b.FontStyle &&
           a.JumpKind == b.JumpKind && a.JumpType == b.JumpType && a.Jump == b.Jump &&
           a.BmpName() == b.BmpName() && a.HelpName() == b.HelpName() &&
           a.HelpContext() == b.HelpContext() && a.MacroStr() == b.MacroStr() &&
           a.WindowType() == b.WindowType();
}

// Writes the record to a byte stream, reads it into a fresh record, and aborts unless the copy
// matches and uses every written byte.
void CheckStreamRoundTrip(const TChar& c) {
    TByteWriter w;
    c.SaveToStream(w, 0);
    TByteReader r(w.Data());
    TChar back;
    back.LoadFromStream(r);
    if (!SameRecord(c, back) || !r.AtEnd()) std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    TByteReader stream(data, size, "clipboard");
    // Records are read back to back; the first one that fails ends the stream pass.
    while (!stream.AtEnd()) {
        TChar c;
        try {
            c.LoadFromStream(stream);
        } catch (const EReadError&) {
            break;
        }
        CheckStreamRoundTrip(c);
    }

    static const std::vector<std::string> installed = {"Arial", "Courier", "Times New Roman"};
    // The file's font list holds a name that is not installed, so the reader must map every index
    // onto the installed list.
    TFontTranslation fonts({"Courier", "Gone", "Arial"}, installed, 1);
    fonts.SetFileDefaultIndex(2);
    TFilerReader filer(data, size, "fuzz.qel");
    while (!filer.AtEnd()) {
        TChar c;
        try {
            c.ReadData(filer, fonts);
        } catch (const EReadError&) {
            break;
        }
        // Whatever font the file names, the read record must point into the installed list.
        if (c.FontName < 0 || static_cast<size_t>(c.FontName) >= installed.size()) std::abort();
        TFilerWriter w;
        // Rereading through a translation whose file list equals the installed list should leave
        // the font index unchanged.
        c.WriteData(w, 1);
        TFilerReader r(w.Data());
        TFontTranslation same(installed, installed, 1);
        same.SetFileDefaultIndex(1);
        TChar back;
        back.ReadData(r, same);
        // The rewritten record must read back equal and leave no trailing bytes.
        if (!SameRecord(c, back) || !r.AtEnd()) std::abort();
    }
    return 0;
}
