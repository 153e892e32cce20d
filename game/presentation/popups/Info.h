#pragma once

#include "game/presentation/popups/Notification.h"

namespace mm::game {

// A notification kind of its own look; no behaviour beyond Notification's.
class Info final : public Notification {};

}  // namespace mm::game
