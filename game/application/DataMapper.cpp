/*
 * Narrows the unsigned legacy score into the signed field, clamping first: 3000000000 becomes
 * 2147483647, while 1200 stays 1200.
 */
#include "game/application/DataMapper.h"

#include <algorithm>
#include <cstdint>
#include <limits>

namespace mm::game {

void DataMapper::ToV2(const legacy::Data& from, UserDataDal& to) {
    constexpr auto largest = static_cast<std::uint32_t>(std::numeric_limits<int>::max());
    to.Hs = static_cast<int>(std::min(from.Hs, largest));
}

}  // namespace mm::game
