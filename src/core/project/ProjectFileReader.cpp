// The program's reader of project files: the stored layout turned into what
// the editors work with. Fonts are translated to the installed ones, bitmap
// elements get their pictures, and a few things a damaged file could hold
// that would break the editor are made sound.
#include <algorithm>
#include <climits>

#include "platform/PictureLoader.h"
#include "project/EmptyProject.h"
#include "project/FontList.h"
#include "project/ProjectFile.h"
#include "project/ProjectFileParser.h"
#include "project/ProjectFileStorage.h"
#include "project/Session.h"
#include "util/Convert.h"
#include "util/Errors.h"

namespace taldrin {

namespace {

class TProjectFileReader : public TProjectFileParser {
  public:
    TProjectFileReader(std::string_view bytes, const std::string& source, const TSession& session)
        : TProjectFileParser(bytes, source, session.Progress), FSession(session) {}

    TProjectData Read();

  protected:
    std::unique_ptr<TFontTranslation> MakeFontTranslation() override;
    void TopicRead(TTopicItem& topic, std::string propsText, bool scrollingList) override;
    void ElementRead(TChar& element, size_t recordStart) override;

  private:
    void CountTopicNumber(int32_t contextNumber);
    void KeepListsParallel();

    const TSession& FSession;
    int32_t FDefaultInFile = -1; // the default font's position in the file's table
    int64_t FNextTopicNumber = 1;
};

std::unique_ptr<TFontTranslation> TProjectFileReader::MakeFontTranslation() {
    auto fonts = std::make_unique<TFontTranslation>(
        FileFonts, FSession.FontList, FSession.DefaultFontIndex, FSession.FontSubstitution);
    // Records without a font carry the file's default font. When the file's
    // table lacks that name, -1 makes them take the session's default.
    FDefaultInFile = IndexOfFont(FileFonts, DefaultFontName);
    fonts->SetFileDefaultIndex(FDefaultInFile);
    return fonts;
}

void TProjectFileReader::CountTopicNumber(int32_t contextNumber) {
    // Saturates: a context number of 2147483647 must not wrap the counter.
    if (contextNumber > FNextTopicNumber) FNextTopicNumber = int64_t{contextNumber} + 1;
}

void TProjectFileReader::TopicRead(TTopicItem& topic, std::string propsText, bool scrollingList) {
    // Each topic of the scrolling list is made by the new-topic operation,
    // which takes the next number.
    if (scrollingList) {
        ++FNextTopicNumber;
    } else if (NonScrollTopics.Count() >= Topics.Count()) {
        // Topic i of this list is the non-scrolling region of topic i.
        Fail("the non-scrolling region list holds more topics than the topic list (" +
             std::to_string(Topics.Count()) + ")");
    }
    CountTopicNumber(topic.ContextNumber);

    if (propsText.find('=') == std::string::npos) {
        // A bare context string: the topic keeps the project's paragraph values.
        topic.Props.Lines.insert(topic.Props.Lines.begin(), "Context=" + propsText);
        return;
    }
    topic.Props.SetText(propsText);
    const THelpProject& options = Options;
    for (auto [name, value] :
         {std::pair{"LeftIdent", options.LeftIdent}, std::pair{"RightIdent", options.RightIdent},
          std::pair{"TabStops", options.TabStops}})
        if (topic.Props.Values(name).empty()) topic.Props.SetValues(name, IntToStr(value));
}

void TProjectFileReader::ElementRead(TChar& element, size_t) {
    // The editor's text ends at code 0 and takes codes 1 and 2 for pictures
    // and buttons, so an element's code must agree with its kind.
    switch (element.Kind) {
    case ckBitmap: {
        element.Ch = chBitmap;
        std::optional<TBitmap> picture;
        if (FSession.PictureLoader)
            picture = FSession.PictureLoader->LoadPicture(element.BmpName());
        element.SetBitmap(picture ? std::move(*picture) : FSession.MissingBitmap);
        break;
    }
    case ckButton:
        element.Ch = chButton;
        break;
    case ckChar:
        // Code 0 would end the topic early; a paragraph break writes the same
        // help output. A stray placeholder code becomes a blank.
        if (element.Ch == chEnd)
            element.Ch = chParagraph;
        else if (element.Ch == chBitmap || element.Ch == chButton)
            element.Ch = ' ';
        break;
    }
}

void TProjectFileReader::KeepListsParallel() {
    // The editors need at least one topic and two lists of the same length.
    if (Topics.Count() == 0 && NonScrollTopics.Count() == 0) {
        ResetToEmptyProject(Topics, NonScrollTopics, Options);
        FNextTopicNumber = 1;
        return;
    }
    // A missing non-scrolling region is an empty one.
    while (NonScrollTopics.Count() < Topics.Count())
        AddEmptyTopic(NonScrollTopics, Options);
}

TProjectData TProjectFileReader::Read() {
    Parse();
    KeepListsParallel();
    TProjectData data;
    data.Project = std::move(Options);
    data.Windows = std::move(Windows);
    data.Topics = std::move(Topics);
    data.NonScrollTopics = std::move(NonScrollTopics);
    // The default font is kept by name across the read.
    data.DefaultFontIndex =
        FDefaultInFile >= 0 ? Fonts().Translate(FDefaultInFile) : FSession.DefaultFontIndex;
    data.NextTopicNumber = static_cast<int32_t>(std::min<int64_t>(FNextTopicNumber, INT32_MAX));
    return data;
}

} // namespace

TProjectData ReadProjectBytes(std::string_view bytes, const std::string& source,
                              const TSession& session) {
    return TProjectFileReader(bytes, source, session).Read();
}

TProjectData ReadProjectFile(const std::string& path, const TSession& session) {
    std::string bytes = ReadWholeFile(path);
    return ReadProjectBytes(bytes, path, session);
}

} // namespace taldrin
