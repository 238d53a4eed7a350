/*
 * Writes each topic's context string and number as a constant declaration in C, Pascal or Basic,
 * one line per topic in topic order.
 */
#include "output/MapExport.h"

#include "output/TextOutput.h"

namespace taldrin {

std::optional<TMapLanguage> MapLanguageByName(std::string_view name) {
    // The match is case-sensitive, so "C" gives nothing.
    if (name == "c") return TMapLanguage::mlC;
    if (name == "pascal") return TMapLanguage::mlPascal;
    if (name == "basic") return TMapLanguage::mlBasic;
    return std::nullopt;
}

namespace {
// The prefix and the context string left-aligned in 20 characters (longer
// strings are not cut).
std::string ConstantName(std::string_view prefix, const std::string& context) {
    std::string name(prefix);
    name += context;
    // "Topic1" has 6 characters and gets 14 blanks; a context of 20 or more characters gets none.
    if (context.size() < 20) name.append(20 - context.size(), ' ');
    return name;
}
} // namespace

std::string MakeMap(const TTopics& topics, TMapLanguage language, std::string_view prefix) {
    TTextOutput out;
    // Pascal needs one "Const" line before all the declarations.
    if (language == TMapLanguage::mlPascal) out.Line("Const");
    for (int i = 0; i < topics.Count(); ++i) {
        const TTopicItem& topic = topics.Items(i);
        std::string name = ConstantName(prefix, topic.GetContext());
        switch (language) {
        case TMapLanguage::mlC:
            // C writes the number in hexadecimal; Pascal and Basic write it in decimal.
            out.Line("#define " + name + " 0x" + HexOf(topic.ContextNumber));
            break;
        case TMapLanguage::mlPascal:
            out.Line("  " + name + " = " + std::to_string(topic.ContextNumber) + ";");
            break;
        case TMapLanguage::mlBasic:
            out.Line("Public Const " + name + " = " + std::to_string(topic.ContextNumber));
            break;
        }
    }
    return out.Take();
}

void WriteMap(const TTopics& topics, TMapLanguage language, std::string_view prefix,
              const std::string& fileName) {
    // The text is built in full before the file is written.
    SaveBytesToFile(fileName, MakeMap(topics, language, prefix));
}

} // namespace taldrin
