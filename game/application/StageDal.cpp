/*
 * Resets both fields in place, whatever they held, and returns the same object.
 */
#include "game/application/StageDal.h"

#include <utility>

namespace mm::game {

StageDal& StageDal::Initialize(std::string name) {
    Name = std::move(name);
    Ls = {0};
    return *this;
}

}  // namespace mm::game
