#pragma once

#include "engine/scene/Ref.h"
#include "engine/tasks/TaskHandle.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Toggle.h"

namespace mm::game {

// A switch of two pictures: exactly one of them shows, the "on" picture (the toggle's check
// graphic) or the "off" picture (its target graphic), once it has started; before that both are
// enabled. Both follow the highlight, press and disabled states: the engine tints the "off"
// picture, and the "on" picture fades its colour to the state's colour of the colour block.
class ToggleButton : public Toggle {
public:
    Graphic* GraphicOn() const { return CheckGraphic(); }
    Graphic* GraphicOff() const { return TargetGraphic(); }

protected:
    void Awake() override;
    void Start() override;
    void DoStateTransition(SelectionState state, bool instant) override;

private:
    void toggleHandler(bool on);
    Color GetColor(SelectionState state) const;

    TaskHandle _handle;
};

}  // namespace mm::game
