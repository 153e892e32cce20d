#pragma once

#include <memory>
#include <vector>

#include "game/labyrinth/Weighted.h"

namespace mm {
class ObjectTemplate;
}

namespace mm::game {

// Object templates with their weights, in data order; a draw of it is null when nothing can be
// drawn.
using WeightedTemplateList = std::vector<Weighted<std::shared_ptr<const ObjectTemplate>>>;

}  // namespace mm::game
