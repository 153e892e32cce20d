#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace mm {

// The objects of one MS-NRBF stream (the binary object format of the platform's first
// serializer), by object id. Made by NrbfReader; every id a value refers to names an object of
// the same document.
class NrbfDocument {
public:
    enum class PrimitiveType : std::uint8_t {
        Boolean = 1,
        Byte = 2,
        Char = 3,
        Decimal = 5,
        Double = 6,
        Int16 = 7,
        Int32 = 8,
        Int64 = 9,
        SByte = 10,
        Single = 11,
        TimeSpan = 12,
        DateTime = 13,
        UInt16 = 14,
        UInt32 = 15,
        UInt64 = 16,
    };

    // A member value: nothing, a primitive, or the id of an object (a class instance, a string
    // or an array) written in place or elsewhere in the stream.
    struct Value {
        enum class Kind : std::uint8_t { Null, Primitive, Object };

        Kind kind = Kind::Null;
        PrimitiveType type = PrimitiveType::Boolean;
        // Integers as two's complement, Boolean 0 or 1, Char its code point, Double and
        // Single their IEEE bits, TimeSpan and DateTime their 64 bits.
        std::uint64_t bits = 0;
        // The decimal digits of a Decimal.
        std::string text;
        std::int32_t objectId = 0;

        // The value of an integer primitive that is not negative; empty for anything else.
        [[nodiscard]] std::optional<std::uint64_t> UnsignedInteger() const;
    };

    // The layout that instances of a class share: its name and its members in stream order.
    struct Class {
        std::string name;
        std::vector<std::string> memberNames;
    };

    struct Object {
        enum class Kind : std::uint8_t { Instance, String, Array };

        Kind kind = Kind::Instance;
        // Instance: its layout, an index into the document's classes.
        std::size_t classIndex = 0;
        // Instance: one value per member of its class.
        std::vector<Value> members;
        // String: its text.
        std::string text;
        // Array: its number of elements. Elements are checked while reading but not kept,
        // except that objects written inside an array are objects of the document.
        std::int64_t length = 0;
    };

    [[nodiscard]] std::int32_t RootId() const { return _rootId; }
    [[nodiscard]] const Object& Root() const { return *Find(_rootId); }
    // Null for an id that names no object.
    [[nodiscard]] const Object* Find(std::int32_t id) const;
    // Null for a value that is not an object reference.
    [[nodiscard]] const Object* Resolve(const Value& value) const;
    // A class instance's layout. Throws std::invalid_argument for an object that is not one.
    [[nodiscard]] const Class& ClassOf(const Object& instance) const;
    // The value of an instance's first member called `name`; null when it has none (or is not
    // a class instance).
    [[nodiscard]] const Value* Member(const Object& instance, std::string_view name) const;

private:
    friend class NrbfReader;

    std::int32_t _rootId = 0;
    std::vector<Class> _classes;
    // Ordered, so that no choice of ids can make look-ups slow.
    std::map<std::int32_t, Object> _objects;
};

}  // namespace mm
