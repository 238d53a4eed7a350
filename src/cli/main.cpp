// taldrin-build: the headless builder. Parses the global options and hands
// the rest to the verb named first.
#include <cstdio>
#include <exception>

#include "Verbs.h"
#include "util/Errors.h"

namespace taldrin::cli {

// The table is a function-local static, so it already exists when registrations in other files run
// during their static initialization, whatever order those files are initialized in.
std::map<std::string, TVerb>& VerbTable() {
    static std::map<std::string, TVerb> table;
    return table;
}

} // namespace taldrin::cli

using namespace taldrin::cli;

// std::map keeps the verbs sorted by name, so they are listed in name order.
static void PrintUsage() {
    std::fprintf(stderr, "usage: taldrin-build [--fonts FILE] VERB ...\nverbs:\n");
    for (const auto& [name, verb] : VerbTable()) std::fprintf(stderr, "  %s\n", verb.Usage.c_str());
}

// --fonts options are only taken before the verb; the first other argument is the verb. After it,
// each argument is --fonts, an option or a positional. An option listed in the verb's Flags maps
// to "", and any other option takes the next argument as its value. A repeated option keeps its
// last value, and a lone "-" counts as a positional.
int main(int argc, char** argv) {
    TArgs args;
    int i = 1;
    for (; i < argc; ++i) {
        std::string a = argv[i];
        if (a == "--fonts") {
            if (i + 1 >= argc) {
                std::fprintf(stderr, "taldrin-build: --fonts needs a file name\n");
                return 2;
            }
            args.FontsFile = argv[++i];
        } else {
            break;
        }
    }
    if (i >= argc) {
        PrintUsage();
        return 2;
    }
    auto it = VerbTable().find(argv[i]);
    if (it == VerbTable().end()) {
        std::fprintf(stderr, "taldrin-build: unknown verb \"%s\"\n", argv[i]);
        PrintUsage();
        return 2;
    }
    const TVerb& verb = it->second;
    for (++i; i < argc; ++i) {
        std::string a = argv[i];
        // A --fonts at the very end has no value, so it falls through to the general option
        // handling and fails there with exit 2.
        if (a == "--fonts" && i + 1 < argc) {
            args.FontsFile = argv[++i];
        } else if (a.size() > 1 && a[0] == '-') {
            bool flag = false;
            for (const auto& f : verb.Flags) flag = flag || f == a;
            if (flag) {
                args.Options[a] = "";
            } else if (i + 1 < argc) {
                args.Options[a] = argv[++i];
            } else {
                std::fprintf(stderr, "taldrin-build: %s needs a value\nusage: taldrin-build %s\n",
                             a.c_str(), verb.Usage.c_str());
                return 2;
            }
        } else {
            args.Positional.push_back(a);
        }
    }
    // A usage error prints the message and the verb's usage and exits 2. Any other std::exception
    // prints only its message and exits 1.
    try {
        return verb.Run(args);
    } catch (const TUsageError& e) {
        std::fprintf(stderr, "taldrin-build: %s\nusage: taldrin-build %s\n", e.Message.c_str(),
                     verb.Usage.c_str());
        return 2;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 1;
    }
}
