// Tagged integers, strings, booleans and list marks of the filer.
#include <gtest/gtest.h>

#include <climits>

#include "ProjectTestSupport.h"
#include "project/Filer.h"
#include "util/Errors.h"

namespace taldrin {
namespace {

using test::Bytes;
using test::Hex;

// Each value must take the narrowest tag that holds it. Values from -128 to 127 take tag 2 and one
// byte, values from -32768 to 32767 take tag 3 and two little-endian bytes, and all others take
// tag 4 and four bytes. For example, 200 is above 127, so it takes tag 3 and is stored as C8 00;
// -129 is 0xFF7F in 16 bits and is stored as 7F FF.
TEST(Filer, IntegersTakeTheSmallestTag) {
    struct Case {
        int32_t Value;
        std::string Bytes;
    } cases[] = {
        {0, Bytes({2, 0})},
        {-1, Bytes({2, 0xFF})},
        {127, Bytes({2, 0x7F})},
        {-128, Bytes({2, 0x80})},
        {128, Bytes({3, 0x80, 0x00})},
        {-129, Bytes({3, 0x7F, 0xFF})},
        {200, Bytes({3, 0xC8, 0x00})},
        {32767, Bytes({3, 0xFF, 0x7F})},
        {-32768, Bytes({3, 0x00, 0x80})},
        {32768, Bytes({4, 0x00, 0x80, 0x00, 0x00})},
        {-32769, Bytes({4, 0xFF, 0x7F, 0xFF, 0xFF})},
        {INT32_MAX, Bytes({4, 0xFF, 0xFF, 0xFF, 0x7F})},
        {INT32_MIN, Bytes({4, 0x00, 0x00, 0x00, 0x80})},
    };
    // Each case checks both directions: first the writer's bytes, then that the reader returns the
    // value and consumes every byte of it.
    for (const auto& k : cases) {
        TFilerWriter w;
        w.WriteInteger(k.Value);
        // Comparing hex text makes a mismatch print readable bytes, and the streamed value names
        // the failing case.
        EXPECT_EQ(Hex(w.Data()), Hex(k.Bytes)) << k.Value;
        TFilerReader r(k.Bytes);
        EXPECT_EQ(r.ReadInteger(), k.Value);
        EXPECT_TRUE(r.AtEnd());
    }
}

// Lengths up to 255 take tag 6 and a one-byte length. From 256 on they take tag 12 and a four-byte
// little-endian length, so 70000, which is 0x011170, is stored as 70 11 01 00.
TEST(Filer, StringsSwitchToTheLongFormAbove255) {
    struct Case {
        size_t Length;
        std::string Head;
    } cases[] = {
        {0, Bytes({6, 0})},
        {1, Bytes({6, 1})},
        {255, Bytes({6, 0xFF})},
        {256, Bytes({12, 0x00, 0x01, 0x00, 0x00})},
        {70000, Bytes({12, 0x70, 0x11, 0x01, 0x00})},
    };
    for (const auto& k : cases) {
        std::string s(k.Length, 's');
        TFilerWriter w;
        w.WriteString(s);
        // Only the head is compared here; the next check proves the payload is exactly Length
        // bytes with nothing added.
        EXPECT_EQ(Hex(w.Data().substr(0, k.Head.size())), Hex(k.Head)) << k.Length;
        EXPECT_EQ(w.Data().size(), k.Head.size() + k.Length);
        TFilerReader r(w.Data());
        EXPECT_EQ(r.ReadString(), s);
        EXPECT_TRUE(r.AtEnd());
    }
}

TEST(Filer, StringsKeepEveryByte) {
    // The explicit length keeps the embedded NUL. NUL, 0xFF and CR LF must all come back
    // unchanged, with no terminator and no line-end conversion.
    std::string s("a\0b\xFF\r\n", 6);
    TFilerWriter w;
    w.WriteString(s);
    EXPECT_EQ(Hex(w.Data()), Hex(Bytes({6, 6}) + s));
    TFilerReader r(w.Data());
    EXPECT_EQ(r.ReadString(), s);
}

// Booleans are the bare tags 8 and 9, and the list marks are the tags 1 and 0; none of them has a
// payload.
TEST(Filer, BooleansAndListMarks) {
    TFilerWriter w;
    w.WriteBoolean(false);
    w.WriteBoolean(true);
    w.WriteListBegin();
    w.WriteListEnd();
    EXPECT_EQ(Hex(w.Data()), Hex(Bytes({8, 9, 1, 0})));
    TFilerReader r(w.Data());
    EXPECT_FALSE(r.ReadBoolean());
    EXPECT_TRUE(r.ReadBoolean());
    r.ReadListBegin();
    // EndOfList must only look at the end mark without taking it, since ReadListEnd still has to
    // read it.
    EXPECT_TRUE(r.EndOfList());
    r.ReadListEnd();
    EXPECT_TRUE(r.AtEnd());
}

// Every failure raises EReadError. Its message starts with the source name given to the reader and
// ends with the byte offset that Offset() also returns. That offset is where the bad tag sits, or
// where the missing data should begin. The long length 0xFFFFFFFF is reported as the unsigned
// value 4294967295.
TEST(Filer, WrongTagsAndShortDataNameSourceAndOffset) {
    struct Case {
        const char* Name;
        std::string Bytes;
        void (*Read)(TFilerReader&);
        const char* Message;
        int64_t Offset;
    } cases[] = {
        {"integer tag", Bytes({'x', 6}), [](TFilerReader& r) { r.Skip(1), r.ReadInteger(); },
         "p.qel: expected an integer, found tag 6 at byte 1", 1},
        {"short int16", Bytes({3, 1}), [](TFilerReader& r) { r.ReadInteger(); },
         "p.qel: unexpected end of data reading a 16-bit value (2 bytes needed, 1 left) at byte 1",
         1},
        {"empty", "", [](TFilerReader& r) { r.ReadInteger(); },
         "p.qel: unexpected end of data reading a byte (1 bytes needed, 0 left) at byte 0", 0},
        {"string tag", Bytes({2, 0}), [](TFilerReader& r) { r.ReadString(); },
         "p.qel: expected a string, found tag 2 at byte 0", 0},
        {"string too long", Bytes({6, 3, 'a'}), [](TFilerReader& r) { r.ReadString(); },
         "p.qel: string length 3 runs past the end (1 bytes left) at byte 2", 2},
        {"negative long length", Bytes({12, 0xFF, 0xFF, 0xFF, 0xFF}),
         [](TFilerReader& r) { r.ReadString(); },
         "p.qel: string length 4294967295 runs past the end (0 bytes left) at byte 5", 5},
        {"boolean", Bytes({7}), [](TFilerReader& r) { r.ReadBoolean(); },
         "p.qel: expected a boolean, found tag 7 at byte 0", 0},
        {"list start", Bytes({0}), [](TFilerReader& r) { r.ReadListBegin(); },
         "p.qel: expected a list start, found tag 0 at byte 0", 0},
        {"list end", Bytes({1}), [](TFilerReader& r) { r.ReadListEnd(); },
         "p.qel: expected a list end, found tag 1 at byte 0", 0},
    };
    for (const auto& k : cases) {
        TFilerReader r(k.Bytes, "p.qel");
        try {
            k.Read(r);
            // Getting here means the read did not throw, which is itself the failure.
            ADD_FAILURE() << k.Name << ": no error";
        } catch (const EReadError& e) {
            EXPECT_STREQ(e.what(), k.Message) << k.Name;
            EXPECT_EQ(e.Offset(), k.Offset) << k.Name;
        }
    }
}

// The plain byte layer writes no tags: bytes go out as given, and U16 and I32 are little-endian,
// so -2 is FE FF FF FF.
TEST(Filer, RawBytesAndLittleEndianValues) {
    TByteWriter w;
    w.WriteBytes("ab");
    w.WriteU16(0x1234);
    w.WriteI32(-2);
    EXPECT_EQ(Hex(w.Data()), Hex(Bytes({'a', 'b', 0x34, 0x12, 0xFE, 0xFF, 0xFF, 0xFF})));
    TByteReader r(w.Data());
    EXPECT_EQ(r.ReadBytes(2), "ab");
    EXPECT_EQ(r.ReadU16(), 0x1234);
    EXPECT_EQ(r.ReadI32(), -2);
    EXPECT_TRUE(r.AtEnd());
}

} // namespace
} // namespace taldrin
