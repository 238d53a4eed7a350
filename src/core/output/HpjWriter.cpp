/*
 * Builds the help project text and saves it beside the project file. MakeHPJ first runs
 * CheckValues over every value that lands on a single line, so a bad value raises EQelError before
 * any text is built, and WriteHPJ then writes no file. The sections follow in a fixed order,
 * [OPTIONS], [FILES], [MAP], [WINDOWS] and an optional [Config], each line going through
 * TTextOutput.
 */
#include "output/HpjWriter.h"

#include "app/LanguageTable.h"
#include "output/FileNames.h"
#include "output/TextOutput.h"
#include "project/QelStrings.h"
#include "util/Errors.h"

namespace taldrin {

namespace {
bool HasLineBreak(std::string_view s) {
    return s.find_first_of("\r\n") != std::string_view::npos;
}

constexpr const char* kUnreadable = " contains a line break, which the help compiler cannot read";

// The message is `what` followed by kUnreadable, e.g. "The help title contains a line break, ...".
void CheckOption(std::string_view value, const char* what) {
    if (HasLineBreak(value)) throw EQelError(std::string(what) + kUnreadable);
}

// Every value goes on one line of the file; a line break would cut it.
void CheckValues(const THelpSource& source, const std::string& projectFileName) {
    const THelpProject& project = source.Session.Project;
    CheckOption(projectFileName, "The project file name");
    CheckOption(project.Copyright, "The copyright information");
    CheckOption(project.HelpTitle, "The help title");
    CheckOption(project.DefaultTopic, "The default topic");
    for (int i = 0; i < source.Topics.Count(); ++i) {
        const TTopicItem& topic = source.Topics.Items(i);
        // Topics with context number 0 are skipped here just as the [MAP] loop leaves them out, so
        // only mapped context strings are checked.
        if (topic.ContextNumber != 0 && HasLineBreak(topic.GetContext()))
            throw EQelError("The context string of topic #" + std::to_string(i + 1) + kUnreadable);
    }
    const TWindowList& windows = source.Session.Windows;
    for (size_t i = 0; i < windows.size(); ++i) {
        const TWindows& w = windows[i];
        if (HasLineBreak(w.WindowType))
            throw EQelError("The name of window #" + std::to_string(i + 1) + kUnreadable);
        if (HasLineBreak(w.Title))
            throw EQelError("The title of window \"" + w.WindowType + "\"" + kUnreadable);
        if (HasLineBreak(w.Comment))
            throw EQelError("The comment of window \"" + w.WindowType + "\"" + kUnreadable);
    }
}

// The low byte is written first, so 0x0000FF gives (255,0,0) and 0x800000 gives (0,0,128).
void WriteColor(TTextOutput& out, TColor c) {
    out.Write('(');
    out.WriteInt(c & 0xFF);
    out.Write(',');
    out.WriteInt((c >> 8) & 0xFF);
    out.Write(',');
    out.WriteInt((c >> 16) & 0xFF);
    out.Write(')');
}

// name="title", position, maximize,(r,g,b),(r,g,b),on-top  ; comment
void WriteWindow(TTextOutput& out, const TWindows& w) {
    out.Write(w.WindowType);
    out.Write("=\"");
    out.Write(w.Title);
    out.Write("\", ");
    // The position group is written only when one of the four values is positive; otherwise the
    // field stays empty and the line reads name="title", , 0,... Top and height are widened to
    // int64_t before doubling, so Top 100 and Height 200 come out as (Left,200,Width,400).
    if (w.Left > 0 || w.Top > 0 || w.Width > 0 || w.Height > 0) {
        // The stored top and height are doubled; left and width are not.
        out.Write('(');
        out.WriteInt(w.Left);
        out.Write(',');
        out.WriteInt(2 * int64_t{w.Top});
        out.Write(',');
        out.WriteInt(w.Width);
        out.Write(',');
        out.WriteInt(2 * int64_t{w.Height});
        out.Write(')');
    }
    out.Write(", ");
    out.Write((w.WindowAttributes & waMaximize) ? '1' : '0');
    out.Write(',');
    WriteColor(out, w.Color);
    out.Write(',');
    WriteColor(out, w.NoScrollColor);
    out.Write(',');
    out.Write((w.WindowAttributes & waKeepOnTop) ? '1' : '0');
    out.Write("  ; ");
    // The comment closes the window line, so one window is always exactly one line.
    out.Line(w.Comment);
}
} // namespace

std::string MakeHPJ(const THelpSource& source, const std::string& projectFileName) {
    CheckValues(source, projectFileName);
    const THelpProject& project = source.Session.Project;
    TTextOutput out;
    out.Line("; This file is maintained by QEL.");
    out.Line("[OPTIONS]");
    out.Line("REPORT=Yes");
    // The log keeps the project's full path and only swaps the extension.
    out.Line("ERRORLOG=" + ChangeFileExt(projectFileName, ".LOG"));
    // A row outside the language table (a damaged file) counts as no language.
    if (auto lcid = LanguageLcid(project.Language))
        out.Line("LCID=0x" + HexOf(static_cast<int32_t>(*lcid)));
    if (project.Compression) out.Line("COMPRESS=12 Hall Zeck");
    if (!project.Copyright.empty()) out.Line("COPYRIGHT=" + project.Copyright);
    if (!project.HelpTitle.empty()) out.Line("TITLE=" + project.HelpTitle);
    if (!project.DefaultTopic.empty()) out.Line("CONTENTS=" + project.DefaultTopic);
    out.Line();
    out.Line("[FILES]");
    // Only the file name part is listed, with a ".\" prefix, so the entry names the RTF relative
    // to the folder instead of the project's full path.
    out.Line(".\\" + ExtractFileName(ChangeFileExt(projectFileName, ".RTF")));
    out.Line();
    out.Line("[MAP]");
    for (int i = 0; i < source.Topics.Count(); ++i) {
        const TTopicItem& topic = source.Topics.Items(i);
        if (topic.ContextNumber == 0) continue;
        // Each mapped topic becomes "context=0x<hex of its context number>".
        out.Line(topic.GetContext() + "=0x" + HexOf(topic.ContextNumber));
    }
    out.Line();
    out.Line("[WINDOWS]");
    for (const TWindows& w : source.Session.Windows)
        WriteWindow(out, w);
    TQelStrings macros;
    // The stored macro text is split into lines; [Config] appears only when there is at least one
    // line.
    macros.SetText(project.Macros);
    if (!macros.Lines.empty()) {
        out.Line("[Config]");
        for (const std::string& line : macros.Lines)
            out.Line(line);
    }
    return out.Take();
}

void WriteHPJ(const THelpSource& source, const std::string& projectFileName) {
    std::string text = MakeHPJ(source, projectFileName);
    // Because MakeHPJ raises on a bad value before this line, an invalid project never overwrites
    // an existing .HPJ.
    SaveBytesToFile(ChangeFileExt(projectFileName, ".HPJ"), text);
}

} // namespace taldrin
