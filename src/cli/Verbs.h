#pragma once
// The verbs of taldrin-build. Each verb lives in its own file and registers
// itself with a TVerbRegistration at namespace scope, so that adding a verb
// touches no other file.
//
// Exit codes: 0 success, 1 bad input (one line on stderr naming the file and
// what is wrong), 2 bad usage.
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace taldrin::cli {

struct TArgs {
    std::vector<std::string> Positional;        // after the verb, options removed
    std::map<std::string, std::string> Options; // "--name value" or "-o value"; flags map to ""
    std::string FontsFile;                      // the global --fonts FILE, empty when absent

    bool Has(const std::string& name) const { return Options.count(name) != 0; }
    std::string Get(const std::string& name, const std::string& fallback = {}) const {
        auto it = Options.find(name);
        return it == Options.end() ? fallback : it->second;
    }
};

// Raised for bad usage; main prints the message and the verb's usage, exit 2.
struct TUsageError {
    std::string Message;
};

struct TVerb {
    std::string Name;
    std::string Usage;                 // e.g. "dump PROJECT.qel"
    std::vector<std::string> Flags;    // options that take no value, e.g. "--rtf"
    std::function<int(const TArgs&)> Run;
};

std::map<std::string, TVerb>& VerbTable();

struct TVerbRegistration {
    explicit TVerbRegistration(TVerb verb) { VerbTable()[verb.Name] = std::move(verb); }
};

} // namespace taldrin::cli
