#pragma once

#include <memory>

#include "engine/core/Event.h"
#include "engine/ui/IPointerClickHandler.h"
#include "engine/ui/ISubmitHandler.h"
#include "engine/ui/Selectable.h"

namespace mm {

// A selectable that raises its click event when clicked or submitted while interactable.
class Button : public Selectable, public IPointerClickHandler, public ISubmitHandler {
public:
    Event<>& OnClick() { return *_onClick; }
    // Puts a new, empty click event in place of the current one: every listener added so far
    // is dropped. A click already being raised finishes with the old listeners.
    Event<>& ReplaceOnClick();

    void OnPointerClick(PointerEventData& eventData) override;
    void OnSubmit() override;

private:
    void Press();

    std::shared_ptr<Event<>> _onClick = std::make_shared<Event<>>();
};

}  // namespace mm
