#pragma once

#include <memory>

#include "engine/core/Event.h"
#include "engine/scene/Ref.h"
#include "engine/ui/IDragHandler.h"
#include "engine/ui/Selectable.h"

namespace mm {

class RectTransform;

// A value between a minimum and a maximum (whole numbers when asked), shown by a fill
// rectangle that grows from the start and a handle at the value; a pointer pressed or dragged
// on it sets the value.
class Slider : public Selectable, public IDragHandler {
public:
    enum class Direction { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

    float MinValue() const { return _min; }
    float MaxValue() const { return _max; }
    // The value is clamped into the new range.
    void SetMinValue(float value);
    void SetMaxValue(float value);
    bool WholeNumbers() const { return _wholeNumbers; }
    void SetWholeNumbers(bool whole);
    Direction GetDirection() const { return _direction; }
    void SetDirection(Direction direction);

    float Value() const { return _value; }
    // Clamped into the range (and rounded for whole numbers); raises the change event when the
    // value changes.
    void SetValue(float value);
    void SetValueWithoutNotify(float value);
    // 0 at the minimum, 1 at the maximum.
    float NormalizedValue() const;
    void SetNormalizedValue(float value);

    RectTransform* FillRect() const { return _fill.Get(); }
    void SetFillRect(RectTransform* fill);
    RectTransform* HandleRect() const { return _handle.Get(); }
    void SetHandleRect(RectTransform* handle);

    Event<float>& OnValueChanged() { return *_onValueChanged; }
    Event<float>& ReplaceOnValueChanged();

    void OnPointerDown(PointerEventData& eventData) override;
    void OnDrag(PointerEventData& eventData) override;

private:
    void Set(float value, bool notify);
    float Clamp(float value) const;
    void UpdateVisuals();
    void UpdateDrag(const PointerEventData& eventData);
    int Axis() const;
    bool Reversed() const;

    float _min = 0.0f;
    float _max = 1.0f;
    bool _wholeNumbers = false;
    Direction _direction = Direction::LeftToRight;
    float _value = 0.0f;
    Ref<RectTransform> _fill;
    Ref<RectTransform> _handle;
    std::shared_ptr<Event<float>> _onValueChanged = std::make_shared<Event<float>>();
};

}  // namespace mm
