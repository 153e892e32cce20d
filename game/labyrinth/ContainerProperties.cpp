/*
 * Turns a layout name and a distance into a pair of obstacle and bonus counts. ByName looks the
 * name up in a table of small functions and calls the one it finds with the distance; fixed
 * layouts ignore it, the others test whether it divides by two or three.
 */
#include "game/labyrinth/ContainerProperties.h"

#include <functional>
#include <map>

#include "engine/core/Log.h"

namespace mm::game {

namespace {

using FactoryMethod = ContainerProperties (*)(int distance);

// The remainder keeps the sign of n, as the layouts were tuned with.
int EveryThird(int n) {
    return n % 3 == 0 ? 1 : 0;
}

int EverySecond(int n) {
    // The lowest bit also tells even from odd for negative numbers.
    return (n & 1) == 0 ? 1 : 0;
}

ContainerProperties OfTotal(int obstacles, int total) {
    // Bonuses fill up what obstacles leave, so obstacles must not exceed the total; the rows below
    // keep to that.
    return {obstacles, total - obstacles};
}

const std::map<std::string, FactoryMethod, std::less<>>& FactoryMethods() {
    // Built once, on the first call. For example, "L_11_20" gives (2, 0) at distance 4 and (1, 1)
    // at distance 5, while "L6" gives (3, 0) at 6 and (2, 0) at 7.
    static const std::map<std::string, FactoryMethod, std::less<>> s_factoryMethods = {
        {"L_02_02_11", [](int n) { return OfTotal(EveryThird(n), 2); }},
        {"L_02_11", [](int n) { return OfTotal(EverySecond(n), 2); }},
        {"L_11", [](int) { return ContainerProperties(1, 1); }},
        {"L_11_11_20", [](int n) { return OfTotal(EveryThird(n) + 1, 2); }},
        {"L_11_20", [](int n) { return OfTotal(EverySecond(n) + 1, 2); }},
        {"L_20", [](int) { return ContainerProperties(2, 0); }},
        {"L_03_03_12", [](int n) { return OfTotal(EveryThird(n), 3); }},
        {"L_03_12", [](int n) { return OfTotal(EverySecond(n), 3); }},
        {"L_12", [](int) { return ContainerProperties(1, 2); }},
        {"L_21", [](int) { return ContainerProperties(2, 1); }},
        {"L6", [](int n) { return ContainerProperties(EveryThird(n) + 2, 0); }},
        {"L7", [](int n) { return ContainerProperties(EverySecond(n) + 2, 0); }},
        {"L8", [](int) { return ContainerProperties(3, 0); }},
    };
    return s_factoryMethods;
}

}  // namespace

ContainerProperties::ContainerProperties(int obstacles, int bonuses)
    : _obstacles(obstacles), _bonuses(bonuses) {}

ContainerProperties ContainerProperties::ByName(const std::string& factoryName, int distance) {
    const auto& methods = FactoryMethods();
    const auto found = methods.find(factoryName);
    if (found == methods.end()) {
        Log::Exception("ContainerProperties.ByName: no container layout named '" + factoryName +
                       "'");
        return {0, 0};
    }
    return found->second(distance);
}

}  // namespace mm::game
