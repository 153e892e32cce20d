#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace mm {
class Component;
}

namespace mm::game {

class IAd;

// The advert objects each network makes for each placement.
class Placement {
public:
    // Makes an advert object on the host.
    using Factory = std::function<std::shared_ptr<IAd>(Component& host)>;
    using FactoryTable =
        std::map<std::string, std::map<std::string, Factory, std::less<>>, std::less<>>;

    // How long each advert object's show flow waits for a result, in real seconds.
    static constexpr float ShowTimeout = 60;

    Placement() = delete;

    // None in a development build, and for a network or placement the table does not know.
    static std::shared_ptr<IAd> CreatePlacement(Component& host, std::string_view network,
                                                std::string_view placement);

private:
    static const FactoryTable& PlacementFactory();
};

}  // namespace mm::game
