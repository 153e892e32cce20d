/*
 * Empties a record's stage list and returns the same record; Hs and C keep their values.
 */
#include "game/application/UserDataDal.h"

namespace mm::game {

UserDataDal& UserDataDal::Initialize() {
    S.clear();
    return *this;
}

}  // namespace mm::game
