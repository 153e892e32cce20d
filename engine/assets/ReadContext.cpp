/*
 * Raises errors for readers: a SettingError, still without a place, when no store was given, and a
 * LoadError with the current position from Fail.
 */
#include "engine/assets/ReadContext.h"

#include "engine/assets/LoadError.h"

namespace mm {

AssetStore& ReadContext::Assets() const {
    if (_assets == nullptr) {
        throw SettingError("asset references cannot be read here: no asset store is given");
    }
    return *_assets;
}

void ReadContext::Fail(const std::string& field, const std::string& reason) const {
    throw LoadError(_file, _objectPath, field, reason);
}

}  // namespace mm
