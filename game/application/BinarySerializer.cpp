/*
 * Parses the whole stream into a document, then walks from the root through `Usr` to `Hs` and
 * copies that number into a fresh record. Each step throws when its value is missing or unfit, so
 * a half-filled record is never returned.
 */
#include "game/application/BinarySerializer.h"

#include <cstdint>
#include <limits>
#include <optional>
#include <stdexcept>

#include "engine/platform/NrbfDocument.h"
#include "engine/platform/NrbfReader.h"

namespace mm::game {

namespace {

// Turns an absent member into an exception that names it, so callers can use the reference without
// a test.
const NrbfDocument::Value& member(const NrbfDocument& document, const NrbfDocument::Object& owner,
                                  std::string_view name) {
    const NrbfDocument::Value* value = document.Member(owner, name);
    if (!value) {
        throw std::runtime_error("BinarySerializer: the stream has no member " + std::string(name));
    }
    return *value;
}

}  // namespace

template <>
legacy::Settings BinarySerializer::Deserialize<legacy::Settings>(std::string_view bytes) {
    const NrbfDocument document = NrbfReader::Read(bytes);
    const NrbfDocument::Object* user = document.Resolve(member(document, document.Root(), "Usr"));
    if (!user) {
        throw std::runtime_error("BinarySerializer: Usr holds no record");
    }
    const std::optional<std::uint64_t> hs = member(document, *user, "Hs").UnsignedInteger();
    // The limit is tested before the narrowing cast: 4294967295 passes, while 4294967296 throws
    // instead of wrapping to 0.
    if (!hs || *hs > std::numeric_limits<std::uint32_t>::max()) {
        throw std::runtime_error("BinarySerializer: Hs is not an unsigned 32-bit integer");
    }
    legacy::Settings settings;
    settings.Usr.Hs = static_cast<std::uint32_t>(*hs);
    return settings;
}

}  // namespace mm::game
