#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/platform/NrbfDocument.h"

namespace mm {

// Reads a stream of the published MS-NRBF format into an NrbfDocument: class records with and
// without member types, class records that reuse an earlier layout by id, system classes,
// strings, member references, nulls and runs of nulls, library records, primitive members and
// arrays of every kind. Remote-call records are refused.
//
// The bytes come from outside, so the reader is built to fail cleanly on any input: every
// length is checked against the bytes left before anything is made of it, every loop consumes
// input, nesting is bounded, and what it keeps grows at most linearly with the input.
class NrbfReader {
public:
    // Nesting of records written inside other records beyond which a stream is refused.
    static constexpr int MaxDepth = 64;

    // Throws std::runtime_error, naming the fault and its offset, for anything that is not a
    // complete stream: a wrong header, a truncated or unknown record, an id defined twice or a
    // reference to an object the stream does not hold.
    [[nodiscard]] static NrbfDocument Read(std::string_view bytes);

private:
    enum class BinaryType : std::uint8_t {
        Primitive = 0,
        String = 1,
        Object = 2,
        SystemClass = 3,
        Class = 4,
        ObjectArray = 5,
        StringArray = 6,
        PrimitiveArray = 7,
    };

    struct MemberType {
        BinaryType binaryType = BinaryType::Object;
        NrbfDocument::PrimitiveType primitive = NrbfDocument::PrimitiveType::Boolean;
    };

    // What a class record leaves for the records that reuse it by id.
    struct Layout {
        std::size_t classIndex = 0;
        bool typed = false;
        std::vector<MemberType> memberTypes;
    };

    explicit NrbfReader(std::string_view bytes) : _bytes(bytes) {}

    void readStream();
    void readHeader();
    // A record in the place of a value, after any library records in front of it.
    NrbfDocument::Value readValue();
    // The record at the current position, which starts an object; returns its id.
    std::int32_t readObject(std::uint8_t recordType);
    std::int32_t readClass(std::uint8_t recordType);
    // The layout of an earlier class record, by the id that follows.
    const Layout& readReusedLayout();
    // The class name, members and member types of a class record that defines object `id`.
    const Layout& readLayout(std::uint8_t recordType, std::int32_t id);
    std::int32_t readArraySinglePrimitive();
    std::int32_t readArraySingleObjects();
    std::int32_t readBinaryArray();
    void readObjectElements(std::int64_t length);
    void readPrimitiveElements(NrbfDocument::PrimitiveType type, std::int64_t length);
    void skipLibraries();
    void addObject(std::int32_t id, NrbfDocument::Object object);

    std::vector<MemberType> readMemberTypes(std::size_t count);
    MemberType readMemberType();
    void readAdditionalInfo(MemberType& type);
    BinaryType readBinaryType();
    NrbfDocument::PrimitiveType readPrimitiveType();
    NrbfDocument::Value readPrimitive(NrbfDocument::PrimitiveType type);

    std::uint8_t peekByte() const;
    std::uint8_t readByte();
    std::uint64_t readLittleEndian(std::size_t size);
    std::int32_t readInt32();
    std::int32_t readCount();
    std::string readString();
    void require(std::size_t size) const;
    [[noreturn]] void fail(const std::string& why) const;

    std::string_view _bytes;
    std::size_t _position = 0;
    int _depth = 0;
    NrbfDocument _document;
    std::map<std::int32_t, Layout> _layouts;
    std::vector<std::int32_t> _references;
};

}  // namespace mm
