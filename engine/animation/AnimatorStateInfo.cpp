/*
 * Compares name hashes; the zero check stops empty text, which hashes to 0, from matching an empty
 * info.
 */
#include "engine/animation/AnimatorStateInfo.h"

#include "engine/animation/StringToHash.h"

namespace mm {

bool AnimatorStateInfo::IsName(std::string_view name) const {
    const int hash = StringToHash(name);
    return FullPathHash != 0 && (hash == FullPathHash || hash == ShortNameHash);
}

}  // namespace mm
