/*
 * Implements the builder and the format lookup of TRtfText. Append and AppendText filter control
 * codes and call SetFormat first, so Runs gains an entry only where the format changes. AddFace
 * stores each face name once, using FFaceIndex. Finish closes a trailing paragraph, trims runs
 * that cover no character and moves the document out. FormatAt reads the runs back with a binary
 * search.
 */
#include "import/RtfTextBuilder.h"

#include <algorithm>

#include "util/Convert.h"

namespace taldrin {

const TRtfCharFormat& TRtfText::FormatAt(size_t offset) const {
    static const TRtfCharFormat none;
    // Finds the first run starting after offset; the run before it covers offset. With runs at 0
    // and 5, offset 5 gives the run at 5, and offset 4 the run at 0.
    auto it = std::upper_bound(Runs.begin(), Runs.end(), offset,
                               [](size_t o, const TRtfRun& run) { return o < run.Start; });
    return it == Runs.begin() ? none : std::prev(it)->Format;
}

void TRtfTextBuilder::SetFormat(const TRtfCharFormat& format) {
    auto& runs = FDoc.Runs;
    if (!runs.empty() && runs.back().Format == format) return;
    // A run that has no character yet takes the new format instead.
    if (!runs.empty() && runs.back().Start == FDoc.Text.size()) {
        runs.pop_back();
        if (!runs.empty() && runs.back().Format == format) return;
    }
    runs.push_back({FDoc.Text.size(), format});
}

void TRtfTextBuilder::AppendText(std::string_view text, const TRtfCharFormat& format) {
    auto isDropped = [](char ch) {
        auto c = static_cast<uint8_t>(ch);
        return c < 32 && c != '\t' && c != '\n';
    };
    // Usually there is nothing to drop: then the run goes in whole.
    if (std::none_of(text.begin(), text.end(), isDropped)) {
        // Empty text adds no run, so no empty run is left behind.
        if (text.empty()) return;
        SetFormat(format);
        FDoc.Text.append(text);
        return;
    }
    for (char ch : text)
        Append(static_cast<uint8_t>(ch), format);
}

int32_t TRtfTextBuilder::AddFace(std::string_view name) {
    std::string face = Trim(name);
    // The cut comes after trimming and before the lookup, so two names that share their first 31
    // characters get one index.
    if (face.size() > MaxFaceName) face.resize(MaxFaceName);
    auto [it, added] = FFaceIndex.emplace(face, static_cast<int32_t>(FDoc.FaceNames.size()));
    if (added) FDoc.FaceNames.push_back(face);
    return it->second;
}

TRtfText TRtfTextBuilder::Finish() {
    size_t lastEnd = FDoc.ParagraphEnds.empty() ? 0 : FDoc.ParagraphEnds.back();
    if (FDoc.Text.size() > lastEnd) EndParagraph();
    // A run set after the last character covers nothing.
    while (!FDoc.Runs.empty() && FDoc.Runs.back().Start >= FDoc.Text.size())
        FDoc.Runs.pop_back();
    return std::move(FDoc);
}

} // namespace taldrin
