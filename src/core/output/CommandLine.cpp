/*
 * Splits a command line into arguments and quotes one argument back under the same rules. Blanks
 * and tabs separate arguments, double quotes group text, and a doubled quote inside a quoted part
 * stands for one quote.
 */
#include "output/CommandLine.h"

namespace taldrin {

namespace {
bool IsSpace(char c) {
    return c == ' ' || c == '\t';
}
} // namespace

std::vector<std::string> SplitCommandLine(std::string_view line) {
    std::vector<std::string> args;
    size_t p = 0;
    const size_t n = line.size();
    while (true) {
        while (p < n && IsSpace(line[p]))
            ++p;
        if (p >= n) break;
        std::string arg;
        bool quoted = false;
        for (; p < n && (quoted || !IsSpace(line[p])); ++p) {
            if (line[p] != '"') {
                arg += line[p];
            } else if (quoted && p + 1 < n && line[p + 1] == '"') {
                arg += '"';
                ++p;
            } else {
                quoted = !quoted;
            }
        }
        args.push_back(std::move(arg));
    }
    return args;
}

std::string QuoteArgument(std::string_view argument) {
    // An empty argument is always quoted and becomes "", so it survives splitting as one argument.
    if (!argument.empty() && argument.find_first_of(" \t\"") == std::string_view::npos)
        return std::string(argument);
    std::string quoted = "\"";
    for (char c : argument) {
        if (c == '"') quoted += '"';
        quoted += c;
    }
    return quoted + "\"";
}

} // namespace taldrin
