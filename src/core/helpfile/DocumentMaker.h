#pragma once
// The maker behind THelpDocumentBuilder: the project's settings, windows and
// context strings (DocumentMaker.cpp), each topic's content from its
// elements (TopicContent.cpp), and the numbering of formats and pictures
// for the whole file once topics are made.
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "helpfile/HelpCompiler.h"
#include "project/Char.h"
#include "project/Topics.h"

namespace taldrin::hlp {

// Windows' usual values of the system colours an element may name.
inline uint32_t ToRgb(TColor color) {
    if ((color & 0xFF000000u) == 0) return color & 0xFFFFFF;
    switch (color & 0xFF) {
    case 5:
        return 0xFFFFFF; // window
    case 13:
        return 0x800000; // highlight
    case 14:
        return 0xFFFFFF; // highlighted text
    case 15:
        return 0xC0C0C0; // button face
    case 16:
        return 0x808080; // button shadow
    case 17:
        return 0x808080; // grey text
    default:
        return 0x000000; // window text and the rest
    }
}

// Where a problem is: put into words only when there is one to report, as
// most places never need it.
struct TPlace {
    const TTopics* Topics = nullptr; // null: the startup macros
    int Topic = 0;
    const char* Part = ""; // ", non-scrolling region", ", topic macros"
    size_t Element = 0;    // from 1; 0 = the topic or part as a whole
    std::string Text() const {
        std::string s = Topics ? TopicDisplayName(*Topics, Topic) : "startup macros";
        s += Part;
        if (Element) s += ", element " + std::to_string(Element);
        return s;
    }
};

class TDocumentMaker {
  public:
    TDocumentMaker(const THelpSource& source, const TCompileOptions& options, TMessages& messages)
        : S(source), O(options), M(messages) {}

    THelpDocument& Start();
    void MakeTopicContent(int index);
    void NumberTopic(int index) { Number(index); }
    void MakeAllTopics();
    void Finish();
    THelpDocument& Document() { return D; }

  private:
    void Settings();
    void Windows();
    void Contexts();
    using TFontKey = std::tuple<int32_t, uint8_t, uint8_t, uint32_t>;
    struct TPictureAt {
        const TChar* Element;
        bool NonScroll;
        size_t Number; // of the element, from 1
    };
    // What a topic leaves for the numbering done once all topics are made:
    // its formats and its pictures, each in the order it first comes.
    struct TTopicNotes {
        std::vector<TFontKey> Fonts;
        std::vector<TPictureAt> Pictures;
    };
    // What one thread needs while it makes topics: the topic at hand, its
    // notes and warnings, and the format of the element before.
    struct TWork {
        std::vector<std::string>* Warnings = nullptr;
        TTopicNotes* Notes = nullptr;
        TChar Last;
        int32_t LastFont = -1; // the topic's own number of the format
        void Warn(std::string text) { Warnings->push_back(std::move(text)); }
    };
    void Topic(int index, TWork& w);
    void Content(const TTopicItem& topic, const TTopicItem& settings, bool nonScroll,
                 const TPlace& where, TWork& w, TTopicDesc& d, std::vector<TParagraph>& region);
    void Number(int index);
    int32_t FontOf(const TChar& e, TWork& w);
    int32_t GlobalFont(const TFontKey& key);
    TFontKey FontKeyOf(const TChar& e) const;
    int32_t LoadPicture(const TChar& e, const TPlace& where, std::vector<std::string>& warnings);
    std::optional<THotspot> HotspotOf(const TChar& e, const TPlace& where, TWork& w);
    void CheckMacro(const std::string& macro, const TPlace& where, TWork* w);
    std::string Where(int topic) const { return TopicDisplayName(S.Topics, topic); }

    const THelpSource S; // references only: kept by value, so a temporary may be given
    const TCompileOptions O;
    TMessages& M;
    THelpDocument D;
    std::map<TFontKey, int32_t> FFontIndex;
    std::map<std::string, int32_t> FPictureIndex;
    std::vector<std::string> FTopicContexts; // each topic's context string, as it stands
    std::vector<std::string> FContexts;      // the context string each topic keeps
    std::map<std::string, int32_t> FWindowIndex;
    std::vector<TTopicNotes> FNotes;
    // Per topic, given out in topic order: those of its pictures first.
    std::vector<std::vector<std::string>> FPictureWarnings, FWarnings;
    std::mutex FMacroLock; // the macro table is not asked from two threads at once
};

} // namespace taldrin::hlp
