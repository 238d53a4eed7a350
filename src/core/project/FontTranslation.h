#pragma once
// Maps the font references of a project file being read (indices into the
// file's own font table) onto the fonts installed here.
//
// The last conversion is cached, since runs of elements share a font. A font
// the machine lacks is offered to the substitution callback once; the answer
// then holds for every element with that table index. Without a callback, or
// when the user gives no answer, the default font is used, so an element
// never ends up without a valid font index.
#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

namespace taldrin {

class IFontSubstitution;

class TFontTranslation {
public:
    TFontTranslation(std::vector<std::string> fileFonts, const std::vector<std::string>& installed,
                     int32_t fallbackIndex, IFontSubstitution* substitution = nullptr);

    // The installed-font index for a file font index.
    int32_t Translate(int32_t fileIndex) {
        if (fileIndex == FLastIndex) return FLastResult;
        FLastIndex = fileIndex;
        FLastResult = Lookup(fileIndex);
        return FLastResult;
    }

    // The index that element records with a clear font bit carry while reading
    // (the file's default font, as a file table index).
    int32_t FileDefaultIndex() const { return FFileDefault; }
    void SetFileDefaultIndex(int32_t index) { FFileDefault = index; }

    const std::vector<std::string>& FileFonts() const { return FFileFonts; }

private:
    int32_t Lookup(int32_t fileIndex);

    std::vector<std::string> FFileFonts;
    const std::vector<std::string>& FInstalled;
    std::unordered_map<std::string, int32_t> FInstalledIndex;
    int32_t FFallback;
    IFontSubstitution* FSubstitution;
    int32_t FFileDefault = 0;
    // The cache starts empty (index -1). Its result must then be what index
    // -1 translates to - the fallback - since -1 itself is asked for when the
    // file's default font is not in its table.
    int32_t FLastIndex = -1;
    int32_t FLastResult;
};

} // namespace taldrin
