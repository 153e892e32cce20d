#pragma once

#include <optional>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/ui/AnimationTriggers.h"
#include "engine/ui/ColorBlock.h"
#include "engine/ui/IDeselectHandler.h"
#include "engine/ui/IPointerDownHandler.h"
#include "engine/ui/IPointerEnterHandler.h"
#include "engine/ui/IPointerExitHandler.h"
#include "engine/ui/IPointerUpHandler.h"
#include "engine/ui/ISelectHandler.h"

namespace mm {

class Graphic;

// A control the player can use. It is interactable when its own flag is set and every
// enclosing canvas group allows interaction; its state (normal, highlighted under a pointer,
// pressed, selected, disabled) is shown by tinting its target graphic, by animator triggers, or
// not at all. DoStateTransition is where a control changes how it shows a state.
class Selectable : public Component,
                   public IPointerDownHandler,
                   public IPointerUpHandler,
                   public IPointerEnterHandler,
                   public IPointerExitHandler,
                   public ISelectHandler,
                   public IDeselectHandler {
public:
    enum class Transition { None, ColorTint, Animation };
    enum class SelectionState { Normal, Highlighted, Pressed, Selected, Disabled };

    bool Interactable() const { return _interactable; }
    void SetInteractable(bool interactable);
    // Its own flag and the canvas groups above it.
    bool IsInteractable() const;

    Transition GetTransition() const { return _transition; }
    void SetTransition(Transition transition) { _transition = transition; }
    Graphic* TargetGraphic() const { return _targetGraphic.Get(); }
    void SetTargetGraphic(Graphic* graphic);
    const ColorBlock& Colors() const { return _colors; }
    void SetColors(const ColorBlock& colors) { _colors = colors; }
    const AnimationTriggers& GetAnimationTriggers() const { return _triggers; }
    void SetAnimationTriggers(AnimationTriggers triggers) { _triggers = std::move(triggers); }

    SelectionState CurrentSelectionState() const;
    // Shows the current state if it differs from the one last shown; the interface system calls
    // it every frame, so changes of canvas groups show too.
    void UpdateSelectionState();

    // Every enabled selectable on an active object, in the order they were enabled.
    static const std::vector<Selectable*>& AllSelectables();

    void OnPointerDown(PointerEventData& eventData) override;
    void OnPointerUp(PointerEventData& eventData) override;
    void OnPointerEnter(PointerEventData& eventData) override;
    void OnPointerExit(PointerEventData& eventData) override;
    void OnSelect() override;
    void OnDeselect() override;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    // Shows `state`: tints the target graphic with the state's colour (at once when `instant`,
    // otherwise over the fade duration, on real time) or sets the state's animator trigger.
    virtual void DoStateTransition(SelectionState state, bool instant);

    bool IsPointerInside() const { return _pointerInside; }
    bool IsPointerDown() const { return _pointerDown; }

private:
    void ShowState(bool instant);
    void ClearState();
    void TintTo(const Color& colour, bool instant);
    void Trigger(const std::string& trigger);

    bool _interactable = true;
    Transition _transition = Transition::ColorTint;
    Ref<Graphic> _targetGraphic;
    ColorBlock _colors;
    AnimationTriggers _triggers;
    bool _pointerInside = false;
    bool _pointerDown = false;
    bool _hasSelection = false;
    std::optional<SelectionState> _shown;
};

}  // namespace mm
