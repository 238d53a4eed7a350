/*
 * Builds the stored view of a project file by running the shared parser with hooks that alter
 * nothing. The font translation maps the file's table onto itself, so the names stay as written.
 * TopicRead records each topic's first string and makes it the current stored topic. ElementRead,
 * called for that topic's elements afterwards, appends the presence flags and font index decoded
 * from each record's raw bytes. Read then moves the parsed fields and both stored lists into the
 * result.
 */
#include "project/ProjectFileView.h"

#include "project/FontList.h"
#include "project/ProjectFileParser.h"

namespace taldrin {

namespace {

class TProjectFileViewer : public TProjectFileParser {
  public:
    TProjectFileViewer(std::string_view bytes, const std::string& source)
        : TProjectFileParser(bytes, source, nullptr) {}

    TProjectFileView Read();

  protected:
    std::unique_ptr<TFontTranslation> MakeFontTranslation() override;
    void TopicRead(TTopicItem& topic, std::string propsText, bool scrollingList) override;
    void ElementRead(TChar& element, size_t recordStart) override;

  private:
    // Index 0 collects the scrolling list's stored topics, index 1 the non-scrolling list's.
    std::vector<TStoredTopic> FStored[2];
    // Element records are appended here, so TopicRead must have run for the topic whose elements
    // are being read.
    TStoredTopic* FCurrent = nullptr;
};

std::unique_ptr<TFontTranslation> TProjectFileViewer::MakeFontTranslation() {
    // The file's own table as the "installed" fonts: every name maps onto
    // itself, nothing is asked. The view reads indices from the records.
    auto fonts = std::make_unique<TFontTranslation>(FileFonts, FileFonts, -1);
    fonts->SetFileDefaultIndex(IndexOfFont(FileFonts, DefaultFontName));
    return fonts;
}

void TProjectFileViewer::TopicRead(TTopicItem& topic, std::string propsText, bool scrollingList) {
    topic.Props.SetText(propsText);
    auto& list = FStored[scrollingList ? 0 : 1];
    list.push_back({std::move(propsText), {}});
    // The pointer stays valid because this vector only grows again in a later TopicRead, which
    // replaces it.
    FCurrent = &list.back();
}

void TProjectFileViewer::ElementRead(TChar&, size_t recordStart) {
    // A record: code, two flag bytes, then the font index when present.
    std::string_view bytes = Bytes();
    auto byteAt = [&](size_t i) { return static_cast<uint8_t>(bytes[recordStart + i]); };
    TStoredElement stored;
    // Little-endian: bytes 0x05 and 0x01 give 0x0105, that is FontName, Color and BmpName.
    stored.Flags = static_cast<uint16_t>(byteAt(1) | (byteAt(2) << 8));
    // Also little-endian and unsigned: bytes 0x02 0x00 give index 2. Without the FontName bit the
    // index stays -1.
    if (stored.Flags & pf::FontName) stored.FontIndex = byteAt(3) | (byteAt(4) << 8);
    FCurrent->Elements.push_back(stored);
}

TProjectFileView TProjectFileViewer::Read() {
    // Parse drives the hooks above, so FStored is only filled once it has returned.
    Parse();
    TProjectFileView view;
    view.Version = std::move(Version);
    view.Fonts = std::move(FileFonts);
    view.DefaultFont = std::move(DefaultFontName);
    view.DefaultSize = std::move(DefaultSizeText);
    view.Options = std::move(Options);
    view.Topics = std::move(Topics);
    view.NonScrollTopics = std::move(NonScrollTopics);
    view.StoredTopics = std::move(FStored[0]);
    view.StoredNonScrollTopics = std::move(FStored[1]);
    view.Windows = std::move(Windows);
    return view;
}

} // namespace

TProjectFileView ReadProjectFileView(std::string_view bytes, const std::string& source) {
    return TProjectFileViewer(bytes, source).Read();
}

} // namespace taldrin
