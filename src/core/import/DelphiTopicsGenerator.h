#pragma once
// TDelphiTopicGenerator: one run of the Delphi reference topic generator.
// The run's parts live one family a file:
//
//   DelphiTopics.cpp         the run itself, in order
//   DelphiTopicsSetup.cpp    SetupTopic, keywords and the creation pass
//   DelphiTopicsLists.cpp    the class members, the list topics, list rows
//   DelphiTopicsUnit.cpp     the unit topic
//   DelphiTopicsClass.cpp    the class topics
//   DelphiTopicsMembers.cpp  the property, method and event topics
//   DelphiTopicsTypes.cpp    the type topics
//
// Everything goes through the two editors, as the author's own edits do:
// topics are made with NewTopic, found with FindTopic and filled at the caret.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "import/DeclTree.h"
#include "import/DeclTreeContexts.h"
#include "import/DelphiTopicsText.h"

namespace taldrin {

class THelpEditor;
class TStaticEditor;

// The member topics of one class, by context, the first section's first.
struct TClassMembers {
    std::vector<std::string> Properties;
    std::vector<std::string> Methods;
    std::vector<std::string> Events;
};

// The members of the first two sections of class node `node`: their
// contexts sorted into the three lists, each context into the first of
// "_Property", "_Method", "_Event" that it contains.
TClassMembers CollectClassMembers(const TDeclTree& tree, size_t node);

// The members (level-3 children) of the first (section 0) or second
// (section 1) section of class node `node`; none when it has no such section.
std::vector<size_t> SectionMembers(const TDeclTree& tree, size_t node, int section);

// The keyword items SetupTopic gives the topic of context `context`, in order.
std::vector<std::string> SetupTopicKeywords(std::string_view context, std::string_view unitName);

// Comma text of `items`, each item in double quotes (inner quotes doubled).
std::string QuotedCommaText(const std::vector<std::string>& items);

class TDelphiTopicGenerator {
  public:
    TDelphiTopicGenerator(THelpEditor& editor, TStaticEditor& regions, const TDeclTree& tree);

    void Run();

    // --- The parts of the run -------------------------------------------
    // Sets context, title, keywords, NonScroll and macros of the current topic.
    void SetupTopic(size_t node);
    // One topic per node, sections excepted, from the current topic on.
    void MakeTopics();
    // The properties, events and methods list topics of every class.
    void MakeListTopics();
    void WriteUnitTopic();
    // The class topic and the topics of its members.
    void WriteClass(size_t node);
    void WriteTypeTopics();

    const std::string& UnitName() const { return FUnitName; }
    const TDelphiStyles& Styles() const { return FStyles; }

  private:
    // The class currently written: its node, context and name.
    struct TClassInfo {
        size_t Node = 0;
        std::string Context; // TFoo_Component
        std::string Name;    // TFoo, as declared
    };
    // The list row counters of the class currently written.
    struct TRowCounters {
        int Properties = 0;
        int Methods = 0;
        int Events = 0;
    };

    void NewTopicInBoth();
    void GotoTopicInBoth(int32_t topic);
    // Shows the topic of `node` in both editors; false (nothing shown) when
    // no topic has its context.
    bool GotoNodeTopic(size_t node);
    // Level-1 class nodes (context with "_Component"), in tree order.
    std::vector<size_t> ClassNodes() const;

    void WriteClassTopic(const TClassInfo& c);
    void WritePropertyTopics(const TClassInfo& c, int section);
    void WriteMethodTopics(const TClassInfo& c);
    void WriteEventTopics(const TClassInfo& c);
    // "Applies to", the class name as a jump to its topic, " component".
    void WriteAppliesTo(const TClassInfo& c);
    // Appends `name` to the end of list topic `listContext` as a popup to
    // the topic `target`, and lays the row out with `counter`.
    void AddListEntry(const std::string& listContext, std::string_view name,
                      const std::string& target, int& counter);

    THelpEditor& FMain;
    TStaticEditor& FRegions;
    const TDeclTree& FTree;
    TDeclTreeContexts FContexts; // the context of every node's topic
    TDelphiStyles FStyles;
    std::string FUnitName;
    std::string FRootContext;
    TRowCounters FRows;
};

} // namespace taldrin
