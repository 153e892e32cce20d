#pragma once

#include <memory>

#include "engine/core/Event.h"
#include "engine/scene/Ref.h"
#include "engine/ui/IPointerClickHandler.h"
#include "engine/ui/ISubmitHandler.h"
#include "engine/ui/Selectable.h"

namespace mm {

// An on/off switch: a click flips it. Its check-mark graphic shows while it is on, over the
// target graphic (the background) that the state transitions tint.
class Toggle : public Selectable, public IPointerClickHandler, public ISubmitHandler {
public:
    static constexpr float CheckFadeDuration = 0.1f;

    bool IsOn() const { return _isOn; }
    // Raises the change event when the state changes.
    void SetIsOn(bool on);
    void SetIsOnWithoutNotify(bool on);

    Graphic* CheckGraphic() const { return _checkGraphic.Get(); }
    void SetCheckGraphic(Graphic* graphic);

    Event<bool>& OnValueChanged() { return *_onValueChanged; }
    // A new, empty change event in place of the current one; earlier listeners are dropped.
    Event<bool>& ReplaceOnValueChanged();

    void OnPointerClick(PointerEventData& eventData) override;
    void OnSubmit() override;

protected:
    void OnEnable() override;

private:
    void Set(bool on, bool notify);
    void ShowCheck(bool instant);
    void Flip();

    bool _isOn = true;
    Ref<Graphic> _checkGraphic;
    std::shared_ptr<Event<bool>> _onValueChanged = std::make_shared<Event<bool>>();
};

}  // namespace mm
