// manual PROJECT.qel --topics CTX1,CTX2,... [--jump-font NAME,SIZE,COLOR,STYLE]
// [--popup-font ...] -o FILE: the printable manual of the chosen topics.
//
// A font is its name, its size in points, its colour (decimal, or hexadecimal
// 0x00BBGGRR) and its style letters b, i, u (any of them, or none); colour
// and style may be left out. Without a font, jumps are bold and popups
// underlined.
#include "CliSession.h"
#include "Verbs.h"
#include "output/BuildProject.h"
#include "output/RtfWriter.h"
#include "util/Convert.h"

namespace {

using namespace taldrin;

std::vector<std::string> SplitAtCommas(const std::string& text) {
    std::vector<std::string> parts;
    size_t start = 0;
    while (true) {
        size_t comma = text.find(',', start);
        parts.push_back(text.substr(start, comma - start));
        if (comma == std::string::npos) break;
        start = comma + 1;
    }
    return parts;
}

TManualFont ParseFont(const std::string& option, const std::string& value) {
    std::vector<std::string> parts = SplitAtCommas(value);
    auto bad = [&](const std::string& what) {
        return cli::TUsageError{option + " " + what + " (NAME,SIZE,COLOR,STYLE)"};
    };
    if (parts.size() < 2 || parts.size() > 4 || parts[0].empty())
        throw bad("needs a name and a size");
    TManualFont font;
    font.Name = parts[0];
    std::optional<int32_t> size = TryStrToInt(parts[1]);
    if (!size || *size <= 0 || *size > 255) throw bad("has no valid size");
    font.Size = *size;
    if (parts.size() > 2 && !parts[2].empty()) {
        std::optional<int32_t> color = TryStrToInt(parts[2]);
        if (!color) throw bad("has no valid colour");
        font.Color = static_cast<TColor>(*color);
    }
    if (parts.size() > 3) {
        for (char c : parts[3]) {
            if (c == 'b')
                font.Style |= fsBold;
            else if (c == 'i')
                font.Style |= fsItalic;
            else if (c == 'u')
                font.Style |= fsUnderline;
            else
                throw bad("has a style other than the letters b, i and u");
        }
    }
    return font;
}

int RunManual(const cli::TArgs& args) {
    if (args.Positional.size() != 1) throw cli::TUsageError{"manual needs one project file"};
    if (!args.Has("-o")) throw cli::TUsageError{"manual needs an output file (-o FILE)"};
    if (!args.Has("--topics"))
        throw cli::TUsageError{"manual needs the topics (--topics CTX1,CTX2,...)"};
    TManualOptions options;
    if (!args.Get("--topics").empty()) options.Topics = SplitAtCommas(args.Get("--topics"));
    if (args.Has("--jump-font")) {
        options.UseJumpFont = true;
        options.JumpFont = ParseFont("--jump-font", args.Get("--jump-font"));
    }
    if (args.Has("--popup-font")) {
        options.UsePopupFont = true;
        options.PopupFont = ParseFont("--popup-font", args.Get("--popup-font"));
    }
    TBuildProject build = LoadBuildProject(args.Positional[0], cli::MakeCliSession(args));
    WriteManual(build.Source(), args.Get("-o"), options);
    return 0;
}

cli::TVerbRegistration reg{{"manual",
                            "manual PROJECT.qel --topics CTX1,CTX2,... [--jump-font "
                            "NAME,SIZE,COLOR,STYLE] [--popup-font NAME,SIZE,COLOR,STYLE] -o FILE",
                            {},
                            RunManual}};

} // namespace
