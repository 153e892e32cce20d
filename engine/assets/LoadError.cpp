/*
 * Composes the error text from the location and the reason, leaving out an empty object path or
 * field, as in: Coin.json: field "size": reason.
 */
#include "engine/assets/LoadError.h"

#include <utility>

namespace mm {

namespace {

std::string Describe(const std::string& file, const std::string& objectPath,
                     const std::string& field, const std::string& reason) {
    std::string text = file;
    if (!objectPath.empty()) {
        text += ": object \"" + objectPath + "\"";
    }
    if (!field.empty()) {
        text += ": field \"" + field + "\"";
    }
    return text + ": " + reason;
}

}  // namespace

// The base class is initialised first, so Describe reads the strings before they are moved into
// the members.
LoadError::LoadError(std::string file, std::string objectPath, std::string field,
                     std::string reason)
    : std::runtime_error(Describe(file, objectPath, field, reason)),
      _file(std::move(file)),
      _objectPath(std::move(objectPath)),
      _field(std::move(field)),
      _reason(std::move(reason)) {}

}  // namespace mm
