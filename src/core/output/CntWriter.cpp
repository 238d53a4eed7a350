/*
 * Builds the text of a contents file from the contents tree and saves it. The text holds the :Base
 * and :Title lines, then the kept command lines, then one line per entry in tree order, each being
 * the level, a blank, the title and the target.
 */
#include "output/ContentsFile.h"
#include "output/FileNames.h"
#include "output/TextOutput.h"
#include "util/Errors.h"

namespace taldrin {

std::string MakeCNT(const TContentsTree& tree, const std::string& projectFileName) {
    TTextOutput out;
    // Two blanks follow :Base, and ">" is written even when the base window is empty, as in ":Base
    // Guide.HLP>".
    out.Line(":Base  " + ExtractFileName(ChangeFileExt(projectFileName, ".HLP")) + ">" +
             tree.BaseWindow);
    out.Line(":Title " + tree.ContentsTitle);
    for (const std::string& command : tree.CommandLines)
        out.Line(command);
    for (const TContentsEntry& entry : tree.Entries()) {
        const TContentsNode& node = *entry.Node;
        const TContentsItem& item = *node.Item();
        out.WriteInt(entry.Level);
        out.Write(' ');
        out.Write(node.Text);
        switch (item.EntryKind) {
        // A header writes only its level and title, as in "1 Introduction".
        case ekHeader:
            break;
        case ekTopic:
            if (item.Context.empty())
                throw EQelError("You must specify a topic id for \"" + node.Text + "\"");
            out.Write('=');
            out.Write(item.Context);
            // A window is written only with a help file.
            if (!item.HelpFile.empty()) {
                out.Write('@');
                out.Write(item.HelpFile);
                if (!item.Window.empty()) {
                    out.Write('>');
                    out.Write(item.Window);
                }
            }
            break;
        case ekMacro:
            if (item.Macro.empty())
                throw EQelError("You must specify a Macro for \"" + node.Text + "\"");
            out.Write("=!");
            out.Write(item.Macro);
            break;
        }
        out.Line();
    }
    return out.Take();
}

void WriteCNT(const TContentsTree& tree, const std::string& fileName,
              const std::string& projectFileName) {
    // The whole text is made before anything is saved, so an EQelError from MakeCNT leaves the
    // file untouched.
    SaveBytesReplacing(fileName, MakeCNT(tree, projectFileName));
}

} // namespace taldrin
