#pragma once

namespace mm {
class ComponentRegistry;
}

namespace mm::game {

// The ad layer's components that scenes and templates name: "AdMediation", "HouseAdView".
void RegisterAdsComponents(ComponentRegistry& registry);

}  // namespace mm::game
