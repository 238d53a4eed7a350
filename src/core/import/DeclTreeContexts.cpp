/*
 * Gives each node of a declaration tree its generated context. A node's NodeContext is cleaned,
 * and a cleaned context that is already taken gets the lowest free "_N" suffix, counting from 2. A
 * node context seen before reuses its first result through FByNodeContext. After construction,
 * ForNodeContext reads that same map and falls back to cleaning alone.
 */
#include "import/DeclTreeContexts.h"

#include <unordered_set>

#include "import/DeclTreeKeys.h"
#include "util/Convert.h"

namespace taldrin {

std::string CleanContext(std::string_view context) {
    std::string clean(context);
    for (char& c : clean) {
        bool kept = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') ||
                    c == '_' || c == '.';
        if (!kept) c = '_';
    }
    return clean;
}

TDeclTreeContexts::TDeclTreeContexts(const TDeclTree& tree) {
    FNodes.reserve(tree.Count());
    std::unordered_set<std::string> taken;
    // The next number to try for each clashing context, so that many clashes
    // cost no search from 2 each.
    std::unordered_map<std::string, int> nextNumber;
    for (size_t node = 0; node < tree.Count(); ++node) {
        std::string nodeContext = NodeContext(tree, node);
        auto known = FByNodeContext.find(nodeContext);
        if (known != FByNodeContext.end()) {
            FNodes.push_back(known->second);
            continue;
        }
        std::string context = CleanContext(nodeContext);
        if (taken.count(context)) {
            // Example: "A:B" and "A<B" both clean to "A_B", so the second becomes "A_B_2" and the
            // counter is left at 3 for a third. The loop also passes over suffixed names that
            // another node context already cleaned to.
            int& number = nextNumber.try_emplace(context, 2).first->second;
            while (taken.count(context + "_" + IntToStr(number)))
                ++number;
            context += "_" + IntToStr(number++);
        }
        taken.insert(context);
        FByNodeContext.emplace(std::move(nodeContext), context);
        FNodes.push_back(std::move(context));
    }
}

std::string TDeclTreeContexts::ForNodeContext(const std::string& nodeContext) const {
    auto known = FByNodeContext.find(nodeContext);
    return known != FByNodeContext.end() ? known->second : CleanContext(nodeContext);
}

} // namespace taldrin
