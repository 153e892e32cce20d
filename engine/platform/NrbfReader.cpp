/*
 * Turns a byte stream into a document in one forward pass. After the header, readStream takes one
 * record at a time by its type byte; readObject, readClass and readValue call one another for
 * records nested in members and array elements. They all share _position, which is also the offset
 * that a failure reports. A class layout is registered before the members that follow it, an
 * object only after its own members. References are collected on the way and checked at the end,
 * since they may point forward.
 */
#include "engine/platform/NrbfReader.h"

#include <limits>
#include <optional>
#include <stdexcept>
#include <utility>

#include "engine/platform/Utf8Decoder.h"

namespace mm {

namespace {

using PrimitiveType = NrbfDocument::PrimitiveType;
using Value = NrbfDocument::Value;
using Object = NrbfDocument::Object;

namespace record {
// The byte that opens each record in the stream, so these values are fixed by the format.
constexpr std::uint8_t SerializedStreamHeader = 0;
constexpr std::uint8_t ClassWithId = 1;
constexpr std::uint8_t SystemClassWithMembers = 2;
constexpr std::uint8_t ClassWithMembers = 3;
constexpr std::uint8_t SystemClassWithMembersAndTypes = 4;
constexpr std::uint8_t ClassWithMembersAndTypes = 5;
constexpr std::uint8_t BinaryObjectString = 6;
constexpr std::uint8_t BinaryArray = 7;
constexpr std::uint8_t MemberPrimitiveTyped = 8;
constexpr std::uint8_t MemberReference = 9;
constexpr std::uint8_t ObjectNull = 10;
constexpr std::uint8_t MessageEnd = 11;
constexpr std::uint8_t BinaryLibrary = 12;
constexpr std::uint8_t ObjectNullMultiple256 = 13;
constexpr std::uint8_t ObjectNullMultiple = 14;
constexpr std::uint8_t ArraySinglePrimitive = 15;
constexpr std::uint8_t ArraySingleObject = 16;
constexpr std::uint8_t ArraySingleString = 17;
}  // namespace record

// True for the records that bring an object id of their own, which may stand at the top level as
// well as in place of a value. Nulls, references and typed primitives are values only, and
// readValue handles them before asking here.
bool startsObject(std::uint8_t recordType) {
    switch (recordType) {
        case record::ClassWithId:
        case record::SystemClassWithMembers:
        case record::ClassWithMembers:
        case record::SystemClassWithMembersAndTypes:
        case record::ClassWithMembersAndTypes:
        case record::BinaryObjectString:
        case record::BinaryArray:
        case record::ArraySinglePrimitive:
        case record::ArraySingleObject:
        case record::ArraySingleString:
            return true;
        default:
            return false;
    }
}

// Bytes of a fixed-size primitive; 0 for Char and Decimal, whose size varies.
std::size_t fixedSize(PrimitiveType type) {
    switch (type) {
        case PrimitiveType::Boolean:
        case PrimitiveType::Byte:
        case PrimitiveType::SByte:
            return 1;
        case PrimitiveType::Int16:
        case PrimitiveType::UInt16:
            return 2;
        case PrimitiveType::Int32:
        case PrimitiveType::UInt32:
        case PrimitiveType::Single:
            return 4;
        case PrimitiveType::Char:
        case PrimitiveType::Decimal:
            return 0;
        // Double, Int64, UInt64, TimeSpan and DateTime.
        default:
            return 8;
    }
}

bool isSigned(PrimitiveType type) {
    return type == PrimitiveType::SByte || type == PrimitiveType::Int16 ||
           type == PrimitiveType::Int32 || type == PrimitiveType::Int64;
}

// Moves the value's top bit up to bit 63 and back down arithmetically. For size 1, 0xFE goes up 56
// bits and returns as 0xFFFFFFFFFFFFFFFE, which is -2. The size must not be 0, as a shift by 64 is
// undefined.
std::uint64_t signExtended(std::uint64_t bits, std::size_t size) {
    const unsigned unused = 64 - 8 * static_cast<unsigned>(size);
    return static_cast<std::uint64_t>(static_cast<std::int64_t>(bits << unused) >> unused);
}

}  // namespace

NrbfDocument NrbfReader::Read(std::string_view bytes) {
    NrbfReader reader(bytes);
    reader.readStream();
    // The move has to be spelled out: a member of a local object is not moved implicitly on
    // return, so the whole document would be copied.
    return std::move(reader._document);
}

void NrbfReader::readStream() {
    readHeader();
    // Ends at MessageEnd or by a throw. If the bytes run out first, the peek in skipLibraries
    // fails.
    for (;;) {
        skipLibraries();
        const std::uint8_t type = readByte();
        if (type == record::MessageEnd) {
            break;
        }
        if (!startsObject(type)) {
            // Steps back so that the reported offset is that of the record's type byte.
            --_position;
            fail("record type " + std::to_string(type) + " is not expected here");
        }
        readObject(type);
    }
    // A reference may come before the object it names, so this has to wait until everything is
    // read. It covers references from array elements too, although the elements are not kept.
    for (const std::int32_t id : _references) {
        if (!_document.Find(id)) {
            fail("a reference to object " + std::to_string(id) + ", which the stream lacks");
        }
    }
    // Root() dereferences its look-up without a check and relies on this one.
    if (!_document.Find(_document._rootId)) {
        fail("the root object " + std::to_string(_document._rootId) + " is missing");
    }
}

void NrbfReader::readHeader() {
    if (readByte() != record::SerializedStreamHeader) {
        --_position;
        fail("the stream does not start with a header record");
    }
    _document._rootId = readInt32();
    readInt32();  // the header id, used only by remote calls
    const std::int32_t major = readInt32();
    const std::int32_t minor = readInt32();
    if (major != 1 || minor != 0) {
        fail("format version " + std::to_string(major) + "." + std::to_string(minor) +
             " is not 1.0");
    }
}

Value NrbfReader::readValue() {
    skipLibraries();
    const std::uint8_t type = readByte();
    // Starts as Null, which is what ObjectNull returns unchanged.
    Value value;
    switch (type) {
        case record::ObjectNull:
            return value;
        case record::MemberReference:
            value.kind = Value::Kind::Object;
            value.objectId = readInt32();
            _references.push_back(value.objectId);
            return value;
        case record::MemberPrimitiveTyped:
            // Here the type byte stands in the stream, unlike a primitive member of a typed class,
            // whose type comes from the layout.
            return readPrimitive(readPrimitiveType());
        default:
            if (!startsObject(type)) {
                --_position;
                fail("record type " + std::to_string(type) + " cannot stand for a value");
            }
            value.kind = Value::Kind::Object;
            value.objectId = readObject(type);
            return value;
    }
}

std::int32_t NrbfReader::readObject(std::uint8_t recordType) {
    // Nested records recurse through readValue, so this bounds the call stack: 64 levels pass and
    // the 65th fails. A throw leaves _depth raised, which does no harm because Read discards the
    // reader.
    if (++_depth > MaxDepth) {
        fail("records are nested more than " + std::to_string(MaxDepth) + " deep");
    }
    std::int32_t id = 0;
    switch (recordType) {
        case record::BinaryObjectString: {
            id = readInt32();
            Object string;
            string.kind = Object::Kind::String;
            string.text = readString();
            addObject(id, std::move(string));
            break;
        }
        case record::BinaryArray:
            id = readBinaryArray();
            break;
        case record::ArraySinglePrimitive:
            id = readArraySinglePrimitive();
            break;
        case record::ArraySingleObject:
        case record::ArraySingleString:
            id = readArraySingleObjects();
            break;
        // Callers pass only types that startsObject accepts, so what is left is a class record.
        default:
            id = readClass(recordType);
    }
    --_depth;
    return id;
}

std::int32_t NrbfReader::readClass(std::uint8_t recordType) {
    const std::int32_t id = readInt32();
    // The reference survives nested classes that add layouts, because std::map does not move its
    // elements. The vector of classes may reallocate meanwhile, so only an index and a count are
    // taken from it.
    const Layout& layout =
        recordType == record::ClassWithId ? readReusedLayout() : readLayout(recordType, id);
    Object instance;
    instance.classIndex = layout.classIndex;
    const std::size_t count = _document._classes[layout.classIndex].memberNames.size();
    for (std::size_t i = 0; i < count; ++i) {
        // A primitive member of a typed layout is bare bytes with no record type in front. Any
        // other member is a full record.
        const bool primitive =
            layout.typed && layout.memberTypes[i].binaryType == BinaryType::Primitive;
        instance.members.push_back(primitive ? readPrimitive(layout.memberTypes[i].primitive)
                                             : readValue());
    }
    addObject(id, std::move(instance));
    return id;
}

const NrbfReader::Layout& NrbfReader::readReusedLayout() {
    // The key is the object id of the class record that defined the layout.
    const auto found = _layouts.find(readInt32());
    if (found == _layouts.end()) {
        fail("a class record reuses a layout that no earlier record defined");
    }
    return found->second;
}

const NrbfReader::Layout& NrbfReader::readLayout(std::uint8_t recordType, std::int32_t id) {
    NrbfDocument::Class type;
    type.name = readString();
    const std::int32_t count = readCount();
    // The count is not yet checked against the bytes left, so nothing is reserved from it. Each
    // name takes at least its length byte, and a count that is too large runs into the end of the
    // stream.
    for (std::int32_t i = 0; i < count; ++i) {
        type.memberNames.push_back(readString());
    }
    Layout layout;
    layout.typed = recordType == record::SystemClassWithMembersAndTypes ||
                   recordType == record::ClassWithMembersAndTypes;
    if (layout.typed) {
        layout.memberTypes = readMemberTypes(type.memberNames.size());
    }
    // Comes after the member types and is read only to move past it. The system variants have no
    // such field.
    if (recordType == record::ClassWithMembers || recordType == record::ClassWithMembersAndTypes) {
        readInt32();  // the library id: which assembly the class lives in
    }
    // Taken before push_back, so it is the index the new class will get.
    layout.classIndex = _document._classes.size();
    _document._classes.push_back(std::move(type));
    // Registered before any member is read, so that a nested instance can already reuse it. A
    // clash with another class record shows here, one with a string or an array in addObject.
    const auto [defined, added] = _layouts.emplace(id, std::move(layout));
    if (!added) {
        fail("object id " + std::to_string(id) + " is defined twice");
    }
    return defined->second;
}

std::int32_t NrbfReader::readArraySinglePrimitive() {
    const std::int32_t id = readInt32();
    Object array;
    array.kind = Object::Kind::Array;
    array.length = readCount();
    readPrimitiveElements(readPrimitiveType(), array.length);
    addObject(id, std::move(array));
    return id;
}

std::int32_t NrbfReader::readArraySingleObjects() {
    const std::int32_t id = readInt32();
    Object array;
    array.kind = Object::Kind::Array;
    array.length = readCount();
    readObjectElements(array.length);
    addObject(id, std::move(array));
    return id;
}

std::int32_t NrbfReader::readBinaryArray() {
    constexpr std::int32_t maxRank = 32;
    const std::int32_t id = readInt32();
    const std::uint8_t arrayType = readByte();
    if (arrayType > 5) {
        --_position;
        fail("array type " + std::to_string(arrayType) + " is unknown");
    }
    const std::int32_t rank = readInt32();
    if (rank < 1 || rank > maxRank) {
        fail("an array of rank " + std::to_string(rank));
    }
    Object array;
    array.kind = Object::Kind::Array;
    array.length = 1;
    // The running product is at most 2^31 - 1 before each turn and a count is below 2^31, so the
    // 64-bit product cannot overflow before it is checked. Lengths 3 and 4 give 12; 65536 twice
    // gives 2^32 and is refused.
    for (std::int32_t dimension = 0; dimension < rank; ++dimension) {
        array.length *= readCount();
        if (array.length > std::numeric_limits<std::int32_t>::max()) {
            fail("an array of more than 2^31 - 1 elements");
        }
    }
    // Array types 3 to 5 have one lower bound per dimension in front of the element type. They are
    // read only to reach it.
    const bool withLowerBounds = arrayType >= 3;
    for (std::int32_t dimension = 0; withLowerBounds && dimension < rank; ++dimension) {
        readInt32();
    }
    const MemberType elementType = readMemberType();
    if (elementType.binaryType == BinaryType::Primitive) {
        readPrimitiveElements(elementType.primitive, array.length);
    } else {
        readObjectElements(array.length);
    }
    addObject(id, std::move(array));
    return id;
}

void NrbfReader::readObjectElements(std::int64_t length) {
    // The index moves by one value or by a whole run of nulls, so the loop header has no step. The
    // returned values are dropped, but readValue still stores objects written in place and
    // collects references.
    for (std::int64_t index = 0; index < length;) {
        skipLibraries();
        // Only peeked, because readValue has to read the type byte itself.
        const std::uint8_t type = peekByte();
        if (type != record::ObjectNullMultiple256 && type != record::ObjectNullMultiple) {
            readValue();
            ++index;
            continue;
        }
        ++_position;
        const std::int64_t nulls = type == record::ObjectNullMultiple256 ? readByte() : readCount();
        // A run must make progress and stay inside the array.
        if (nulls < 1 || nulls > length - index) {
            fail("a run of " + std::to_string(nulls) + " nulls does not fit the array");
        }
        index += nulls;
    }
}

void NrbfReader::readPrimitiveElements(PrimitiveType type, std::int64_t length) {
    if (const std::size_t size = fixedSize(type); size > 0) {
        // At most (2^31 - 1) * 8, which fits 64 bits. Three Int32 elements are passed over as 12
        // bytes, without decoding them.
        const auto bytes = static_cast<std::uint64_t>(length) * size;
        require(bytes);
        _position += bytes;
        return;
    }
    // Char and Decimal vary in size, so each must be decoded to find where the next begins.
    for (std::int64_t index = 0; index < length; ++index) {
        readPrimitive(type);
    }
}

void NrbfReader::skipLibraries() {
    while (peekByte() == record::BinaryLibrary) {
        ++_position;
        readInt32();   // the library id
        readString();  // the assembly name
    }
}

void NrbfReader::addObject(std::int32_t id, Object object) {
    if (!_document._objects.emplace(id, std::move(object)).second) {
        fail("object id " + std::to_string(id) + " is defined twice");
    }
}

std::vector<NrbfReader::MemberType> NrbfReader::readMemberTypes(std::size_t count) {
    std::vector<MemberType> types;
    // The stream holds the kinds of all members first and their extra data afterwards, so a single
    // loop would read out of step. An Int32 member followed by a string member is 0, 1, 8: two
    // kinds, then the primitive type of the first.
    for (std::size_t i = 0; i < count; ++i) {
        types.push_back({readBinaryType()});
    }
    for (MemberType& type : types) {
        readAdditionalInfo(type);
    }
    return types;
}

NrbfReader::MemberType NrbfReader::readMemberType() {
    MemberType type{readBinaryType()};
    readAdditionalInfo(type);
    return type;
}

void NrbfReader::readAdditionalInfo(MemberType& type) {
    switch (type.binaryType) {
        case BinaryType::Primitive:
        // A PrimitiveArray member is still read as a record by readClass, but its element type
        // byte must be consumed here.
        case BinaryType::PrimitiveArray:
            type.primitive = readPrimitiveType();
            break;
        case BinaryType::SystemClass:
            readString();  // the class name
            break;
        case BinaryType::Class:
            readString();  // the class name
            readInt32();   // its library id
            break;
        default:
            break;
    }
}

NrbfReader::BinaryType NrbfReader::readBinaryType() {
    const std::uint8_t type = readByte();
    // The enumerators run from 0 to 7 without a gap, so an upper bound is enough for the cast.
    if (type > static_cast<std::uint8_t>(BinaryType::PrimitiveArray)) {
        --_position;
        fail("member type " + std::to_string(type) + " is unknown");
    }
    return static_cast<BinaryType>(type);
}

PrimitiveType NrbfReader::readPrimitiveType() {
    const std::uint8_t type = readByte();
    const bool known = type >= static_cast<std::uint8_t>(PrimitiveType::Boolean) &&
                       type <= static_cast<std::uint8_t>(PrimitiveType::UInt64) &&
                       type != 4;  // 4 is unused
    // Keeps the cast to named enumerators; fixedSize would take any other value for 8 bytes wide.
    if (!known) {
        --_position;
        fail("primitive type " + std::to_string(type) + " cannot stand for a value");
    }
    return static_cast<PrimitiveType>(type);
}

Value NrbfReader::readPrimitive(PrimitiveType type) {
    Value value;
    value.kind = Value::Kind::Primitive;
    value.type = type;
    if (type == PrimitiveType::Decimal) {
        value.text = readString();
    } else if (type == PrimitiveType::Char) {
        const std::optional<char32_t> c = Utf8Decoder::Next(_bytes, _position);
        if (!c) {
            fail("a character that is not UTF-8");
        }
        value.bits = *c;
    } else {
        const std::size_t size = fixedSize(type);
        value.bits = readLittleEndian(size);
        // Widened here so that UnsignedInteger can test the sign on all 64 bits: an Int16 of FF FF
        // becomes -1, not 65535.
        if (isSigned(type)) {
            value.bits = signExtended(value.bits, size);
        }
    }
    return value;
}

std::uint8_t NrbfReader::peekByte() const {
    require(1);
    return static_cast<std::uint8_t>(_bytes[_position]);
}

std::uint8_t NrbfReader::readByte() {
    const std::uint8_t byte = peekByte();
    ++_position;
    return byte;
}

std::uint64_t NrbfReader::readLittleEndian(std::size_t size) {
    require(size);
    std::uint64_t value = 0;
    for (std::size_t i = 0; i < size; ++i) {
        // The unsigned cast keeps a byte of 0x80 or more from filling the higher bits with ones.
        // The bytes 34 12 give 0x1234.
        value |= std::uint64_t{static_cast<std::uint8_t>(_bytes[_position + i])} << (8 * i);
    }
    _position += size;
    return value;
}

std::int32_t NrbfReader::readInt32() {
    return static_cast<std::int32_t>(readLittleEndian(4));
}

std::int32_t NrbfReader::readCount() {
    const std::int32_t count = readInt32();
    if (count < 0) {
        _position -= 4;
        fail("a negative count " + std::to_string(count));
    }
    return count;
}

std::string NrbfReader::readString() {
    // The length is a 7-bit encoded int32: at most five bytes, the last with only 3 bits.
    std::uint32_t length = 0;
    // Seven bits per byte, lowest first, with the high bit set when more follow: AC 02 gives 44 +
    // (2 << 7) = 300.
    for (unsigned shift = 0;; shift += 7) {
        const std::uint8_t byte = readByte();
        // The fifth byte may fill only bits 28 to 30. The limit also rules out a continuation bit,
        // so the loop ends here at the latest.
        if (shift == 28 && byte > 0x07) {
            fail("a string length that does not fit 31 bits");
        }
        length |= std::uint32_t{byte & 0x7Fu} << shift;
        if ((byte & 0x80) == 0) {
            break;
        }
    }
    // Checked before the copy, so that a false length cannot cause a large allocation.
    require(length);
    std::string text(_bytes.substr(_position, length));
    _position += length;
    return text;
}

void NrbfReader::require(std::size_t size) const {
    // Needs _position to be at most the size, or the unsigned subtraction would wrap. Adding size
    // to _position instead could overflow.
    if (_bytes.size() - _position < size) {
        fail("the stream ends inside a record");
    }
}

void NrbfReader::fail(const std::string& why) const {
    // Reports _position as it stands, so a caller that has already read the faulty byte or count
    // steps back first.
    throw std::runtime_error("NrbfReader: " + why + " (offset " + std::to_string(_position) + ")");
}

}  // namespace mm
