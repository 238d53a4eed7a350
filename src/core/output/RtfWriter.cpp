#include "output/RtfWriter.h"

#include "output/RtfDocument.h"

namespace taldrin {

namespace {
std::string MakeRTF(const THelpSource& source, const TManualOptions* manual) {
    TTextOutput out;
    // About one byte per element plus the codes around them; room to spare
    // costs less than growing the buffer.
    size_t elements = 0;
    for (int i = 0; i < source.Topics.Count(); ++i)
        elements += source.Topics.Items(i).Chars.size();
    out.Reserve(2 * elements + 4096);
    TRtfDocument(source, out, manual).Write();
    return out.Take();
}
} // namespace

std::string MakeHelpRTF(const THelpSource& source) {
    return MakeRTF(source, nullptr);
}

std::string MakeManualRTF(const THelpSource& source, const TManualOptions& options) {
    return MakeRTF(source, &options);
}

void WriteRTF(const THelpSource& source, const std::string& fileName, bool manual,
              const TManualOptions& options) {
    SaveBytesToFile(fileName, MakeRTF(source, manual ? &options : nullptr));
}

void WriteManual(const THelpSource& source, const std::string& fileName,
                 const TManualOptions& options) {
    WriteRTF(source, fileName, true, options);
}

} // namespace taldrin
