#pragma once

#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "engine/ui/IPointerClickHandler.h"
#include "engine/ui/IPointerDownHandler.h"
#include "engine/ui/IPointerEnterHandler.h"
#include "engine/ui/IPointerExitHandler.h"
#include "engine/ui/IPointerUpHandler.h"

namespace mm {

// Raises an event for each pointer event its object receives, so that scene code can bind to
// them without a component of its own. Switched off, it lets them pass to the objects above.
class EventTrigger final : public Component,
                           public IPointerDownHandler,
                           public IPointerUpHandler,
                           public IPointerClickHandler,
                           public IPointerEnterHandler,
                           public IPointerExitHandler {
public:
    Event<PointerEventData&>& PointerDown() { return _down; }
    Event<PointerEventData&>& PointerUp() { return _up; }
    Event<PointerEventData&>& PointerClick() { return _click; }
    Event<PointerEventData&>& PointerEnter() { return _enter; }
    Event<PointerEventData&>& PointerExit() { return _exit; }

    void OnPointerDown(PointerEventData& eventData) override { _down.Invoke(eventData); }
    void OnPointerUp(PointerEventData& eventData) override { _up.Invoke(eventData); }
    void OnPointerClick(PointerEventData& eventData) override { _click.Invoke(eventData); }
    void OnPointerEnter(PointerEventData& eventData) override { _enter.Invoke(eventData); }
    void OnPointerExit(PointerEventData& eventData) override { _exit.Invoke(eventData); }

private:
    Event<PointerEventData&> _down;
    Event<PointerEventData&> _up;
    Event<PointerEventData&> _click;
    Event<PointerEventData&> _enter;
    Event<PointerEventData&> _exit;
};

}  // namespace mm
