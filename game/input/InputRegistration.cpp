/*
 * Makes the input components known to the component registry, pairing each C++ type with the name
 * it is registered under. Settings chained to a registration are typed setters that receive an
 * instance and a value: plain fields are assigned directly, while the swipe area's interactable
 * goes through its setter method. The order of the registrations carries no data from one to the
 * next.
 */
#include "game/input/InputRegistration.h"

#include "engine/assets/ComponentRegistry.h"
#include "game/input/AspectRatioAdapter.h"
#include "game/input/BackPressedListener.h"
#include "game/input/ControlButtons.h"
#include "game/input/FontResize.h"
#include "game/input/OrientationListener.h"
#include "game/input/PinchListener.h"
#include "game/input/ResolutionListener.h"
#include "game/input/SwipeHandler.h"
#include "game/input/SwipeListener.h"
#include "game/input/UiCamera.h"

namespace mm::game {

void RegisterInputComponents(ComponentRegistry& registry) {
    registry.Add<SwipeListener>("SwipeListener");
    registry.Add<PinchListener>("PinchListener");
    registry.Add<BackPressedListener>("BackPressedListener")
        .Setting<float>("Timeout", [](BackPressedListener& listener, float value) {
            listener.Timeout = value;
        });
    registry.Add<OrientationListener>("OrientationListener");
    registry.Add<ResolutionListener>("ResolutionListener");
    registry.Add<UiCamera>("UiCamera");
    registry.Add<AspectRatioAdapter>("AspectRatioAdapter");
    registry.Add<FontResize>("FontResize")
        .Setting<float>("ScaleFactor",
                        [](FontResize& resize, float value) { resize.ScaleFactor = value; });
    registry.Add<ControlButtons>("ControlButtons");
    // The name interactable is registered twice: as a setting it can only be written, as an
    // animatable property it is also read back. Both write through SetInteractable. The two
    // thresholds multiply the travel that GetSwipeDirection demands of a frame, so larger values
    // make the area less sensitive.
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
