#pragma once

#include "game/presentation/popups/Notification.h"

namespace mm::game {

// The notification shown while a scene loads.
class Loading final : public Notification {};

}  // namespace mm::game
