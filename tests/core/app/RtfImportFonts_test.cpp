// The font question before an RTF import.
#include <gtest/gtest.h>

#include "AnsweringSubstitution.h"
#include "app/RtfImportFonts.h"
#include "import/RtfReader.h"
#include "project/Session.h"

namespace taldrin {
namespace {

TEST(RtfImportFonts, AsksOnceForEachMissingFaceTheTextUses) {
    // f0 is installed (in another letter case), f1 and f3 are missing and
    // used (f1 twice), f2 is missing but never used.
    const std::string rtf =
        "{\\rtf1{\\fonttbl{\\f0 arial;}{\\f1 Gothic Ornate;}{\\f2 Unused Face;}{\\f3 Old Script;}}"
        "\\f0 a\\f1 b\\f0 c\\f1 d\\f3 e\\par}";
    struct Case {
        const char* name;
        std::optional<int32_t> answer;
        bool withSubstitution;
        std::vector<std::string> asked;
        std::vector<std::string> faces;
    };
    const Case cases[] = {
        {"an answer names the chosen font",
         1,
         true,
         {"Gothic Ornate", "Old Script"},
         {"arial", "Courier New", "Unused Face", "Courier New"}},
        {"no answer keeps the face",
         std::nullopt,
         true,
         {"Gothic Ornate", "Old Script"},
         {"arial", "Gothic Ornate", "Unused Face", "Old Script"}},
        {"nobody to ask", 1, false, {}, {"arial", "Gothic Ornate", "Unused Face", "Old Script"}},
    };
    for (const Case& c : cases) {
        TSession session({"Arial", "Courier New"}, "Arial");
        TAnsweringSubstitution substitution;
        substitution.Answer = c.answer;
        if (c.withSubstitution) session.FontSubstitution = &substitution;
        TRtfText text = ReadRtf(rtf);
        SubstituteMissingFaces(text, session);
        EXPECT_EQ(substitution.Asked, c.asked) << c.name;
        EXPECT_EQ(text.FaceNames, c.faces) << c.name;
    }
}

} // namespace
} // namespace taldrin
