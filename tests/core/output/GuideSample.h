#pragma once
// The sample help project examples/Guide.qel with its contents file
// examples/Guide.CNT and its picture examples/Guide.bmp, built through the
// core's own model: every kind of content a help project can hold.
//
// To write the three files anew into examples/:
//   TALDRIN_REGENERATE_EXAMPLES=1 build-dir/bin/test_output --gtest_filter='GuideSample.*'
#include <string>

#include "output/ContentsTree.h"
#include "project/Session.h"
#include "project/Topics.h"

namespace taldrin::test {

struct TGuideSample {
    TSession Session;
    TTopics Topics;
    TTopics NonScroll;
    TContentsTree Contents;
};

TGuideSample MakeGuideSample();

// A 16 x 16 picture as a 24-bit Windows bitmap file.
std::string GuideBitmapFile();

// The folder examples/ of the source tree.
std::string ExamplesFolder();

} // namespace taldrin::test
