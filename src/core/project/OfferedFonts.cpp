#include "project/OfferedFonts.h"

#include "util/Convert.h"
#include <algorithm>
#include <array>
#include <cctype>
#include <initializer_list>

namespace taldrin {

namespace {

struct TWindowsFace {
    std::string_view WindowsName;
    // Metric-compatible faces of the free font packages, best first.
    std::initializer_list<std::string_view> StandIns;
};

// The Windows fonts (of the system and of its office programs) for which the
// free font packages carry a face with the same character widths.
const std::array<TWindowsFace, 11>& WindowsFaces() {
    static const std::array<TWindowsFace, 11> faces = {{
        {"Arial", {"Liberation Sans", "Arimo", "Nimbus Sans", "Nimbus Sans L"}},
        {"Arial Narrow", {"Liberation Sans Narrow", "Nimbus Sans Narrow"}},
        {"Times New Roman", {"Liberation Serif", "Tinos", "Nimbus Roman", "Nimbus Roman No9 L"}},
        {"Courier New", {"Liberation Mono", "Cousine", "Nimbus Mono PS", "Nimbus Mono L"}},
        {"Calibri", {"Carlito"}},
        {"Cambria", {"Caladea"}},
        {"Georgia", {"Gelasio"}},
        {"Symbol", {"Standard Symbols PS", "Standard Symbols L"}},
        {"Bookman Old Style", {"URW Bookman", "URW Bookman L"}},
        {"Century Gothic", {"URW Gothic", "URW Gothic L"}},
        {"Palatino Linotype", {"P052", "URW Palladio L"}},
    }};
    return faces;
}

// The Windows face `family` stands in for, with the family's rank among
// its stand-ins; null when it stands in for none.
const TWindowsFace* FaceStoodInFor(std::string_view family, size_t* rank = nullptr) {
    for (const TWindowsFace& face : WindowsFaces()) {
        size_t i = 0;
        for (std::string_view standIn : face.StandIns) {
            if (standIn == family) {
                if (rank) *rank = i;
                return &face;
            }
            ++i;
        }
    }
    return nullptr;
}

} // namespace

std::string PlainFamilyName(std::string_view family) {
    // "Nimbus Sans [urw]": the platform tells two foundries' families of the
    // same name apart; the font table of a help file knows family names only.
    if (family.size() > 2 && family.back() == ']') {
        const size_t open = family.rfind(" [");
        if (open != std::string_view::npos && open > 0) family = family.substr(0, open);
    }
    return std::string(family);
}

std::string OfferedFontName(std::string_view family) {
    const std::string plain = PlainFamilyName(family);
    const TWindowsFace* face = FaceStoodInFor(plain);
    return face ? std::string(face->WindowsName) : plain;
}

TOfferedFonts OfferFonts(const std::vector<std::string>& platformFamilies) {
    TOfferedFonts offered;
    std::vector<std::string> installed;
    installed.reserve(platformFamilies.size());
    for (const std::string& family : platformFamilies) {
        std::string plain = PlainFamilyName(family);
        if (!plain.empty()) installed.push_back(std::move(plain));
    }
    auto isInstalled = [&](std::string_view name) {
        return std::find(installed.begin(), installed.end(), name) != installed.end();
    };

    for (const std::string& family : installed) {
        size_t rank = 0;
        const TWindowsFace* face = FaceStoodInFor(family, &rank);
        std::string name = face ? std::string(face->WindowsName) : family;
        if (std::find(offered.Names.begin(), offered.Names.end(), name) == offered.Names.end())
            offered.Names.push_back(std::move(name));
        // The Windows font itself, when installed, draws its own name; else
        // the best stand-in installed does.
        if (!face || isInstalled(face->WindowsName)) continue;
        auto known =
            std::find_if(offered.StandIns.begin(), offered.StandIns.end(),
                         [&](const TFontStandIn& s) { return s.WindowsName == face->WindowsName; });
        if (known == offered.StandIns.end()) {
            offered.StandIns.push_back({std::string(face->WindowsName), family});
        } else {
            size_t knownRank = 0;
            FaceStoodInFor(known->Family, &knownRank);
            if (rank < knownRank) known->Family = family;
        }
    }

    std::stable_sort(offered.Names.begin(), offered.Names.end(), LessNoCase);
    return offered;
}

} // namespace taldrin
