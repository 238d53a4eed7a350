// import-header PROJECT.qel HEADER.h [--names A,B,...] [--skip-existing]
// [--titles] -o OUT.qel: makes a topic of each #define of a C/C++ header, as
// File > Import > C, C++ Header file does. Without --names every define whose
// value is a number is taken, and each other one is named in a warning on
// stderr (headers define more than help ids); with it, the named ones in the
// order of the header, and a named one without a number is an error.
// --skip-existing and --titles are the dialog's two check boxes.
#include <cstdio>
#include <set>

#include "CliSession.h"
#include "Verbs.h"
#include "editor/HelpEditor.h"
#include "editor/StaticEditor.h"
#include "import/HeaderImport.h"
#include "util/Errors.h"

namespace {

using namespace taldrin;

std::set<std::string> SplitNames(const std::string& list) {
    std::set<std::string> names;
    size_t start = 0;
    while (start <= list.size()) {
        size_t end = list.find(',', start);
        if (end == std::string::npos) end = list.size();
        if (end > start) names.insert(list.substr(start, end - start));
        start = end + 1;
    }
    return names;
}

// Moves the rows with the given names to the destination list in the
// header's order; raises an error naming the header for a name it lacks.
void ChooseNames(THeaderImport& dialog, const std::set<std::string>& names,
                 const std::string& header) {
    std::set<std::string> found;
    for (auto& item : dialog.SrcListView.Items) {
        item.Selected = names.count(item.Row.Context) != 0;
        if (item.Selected) {
            found.insert(item.Row.Context);
            dialog.DstListView.Append(item.Row);
        }
    }
    std::erase_if(dialog.SrcListView.Items, [](const auto& item) { return item.Selected; });
    dialog.SetButtons();
    for (const std::string& name : names)
        if (!found.count(name)) throw EQelError(header + ": no #define named " + name);
}

// Moves every row whose value is a number to the destination list, in the
// header's order, and warns of each other row.
void ChooseNumbers(THeaderImport& dialog, const std::string& header) {
    for (auto& item : dialog.SrcListView.Items) {
        try {
            MapNumberToInt(item.Row.MapNumber);
            item.Selected = true;
            dialog.DstListView.Append(item.Row);
        } catch (const EConvertError& e) {
            item.Selected = false;
            std::fprintf(stderr, "%s: skipped %s: %s\n", header.c_str(), item.Row.Context.c_str(),
                         e.what());
        }
    }
    std::erase_if(dialog.SrcListView.Items, [](const auto& item) { return item.Selected; });
    dialog.SetButtons();
}

int RunImportHeader(const cli::TArgs& args) {
    if (args.Positional.size() != 2)
        throw cli::TUsageError{"import-header needs a project and a header file"};
    if (!args.Has("-o")) throw cli::TUsageError{"import-header needs -o OUT.qel"};
    const std::string& header = args.Positional[1];

    TSession session = cli::MakeCliSession(args);
    THelpEditor editor(session);
    TStaticEditor regions(editor);
    editor.LoadProject(args.Positional[0]);

    THeaderImport dialog;
    dialog.LoadDefines(header);
    if (args.Has("--names")) {
        std::set<std::string> names = SplitNames(args.Get("--names"));
        if (names.empty()) throw cli::TUsageError{"--names needs at least one name"};
        ChooseNames(dialog, names, header);
    } else {
        ChooseNumbers(dialog, header);
    }
    dialog.CheckBox1 = args.Has("--skip-existing");
    dialog.CheckBox2 = args.Has("--titles");
    try {
        dialog.OKBtnClick(editor);
    } catch (const EConvertError& e) {
        // Nothing is written: a half-made import is no result.
        throw EQelError(header + ": " + e.what());
    }
    editor.SaveProject(args.Get("-o"));
    return 0;
}

cli::TVerbRegistration reg{{"import-header",
                            "import-header PROJECT.qel HEADER.h [--names A,B,...] "
                            "[--skip-existing] [--titles] -o OUT.qel",
                            {"--skip-existing", "--titles"},
                            RunImportHeader}};

} // namespace
