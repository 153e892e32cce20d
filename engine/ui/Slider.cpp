/*
 * Keeps a value within a range and shows it through the anchors of a fill and a handle rectangle.
 * New values, from code or from a pointer, end in Set, which clamps them, ignores an unchanged
 * result, updates the visuals and then raises the change event if asked. In the other direction,
 * UpdateDrag turns a screen position into a fraction, which SetNormalizedValue maps into the
 * range.
 */
#include "engine/ui/Slider.h"

#include <cmath>

#include "engine/core/Mathf.h"
#include "engine/ui/RectTransform.h"

namespace mm {

void Slider::SetMinValue(float value) {
    _min = value;
    Set(_value, true);
    UpdateVisuals();
}

void Slider::SetMaxValue(float value) {
    _max = value;
    Set(_value, true);
    // Needed although Set may do it too: Set returns early when the value still fits, yet its
    // fraction moves. A value of 5 in 0 to 10 sits at 0.5, and at 0.25 once the maximum is 20.
    UpdateVisuals();
}

void Slider::SetWholeNumbers(bool whole) {
    _wholeNumbers = whole;
    Set(_value, true);
    UpdateVisuals();
}

void Slider::SetDirection(Direction direction) {
    _direction = direction;
    UpdateVisuals();
}

void Slider::SetValue(float value) {
    Set(value, true);
}

void Slider::SetValueWithoutNotify(float value) {
    Set(value, false);
}

float Slider::Clamp(float value) const {
    // The bounds are put in order first, so a minimum above the maximum still gives a valid range.
    const float clamped = Mathf::Clamp(value, std::min(_min, _max), std::max(_min, _max));
    return _wholeNumbers ? std::round(clamped) : clamped;
}

void Slider::Set(float value, bool notify) {
    const float clamped = Clamp(value);
    // This also ends the recursion when a listener sets the slider to the value it already has.
    if (clamped == _value) {
        return;
    }
    _value = clamped;
    UpdateVisuals();
    if (notify) {
        // The copy keeps the event alive if a listener calls ReplaceOnValueChanged during the
        // call.
        const std::shared_ptr<Event<float>> raised = _onValueChanged;
        raised->Invoke(clamped);
    }
}

float Slider::NormalizedValue() const {
    return _min == _max ? 0.0f : Mathf::InverseLerp(_min, _max, _value);
}

void Slider::SetNormalizedValue(float value) {
    SetValue(Mathf::Lerp(_min, _max, value));
}

void Slider::SetFillRect(RectTransform* fill) {
    _fill = fill;
    UpdateVisuals();
}

void Slider::SetHandleRect(RectTransform* handle) {
    _handle = handle;
    UpdateVisuals();
}

Event<float>& Slider::ReplaceOnValueChanged() {
    // Listeners of the old event are not carried over, and a reference taken earlier from
    // OnValueChanged does not follow to the new one.
    _onValueChanged = std::make_shared<Event<float>>();
    return *_onValueChanged;
}

int Slider::Axis() const {
    return _direction == Direction::LeftToRight || _direction == Direction::RightToLeft ? 0 : 1;
}

bool Slider::Reversed() const {
    return _direction == Direction::RightToLeft || _direction == Direction::TopToBottom;
}

void Slider::UpdateVisuals() {
    const float normalized = NormalizedValue();
    const int axis = Axis();
    // At 0.25 the fill spans 0 to 0.25, or 0.75 to 1 when reversed; across the axis it spans the
    // full area.
    if (RectTransform* fill = _fill.Get()) {
        Vector2 min = Vector2::zero();
        Vector2 max = Vector2::one();
        if (Reversed()) {
            min[axis] = 1.0f - normalized;
        } else {
            max[axis] = normalized;
        }
        fill->SetAnchorsOnAxis(0, min.x, max.x);
        fill->SetAnchorsOnAxis(1, min.y, max.y);
    }
    if (RectTransform* handle = _handle.Get()) {
        const float at = Reversed() ? 1.0f - normalized : normalized;
        // Equal anchors pin the handle to one point along the axis.
        handle->SetAnchorsOnAxis(axis, at, at);
        handle->SetAnchorsOnAxis(1 - axis, 0.0f, 1.0f);
    }
}

void Slider::OnPointerDown(PointerEventData& eventData) {
    // The base call comes first, so the control takes the selection and shows its press before the
    // value jumps to the pointer.
    Selectable::OnPointerDown(eventData);
    UpdateDrag(eventData);
}

void Slider::OnDrag(PointerEventData& eventData) {
    UpdateDrag(eventData);
}

// The value under the pointer along the area the handle (or else the fill) moves in.
void Slider::UpdateDrag(const PointerEventData& eventData) {
    if (!IsActiveAndEnabled() || !IsInteractable()) {
        return;
    }
    RectTransform* moving = _handle.Get() != nullptr ? _handle.Get() : _fill.Get();
    RectTransform* area = moving != nullptr ? moving->ParentRect() : nullptr;
    if (area == nullptr) {
        return;
    }
    const Rect screen = area->ScreenRect();
    const int axis = Axis();
    const float length = screen.size()[axis];
    if (length <= 0) {
        return;
    }
    // With an area starting at 100 and 200 long, a pointer at 150 gives 0.25, or 0.75 when
    // reversed. Clamping holds the value at an end when the drag leaves the area.
    const float t = Mathf::Clamp01((eventData.Position[axis] - screen.position()[axis]) / length);
    SetNormalizedValue(Reversed() ? 1.0f - t : t);
}

}  // namespace mm
