/*
 * Answers look-ups in a document that has already been read: an id leads to an object, a reference
 * value to its target, an instance to its layout, and a member name to a value through its
 * position in that layout.
 */
#include "engine/platform/NrbfDocument.h"

#include <stdexcept>

namespace mm {

std::optional<std::uint64_t> NrbfDocument::Value::UnsignedInteger() const {
    if (kind != Kind::Primitive) {
        return std::nullopt;
    }
    switch (type) {
        case PrimitiveType::Byte:
        case PrimitiveType::UInt16:
        case PrimitiveType::UInt32:
        case PrimitiveType::UInt64:
            return bits;
        case PrimitiveType::SByte:
        case PrimitiveType::Int16:
        case PrimitiveType::Int32:
        case PrimitiveType::Int64:
            // Signed values are kept sign-extended to 64 bits, so an SByte of -2 is negative here
            // and not 254.
            if (static_cast<std::int64_t>(bits) < 0) {
                return std::nullopt;
            }
            return bits;
        default:
            return std::nullopt;
    }
}

const NrbfDocument::Object* NrbfDocument::Find(std::int32_t id) const {
    const auto found = _objects.find(id);
    return found == _objects.end() ? nullptr : &found->second;
}

const NrbfDocument::Object* NrbfDocument::Resolve(const Value& value) const {
    return value.kind == Value::Kind::Object ? Find(value.objectId) : nullptr;
}

const NrbfDocument::Class& NrbfDocument::ClassOf(const Object& instance) const {
    if (instance.kind != Object::Kind::Instance) {
        throw std::invalid_argument("NrbfDocument::ClassOf: the object must be a class instance");
    }
    return _classes.at(instance.classIndex);
}

const NrbfDocument::Value* NrbfDocument::Member(const Object& instance,
                                                std::string_view name) const {
    if (instance.kind != Object::Kind::Instance) {
        return nullptr;
    }
    const std::vector<std::string>& names = ClassOf(instance).memberNames;
    // Names and values run in parallel, so the index of the name is the index of the value. The
    // kind check above keeps ClassOf from throwing for a string or an array.
    for (std::size_t i = 0; i < names.size(); ++i) {
        if (names[i] == name) {
            return &instance.members[i];
        }
    }
    return nullptr;
}

}  // namespace mm
