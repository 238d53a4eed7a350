#pragma once
// A help project made from a structured text file. The program's own user
// guide is written this way, and an author can draft topics in any text
// editor and bring them in as one project.
//
//   ; a comment line
//   !title Taldrin Help              the help title (before the first topic)
//   !copyright (c) the authors
//   !contents Contents               the contents topic's context
//   !book Getting started            later topics go into this contents book
//   == Contents 10 Taldrin Help      a topic: context, optional context number, title
//   !keywords editor;typing          the topic's keywords, separated by ";"
//   Paragraphs are lines of text separated by blank lines; the lines of one
//   paragraph are joined with a blank.
//   ### A heading                    a bold heading paragraph
//   - a list item                    one paragraph starting with a bullet
//     code lines                     two blanks or a tab: fixed pitch, one line each
//
// Inside text: **bold**, [a jump](Context), [a popup](^Context) and
// [a macro hotspot](!Macro(args)). Each topic's title is shown in its
// non-scrolling region. The file is Windows-1252 text; lines may end in
// CR LF or LF.
#include <string>
#include <string_view>

#include "output/ContentsTree.h"
#include "project/Topics.h"

namespace taldrin {

struct TSession;

// Replaces both topic lists and the contents tree by what `text` describes
// and sets the project's title, copyright and contents topic in `session`.
// Fonts the text uses ("Arial" and "Courier New") are added to the session's
// font list when it lacks them. Raises EQelError "<source>, line N: <fault>"
// for a line it cannot read and for a hotspot to a context no topic has;
// the lists are only replaced when the whole text was read.
void ReadTextProject(std::string_view text, const std::string& source, TSession& session,
                     TTopics& topics, TTopics& nonScroll, TContentsTree& contents);

} // namespace taldrin
