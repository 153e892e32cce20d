#pragma once

#include <functional>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"

namespace mm::game {

// The on-screen bar that accumulates the mouse's hits. Each frame it first tells ValueCheck its
// value, then drains by one unit (not by time: a slower frame rate drains it more slowly). Its
// range is the slider's.
class HitBar : public Component {
public:
    static constexpr const char* FillPath = "Bar/FillArea/Fill/HitBarFill";

    std::function<void(float)> ValueCheck;

    // The slider clamps to its maximum.
    void AddValue(float value);
    // Back to the slider's minimum.
    void Reset();
    float Value() const;

protected:
    // Throws std::logic_error without the slider or the fill at FillPath.
    void Awake() override;
    void Update() override;

private:
    Ref<Slider> _hitBar;
    Ref<RectTransform> _hitBarFill;
};

}  // namespace mm::game
