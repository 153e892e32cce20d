#pragma once

#include <string>

namespace mm::game {

// How many obstacles and bonuses each container of a new box receives. Named layouts, some of
// which alternate with the run distance at the box ("L_02_02_11": (1, 1) at every third unit,
// (0, 2) otherwise). Boxes whose length is a whole multiple of a layout's period (2 or 3 units)
// would meet only one of its pairs, so box lengths avoid such multiples.
class ContainerProperties {
public:
    ContainerProperties(int obstacles, int bonuses);

    int Obstacles() const { return _obstacles; }
    int Bonuses() const { return _bonuses; }

    // The layout `factoryName` at `distance`, the run distance in whole container lengths. A
    // name that is not a layout is logged as an exception and gives (0, 0).
    static ContainerProperties ByName(const std::string& factoryName, int distance);

private:
    int _obstacles;
    int _bonuses;
};

}  // namespace mm::game
