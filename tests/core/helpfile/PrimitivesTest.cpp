// The small pieces every part of a help file is made of.
#include <gtest/gtest.h>

#include <random>

#include "helpfile/CompressedInts.h"
#include "helpfile/ContextHash.h"
#include "helpfile/IndexFilesWriter.h"
#include "helpfile/Lz77.h"
#include "helpfile/PictureFileWriter.h"
#include "util/Errors.h"

namespace taldrin::hlp {
namespace {

// The cast compares bit patterns, so negative hashes are listed as large unsigned values. "A" and
// "a" give the same hash, so letter case does not change it.
TEST(ContextHash, Values) {
    struct {
        const char* Context;
        uint32_t Hash;
    } cases[] = {
        {"", 0x1},
        {"A", 0x11},
        {"a", 0x11},
        {"0", 0xA},
        {"AB", 0x2ED},
        {"a b", 0x782B},
        {"Contents", 0x25F4558A},
        {"Topic1", 0x41EADBDE},
        {"main_topic.2", 0x5957E18D},
        {"abcdefghij", 0xA9D27B81}, // overflows into a negative number
        {"\xE9t\xE9", 0xFFFE04F6},
    };
    for (const auto& c : cases)
        EXPECT_EQ(static_cast<uint32_t>(ContextHash(c.Context)), c.Hash) << c.Context;
}

std::string Bytes(std::initializer_list<int> b) {
    std::string s;
    for (int v : b)
        s += static_cast<char>(v);
    return s;
}

// Each value is encoded and then decoded, and the bytes must match and be consumed exactly. Small
// 'u' values are doubled into one byte: 0x7F gives 0xFE. Larger ones take two bytes, value * 2 +
// 1, so 0x80 gives 0x101, stored as 01 01. 's' values are offset by 64 first, so 0 gives (0 + 64)
// * 2 = 0x80.
TEST(CompressedInts, Forms) {
    struct {
        char Kind; // u: unsigned short, s: signed short, U: unsigned long, S: signed long
        int64_t Value;
        std::string Stored;
    } cases[] = {
        {'u', 0, Bytes({0x00})},
        {'u', 0x7F, Bytes({0xFE})},
        {'u', 0x80, Bytes({0x01, 0x01})},
        {'u', 0x7FFF, Bytes({0xFF, 0xFF})},
        {'s', 0, Bytes({0x80})},
        {'s', -64, Bytes({0x00})},
        {'s', 63, Bytes({0xFE})},
        {'s', 64, Bytes({0x81, 0x80})},
        {'s', -65, Bytes({0x7F, 0x7F})},
        {'U', 0, Bytes({0x00, 0x00})},
        {'U', 0x7FFF, Bytes({0xFE, 0xFF})},
        {'U', 0x8000, Bytes({0x01, 0x00, 0x01, 0x00})},
        {'S', 0, Bytes({0x00, 0x80})},
        {'S', -0x4000, Bytes({0x00, 0x00})},
        {'S', 0x4000, Bytes({0x01, 0x80, 0x00, 0x80})},
    };
    for (const auto& c : cases) {
        TBytesOut out;
        switch (c.Kind) {
        case 'u':
            PutCompressedU16(out, static_cast<uint32_t>(c.Value));
            break;
        case 's':
            PutCompressedS16(out, static_cast<int32_t>(c.Value));
            break;
        case 'U':
            PutCompressedU32(out, static_cast<uint32_t>(c.Value));
            break;
        case 'S':
            PutCompressedS32(out, static_cast<int32_t>(c.Value));
            break;
        }
        EXPECT_EQ(out.Data, c.Stored) << c.Kind << c.Value;
        TBytesIn in(c.Stored, "test");
        int64_t back = 0;
        switch (c.Kind) {
        case 'u':
            back = GetCompressedU16(in);
            break;
        case 's':
            back = GetCompressedS16(in);
            break;
        case 'U':
            back = GetCompressedU32(in);
            break;
        case 'S':
            back = GetCompressedS32(in);
            break;
        }
        EXPECT_EQ(back, c.Value) << c.Kind;
        EXPECT_TRUE(in.AtEnd());
    }
}

TEST(KeywordOrder, CaseOfLettersOnly) {
    struct {
        const char* A;
        const char* B;
        int Order;
    } cases[] = {
        {"alpha", "Beta", -1},          {"ABC", "abc", 0}, {"abc", "abcd", -1},
        {"Zeta", "alpha", 1},           {"a_b", "aB", -1}, // '_' sorts after 'B' but before 'b'
        {"\xC9t\xE9", "\xE9t\xE9", -1},                    // accented letters keep their code
    };
    // Both orders are checked, so the comparison must give opposite results when its arguments are
    // swapped and 0 for each equal pair.
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.A) + " / " + c.B);
        EXPECT_EQ(CompareKeywords(c.A, c.B), c.Order);
        EXPECT_EQ(CompareKeywords(c.B, c.A), -c.Order);
    }
}

TEST(Lz77, KnownBytes) {
    // Three literals, then a reference 3 back for 6 bytes: flag 0b1000.
    EXPECT_EQ(Lz77Compress("abcabcabc"), Bytes({0x08, 'a', 'b', 'c', 0x02, 0x30}));
    EXPECT_EQ(Lz77Expand(Bytes({0x08, 'a', 'b', 'c', 0x02, 0x30}), 100, "t"), "abcabcabc");
    // A run: one literal, then a reference one back.
    EXPECT_EQ(Lz77Expand(Bytes({0x02, 'x', 0x00, 0x20}), 100, "t"), "xxxxxx");
    // The limit stops expansion, as the padding of a topic block needs.
    EXPECT_EQ(Lz77Expand(Bytes({0x02, 'x', 0x00, 0x20}), 4, "t"), "xxxx");
    // Flag bit 0 marks the first item as a reference, but there is no output yet to refer back to,
    // so expansion must throw.
    EXPECT_THROW(Lz77Expand(Bytes({0x01, 0x05, 0x00}), 100, "t"), EReadError);
}

TEST(Lz77, RoundTrip) {
    // The fixed seed makes the text and noise the same on every run. The three inputs are
    // repetitive prose, random bytes and a single long run.
    std::mt19937 random(7);
    std::string text;
    while (text.size() < 16000) // a topic block's worth
        text +=
            "the help compiler reads every topic of the project " + std::to_string(random() % 1000);
    std::string noise(16000, '\0');
    for (char& c : noise)
        c = static_cast<char>(random());
    std::string runs(9000, 'z');
    for (const std::string* data : {&text, &noise, &runs}) {
        std::string packed = Lz77Compress(*data);
        EXPECT_EQ(Lz77Expand(packed, SIZE_MAX, "t"), *data);
        // Even noise may grow by at most one flag byte per eight literals, plus one.
        EXPECT_LE(packed.size(), data->size() * 9 / 8 + 1);
    }
    EXPECT_LT(Lz77Compress(text).size(), text.size() / 3);
    // An input of 0x8000 bytes must be refused with length_error.
    EXPECT_THROW(Lz77Compress(std::string(0x8000, 'a')), std::length_error);
}

TEST(RunLength, Packing) {
    // A count byte comes before a repeated byte, and a count with the high bit set (0x82) comes
    // before that many literal bytes, two here.
    EXPECT_EQ(RunLengthPack(std::string(5, 'a') + "xy"), Bytes({5, 'a', 0x82, 'x', 'y'}));
    // Runs are capped at 127, so 130 copies of 'b' become runs of 127 and 3.
    EXPECT_EQ(RunLengthPack(std::string(130, 'b')), Bytes({127, 'b', 3, 'b'}));
}

} // namespace
} // namespace taldrin::hlp
