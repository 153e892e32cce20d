/*
 * Checks NrbfReader against recorded streams and against streams written byte by byte with
 * NrbfStream. Good input is read into an NrbfDocument, whose objects are then reached from the
 * root by member name or directly by id. Bad input, whether cut short, nested too deeply or
 * malformed, has to end in a std::runtime_error. The builder checks nothing itself, which is what
 * lets the same calls write valid and broken streams.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <initializer_list>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/platform/NrbfReader.h"
#include "tests/support/TestVectors.h"

namespace mm {
namespace {

using Kind = NrbfDocument::Value::Kind;
using PrimitiveType = NrbfDocument::PrimitiveType;

// Builds streams byte by byte; the record layouts are spelled out at each use.
class NrbfStream {
public:
    // Returns the stream itself, as the other writers do, so that a record reads as one chain in
    // the order of its bytes.
    NrbfStream& Byte(std::uint8_t value) {
        _bytes += static_cast<char>(value);
        return *this;
    }
    NrbfStream& Raw(std::initializer_list<std::uint8_t> values) {
        for (const std::uint8_t value : values) {
            Byte(value);
        }
        return *this;
    }
    // Writes the lowest byte first, so 1234 (0x4D2) becomes D2 04 00 00. The shift is done on the
    // unsigned value, which makes -5 come out as FB FF FF FF.
    NrbfStream& Int32(std::int32_t value) {
        for (int i = 0; i < 4; ++i) {
            Byte(static_cast<std::uint8_t>(static_cast<std::uint32_t>(value) >> (8 * i)));
        }
        return *this;
    }
    // A length-prefixed string: 7-bit encoded length, then the bytes.
    NrbfStream& String(std::string_view text) {
        // Each byte carries seven bits, lowest first, and its top bit says that more follow: a
        // length of 200 is written as C8 01. The loop tests at the end so that an empty string
        // still gets its one zero byte.
        std::size_t length = text.size();
        do {
            const auto low = static_cast<std::uint8_t>(length & 0x7F);
            length >>= 7;
            Byte(length ? low | 0x80 : low);
        } while (length);
        _bytes += text;
        return *this;
    }
    // Record 0: the root's id, a header id of -1, then the major and minor version. Tests change
    // only the root id and the major version.
    NrbfStream& Header(std::int32_t rootId, std::int32_t major = 1) {
        return Byte(0).Int32(rootId).Int32(-1).Int32(major).Int32(0);
    }
    NrbfStream& Library(std::int32_t id) { return Byte(12).Int32(id).String("Lib"); }
    // ClassWithMembersAndTypes `id` "R" with one member "M" of binary type `memberType`
    // (no additional information), in library 2. Its value must follow.
    NrbfStream& OneMemberClass(std::int32_t id, std::uint8_t memberType) {
        // The Int32 after "R" is the member count. Callers need not write library 2 first:
        // nested() leaves it out and is still expected to be read.
        return Byte(5).Int32(id).String("R").Int32(1).String("M").Byte(memberType).Int32(2);
    }
    NrbfStream& End() { return Byte(11); }

    std::string Bytes() const { return _bytes; }

private:
    std::string _bytes;
};

constexpr std::uint8_t Object = 2;  // binary type of a member holding any record

const NrbfDocument::Object& resolved(const NrbfDocument& document, const NrbfDocument::Value* v) {
    EXPECT_NE(v, nullptr);
    const NrbfDocument::Object* object = v ? document.Resolve(*v) : nullptr;
    // EXPECT_NE only records a failure and goes on, and ASSERT macros cannot be used in a function
    // that returns a value. Throwing ends the test before a null pointer is dereferenced.
    if (!object) {
        throw std::runtime_error("the value is not an object of the document");
    }
    return *object;
}

TEST(NrbfReaderTest, ReadsTheVectorsToTheirRecordedObjects) {
    const NrbfDocument plain = NrbfReader::Read(test::ReadTestVector("legacy_ns_hs1234.nrbf"));
    EXPECT_EQ(plain.RootId(), 1);
    EXPECT_EQ(plain.ClassOf(plain.Root()).name, "SaveGame.Settings");
    const NrbfDocument::Object& data = resolved(plain, plain.Member(plain.Root(), "Usr"));
    EXPECT_EQ(plain.ClassOf(data).name, "SaveGame.Data");
    const NrbfDocument::Value* hs = plain.Member(data, "Hs");
    ASSERT_NE(hs, nullptr);
    EXPECT_EQ(hs->type, PrimitiveType::UInt32);
    EXPECT_EQ(hs->UnsignedInteger(), 1234u);

    const NrbfDocument extra =
        NrbfReader::Read(test::ReadTestVector("legacy_extradata_hs1234.nrbf"));
    const NrbfDocument::Object& extraData = resolved(extra, extra.Member(extra.Root(), "Usr"));
    EXPECT_EQ(extra.ClassOf(extraData).memberNames,
              (std::vector<std::string>{"Name", "Scores", "Hs"}));
    EXPECT_EQ(resolved(extra, extra.Member(extraData, "Name")).text, "x");
    const NrbfDocument::Object& scores = resolved(extra, extra.Member(extraData, "Scores"));
    EXPECT_EQ(scores.kind, NrbfDocument::Object::Kind::Array);
    EXPECT_EQ(scores.length, 3);
    // "Hs" comes third in this class, after two members the first vector's check does not mention,
    // so it has to be found by name.
    EXPECT_EQ(extra.Member(extraData, "Hs")->UnsignedInteger(), 1234u);

    const NrbfDocument global =
        NrbfReader::Read(test::ReadTestVector("legacy_global_usrnull.nrbf"));
    EXPECT_EQ(global.ClassOf(global.Root()).name, "Settings");
    // A null pointer would mean that the class has no such member. Here the member exists and its
    // value is null.
    ASSERT_NE(global.Member(global.Root(), "Usr"), nullptr);
    EXPECT_EQ(global.Member(global.Root(), "Usr")->kind, Kind::Null);
}

TEST(NrbfReaderTest, RefusesEveryTruncationOfTheVectors) {
    for (const char* name :
         {"legacy_ns_hs1234.nrbf", "legacy_extradata_hs1234.nrbf", "legacy_global_usrnull.nrbf"}) {
        const std::string stream = test::ReadTestVector(name);
        // Starts with the empty stream and stops one byte short of the whole, which is the only
        // length that may be read.
        for (std::size_t size = 0; size < stream.size(); ++size) {
            EXPECT_THROW(static_cast<void>(NrbfReader::Read(stream.substr(0, size))),
                         std::runtime_error)
                << name << " cut to " << size << " bytes";
        }
    }
}

// Records of every kind the reader knows, with objects defined inside arrays and referenced
// before they appear, a layout reused by id, and libraries in front of nested records.
TEST(NrbfReaderTest, ReadsEveryKindOfRecord) {
    NrbfStream stream;
    stream.Header(1).Library(2);
    // The root: ClassWithMembersAndTypes with five members.
    stream.Byte(5).Int32(1).String("Root").Int32(5);
    stream.String("Usr").String("List").String("Grid").String("Names").String("Small");
    stream.Byte(4).Byte(5).Byte(2).Byte(6).Byte(0);  // Class, ObjectArray, Object, StringArray,
    stream.String("Data").Int32(2).Byte(7);          // Primitive; Class info; Int16
    stream.Int32(2);
    // Object 10 is first defined inside List below, so the reference can be resolved only once
    // later records have been read.
    stream.Byte(9).Int32(10);  // Usr: a reference to an object written later
    // List: ArraySingleObject of five: two nulls, a Data, a Data reusing its layout, a null.
    stream.Byte(16).Int32(20).Int32(5);
    // Record 13 holds its count in one byte. These two nulls, the two Data objects and the final
    // null fill the five elements.
    stream.Byte(13).Byte(2);
    // A library record may stand before an element without taking up a place in the array.
    stream.Library(3);
    // Record 3 gives member names but no member types, so each value that follows must be a record
    // stating its own type.
    stream.Byte(3).Int32(10).String("Data").Int32(2).String("Tag").String("Hs").Int32(3);
    stream.Byte(6).Int32(12).String("t");       // Tag: an object string
    stream.Byte(8).Byte(15).Int32(1234);        // Hs: a typed UInt32
    // The new object's own id is 13; 10 names the object whose class name and members it shares,
    // so none of them are written again.
    stream.Byte(1).Int32(13).Int32(10);         // ClassWithId with Data's layout
    stream.Byte(10).Byte(8).Byte(8).Int32(-5);  // Tag null, Hs Int32 -5
    // Record 14 also stands for a run of nulls, but its count takes four bytes.
    stream.Byte(14).Int32(1);
    // Grid: a rectangular 2 x 3 BinaryArray of Int32.
    stream.Byte(7).Int32(30).Byte(2).Int32(2).Int32(2).Int32(3).Byte(0).Byte(8);
    // The element type is primitive, so the 2 x 3 = 6 values follow as bare Int32s without a
    // record around each.
    for (int i = 0; i < 6; ++i) {
        stream.Int32(i);
    }
    // Names: ArraySingleString with a new string and a reference to Tag.
    stream.Byte(17).Int32(40).Int32(2).Byte(6).Int32(41).String("a").Byte(9).Int32(12);
    // Low byte first, FE FF is 0xFFFE, which is -2 as an Int16. The layout already gives the type,
    // so no record wraps it.
    stream.Byte(0xFE).Byte(0xFF);  // Small: Int16 -2
    // A system class with a Char and a Decimal, and an array of Booleans.
    stream.Byte(4).Int32(50).String("System.Pair").Int32(2).String("c").String("d");
    // Two zeros mark both members as primitive; 3 and 5 then name them as Char and Decimal.
    stream.Byte(0).Byte(0).Byte(3).Byte(5);
    // The Char is written in UTF-8: C3 A9 gives (3 << 6) + 0x29 = 0xE9, the value checked below.
    // The Decimal is written as text with a length in front.
    stream.Byte(0xC3).Byte(0xA9).String("1.5");
    stream.Byte(15).Int32(60).Int32(3).Byte(1).Byte(1).Byte(0).Byte(1);
    stream.End();

    const NrbfDocument document = NrbfReader::Read(stream.Bytes());
    const NrbfDocument::Object& root = document.Root();
    const NrbfDocument::Object& data = resolved(document, document.Member(root, "Usr"));
    EXPECT_EQ(document.ClassOf(data).name, "Data");
    EXPECT_EQ(document.Member(data, "Hs")->UnsignedInteger(), 1234u);
    EXPECT_EQ(resolved(document, document.Member(data, "Tag")).text, "t");

    // Only the List array holds this object, so the test fetches it by id.
    const NrbfDocument::Object* reused = document.Find(13);
    ASSERT_NE(reused, nullptr);
    EXPECT_EQ(document.ClassOf(*reused).name, "Data");
    EXPECT_EQ(document.Member(*reused, "Tag")->kind, Kind::Null);
    // The result is -5 only if the Int32 was sign-extended into bits; zero-extended it would be
    // 4294967291. A negative number has no unsigned value, so UnsignedInteger must come back
    // empty.
    EXPECT_EQ(static_cast<std::int64_t>(document.Member(*reused, "Hs")->bits), -5);
    EXPECT_FALSE(document.Member(*reused, "Hs")->UnsignedInteger());

    EXPECT_EQ(resolved(document, document.Member(root, "List")).length, 5);
    // For a rectangular array the length is the product of its dimensions.
    EXPECT_EQ(resolved(document, document.Member(root, "Grid")).length, 6);
    EXPECT_EQ(resolved(document, document.Member(root, "Names")).length, 2);
    EXPECT_EQ(static_cast<std::int64_t>(document.Member(root, "Small")->bits), -2);
    EXPECT_EQ(document.Member(root, "Missing"), nullptr);

    const NrbfDocument::Object* pair = document.Find(50);
    ASSERT_NE(pair, nullptr);
    EXPECT_EQ(document.Member(*pair, "c")->bits, 0xE9u);
    EXPECT_EQ(document.Member(*pair, "d")->text, "1.5");
    ASSERT_NE(document.Find(60), nullptr);
    EXPECT_EQ(document.Find(60)->length, 3);
}

// Nested records: each member holds the next instance in place, reusing the first layout.
std::string nested(int depth) {
    NrbfStream stream;
    stream.Header(1).OneMemberClass(1, Object);
    // Each round fills the open member "M" with another object, which opens its own. A depth of 3
    // writes objects 1, 2 and 3, and the one null after the loop closes the innermost.
    for (int id = 2; id <= depth; ++id) {
        stream.Byte(1).Int32(id).Int32(1);
    }
    return stream.Byte(10).End().Bytes();
}

TEST(NrbfReaderTest, BoundsTheNestingOfRecords) {
    // The limit itself is allowed and one level more is not. The last, far deeper stream must fail
    // with the same exception and not exhaust the stack.
    EXPECT_NO_THROW(static_cast<void>(NrbfReader::Read(nested(NrbfReader::MaxDepth))));
    EXPECT_THROW(static_cast<void>(NrbfReader::Read(nested(NrbfReader::MaxDepth + 1))),
                 std::runtime_error);
    EXPECT_THROW(static_cast<void>(NrbfReader::Read(nested(100000))), std::runtime_error);
}

TEST(NrbfReaderTest, RefusesMalformedStreams) {
    // Leaves the value of "M" open, so a case only adds the record it wants to try there. The
    // lambda returns a copy of the stream, not a reference to the temporary.
    const auto root = [] { return NrbfStream().Header(1).OneMemberClass(1, Object); };
    // A rectangular BinaryArray of Int32 with these lengths, its elements left out.
    const auto rectangular = [](std::initializer_list<std::int32_t> lengths) {
        NrbfStream stream;
        // The number of lengths doubles as the rank, so an empty list gives an array of rank 0.
        stream.Header(1).Byte(7).Int32(1).Byte(2).Int32(static_cast<std::int32_t>(lengths.size()));
        for (const std::int32_t length : lengths) {
            stream.Int32(length);
        }
        return stream.Byte(0).Byte(8);
    };
    // The sizes are chosen to cross a limit. The length FF FF FF FF 0F decodes to 0xFFFFFFFF, more
    // than 31 bits hold, and 2 x 0x7FFFFFFF is 4294967294 elements. The huge arrays declare
    // 0x7FFFFFFF elements with only a few bytes behind them. In the character case, 0x28 cannot
    // follow 0xC3 in UTF-8. Cases without End() break off earlier, except the last, where the
    // missing end is itself the fault.
    const struct {
        // Printed when the case fails, since all of them share one assertion.
        const char* fault;
        std::string bytes;
    } cases[] = {
        {"another format version",
         NrbfStream().Header(1, 2).Byte(6).Int32(1).String("").End().Bytes()},
        {"no header", NrbfStream().Library(2).End().Bytes()},
        {"an unknown record", NrbfStream().Header(1).Byte(99).End().Bytes()},
        {"a value record at the top",
         NrbfStream().Header(1).Byte(8).Byte(8).Int32(5).End().Bytes()},
        {"a remote call record", NrbfStream().Header(1).Byte(21).End().Bytes()},
        {"a reference to nothing", root().Byte(9).Int32(7).End().Bytes()},
        {"no root object", NrbfStream().Header(5).Byte(6).Int32(1).String("").End().Bytes()},
        {"an id defined twice", root().Byte(6).Int32(1).String("").End().Bytes()},
        {"a layout reused before it exists",
         NrbfStream().Header(1).Byte(1).Int32(1).Int32(9).End().Bytes()},
        {"nulls beyond the array",
         NrbfStream().Header(1).Byte(16).Int32(1).Int32(2).Byte(13).Byte(3).End().Bytes()},
        {"a run of no nulls",
         NrbfStream().Header(1).Byte(16).Int32(1).Int32(2).Byte(13).Byte(0).End().Bytes()},
        {"a run of nulls as a member", root().Byte(13).Byte(1).End().Bytes()},
        {"a string beyond the stream",
         NrbfStream().Header(1).Byte(6).Int32(1).Byte(100).String("ab").Bytes()},
        {"a string length over 31 bits",
         NrbfStream().Header(1).Byte(6).Int32(1).Raw({0xFF, 0xFF, 0xFF, 0xFF, 0x0F}).Bytes()},
        {"a huge primitive array",
         NrbfStream().Header(1).Byte(15).Int32(1).Int32(0x7FFFFFFF).Byte(9).Int32(0).End().Bytes()},
        {"a huge object array",
         NrbfStream().Header(1).Byte(16).Int32(1).Int32(0x7FFFFFFF).End().Bytes()},
        {"a negative length", NrbfStream().Header(1).Byte(16).Int32(1).Int32(-1).End().Bytes()},
        {"an array of rank 0", rectangular({}).End().Bytes()},
        {"an array beyond 2^31 elements", rectangular({2, 0x7FFFFFFF}).End().Bytes()},
        {"an unused primitive type", root().Byte(8).Byte(4).Int32(0).End().Bytes()},
        {"a null primitive", root().Byte(8).Byte(17).End().Bytes()},
        {"a string primitive", root().Byte(8).Byte(18).String("x").End().Bytes()},
        {"an unknown member type",
         NrbfStream().Header(1).OneMemberClass(1, 8).Byte(10).End().Bytes()},
        {"a character that is not UTF-8",
         root().Byte(8).Byte(3).Byte(0xC3).Byte(0x28).End().Bytes()},
        {"no message end", root().Byte(10).Bytes()},
    };
    for (const auto& c : cases) {
        EXPECT_THROW(static_cast<void>(NrbfReader::Read(c.bytes)), std::runtime_error) << c.fault;
    }
}

}  // namespace
}  // namespace mm
