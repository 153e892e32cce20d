#include "game/input/InputRegistration.h"

#include "engine/assets/ComponentRegistry.h"
#include "game/input/ControlButtons.h"
#include "game/input/SwipeHandler.h"
#include "game/input/SwipeListener.h"

namespace mm::game {

void RegisterInputComponents(ComponentRegistry& registry) {
    registry.Add<SwipeListener>("SwipeListener");
    registry.Add<ControlButtons>("ControlButtons");
    registry.Add<SwipeHandler>("SwipeHandler")
        .Setting<bool>("interactable",
                       [](SwipeHandler& handler, bool value) { handler.SetInteractable(value); })
        .Setting<float>(
            "HorizontalThreshold",
            [](SwipeHandler& handler, float value) { handler.HorizontalThreshold = value; })
        .Setting<float>("VerticalThreshold", [](SwipeHandler& handler,
                                                float value) { handler.VerticalThreshold = value; })
        .Animatable<bool>(
            "interactable", [](const SwipeHandler& handler) { return handler.Interactable(); },
            [](SwipeHandler& handler, bool value) { handler.SetInteractable(value); });
}

}  // namespace mm::game
