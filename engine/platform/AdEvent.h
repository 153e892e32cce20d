#pragma once

#include <string_view>

namespace mm {

// What the ad SDK tells about one of its adverts.
enum class AdEvent { Opened, Closed, Loaded, LoadFailed, OpenFailed, Opening, Reward, Error };

// "Opened", "Closed", "Loaded", "LoadFailed", "OpenFailed", "Opening", "Reward", "Error".
std::string_view AdEventName(AdEvent event);

}  // namespace mm
