// Fuzzes our own help file reader: any input reads without a crash, or stops
// with the reader's error. The input is read twice: as it is, and with the
// file-size field of the header made to agree, so that mutations get past the
// header into the directory, the B+ trees, the system records, the fonts, the
// topic blocks (LZ77) and the records inside them.
#include <cstdint>
#include <string>

#include "helpfile/HelpFileContents.h"
#include "util/Errors.h"

using namespace taldrin;

namespace {

void Read(const std::string& bytes) {
    try {
        hlp::THelpFileContents c = hlp::ReadHelpFileContents(bytes);
        (void)c;
    } catch (const EReadError&) {
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string bytes(reinterpret_cast<const char*>(data), size);
    Read(bytes);
    if (bytes.size() >= 16) {
        uint32_t n = static_cast<uint32_t>(bytes.size());
        for (int i = 0; i < 4; ++i)
            bytes[12 + static_cast<size_t>(i)] = static_cast<char>((n >> (8 * i)) & 0xFF);
        Read(bytes);
    }
    return 0;
}
