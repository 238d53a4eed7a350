// Fuzzes the contents file reader, and the contents tree behind it:
// - any input reads without a crash, or stops with the reader's error;
// - what is read writes back, and reading that again writes the same text;
// - editing rules driven by the input keep the tree whole (levels match the
//   depth of every node, parents own their children).
#include <cstdint>
#include <cstdlib>
#include <string>

#include "output/ContentsFile.h"
#include "util/Errors.h"

using namespace taldrin;

namespace {

void Check(bool condition) {
    if (!condition) std::abort();
}

void CheckShape(const TContentsTree& tree) {
    for (const TContentsEntry& e : tree.Entries()) {
        Check(e.Node->Level() == e.Level);
        Check(e.Node->Item() != nullptr);
        const TContentsNode* parent = e.Node->Parent();
        Check(parent && parent->Child(e.Node->IndexInParent()) == e.Node);
    }
}

void RoundTrip(const TContentsTree& tree) {
    std::string first;
    try {
        first = MakeCNT(tree, "fuzz.qel");
    } catch (const EQelError&) {
        return; // an entry without context or macro
    }
    TContentsTree again;
    ReadCNTBytes(again, first, "fuzz.CNT"); // must not throw
    Check(MakeCNT(again, "fuzz.qel") == first);
}

void Edit(TContentsTree& tree, const uint8_t* data, size_t size) {
    for (size_t i = 0; i < size && i < 64; ++i) {
        std::vector<TContentsEntry> entries = tree.Entries();
        size_t pick = data[i] % (entries.size() + 1);
        tree.Select(pick == entries.size() ? &tree.Title()
                                           : const_cast<TContentsNode*>(entries[pick].Node));
        switch (data[i] % 7) {
        case 0:
            tree.Insert();
            break;
        case 1:
            tree.Delete();
            break;
        case 2:
            tree.InsertChild();
            break;
        case 3:
            tree.Indent();
            break;
        case 4:
            tree.Outdent();
            break;
        case 5: {
            size_t target = (data[i] / 7) % (entries.size() + 1);
            tree.Drop(target == entries.size() ? &tree.Title()
                                               : const_cast<TContentsNode*>(entries[target].Node));
            break;
        }
        default:
            tree.SetEntryKind(static_cast<TEntryKind>(data[i] % 3));
            break;
        }
        CheckShape(tree);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    TContentsTree tree;
    try {
        ReadCNTBytes(tree, std::string_view(reinterpret_cast<const char*>(data), size), "fuzz.CNT");
    } catch (const EQelError&) {
        CheckShape(tree); // the entries read before the faulty line stay
        return 0;
    }
    CheckShape(tree);
    RoundTrip(tree);
    // The last bytes drive a few edits.
    size_t tail = size < 16 ? size : 16;
    Edit(tree, data + size - tail, tail);
    RoundTrip(tree);
    return 0;
}
