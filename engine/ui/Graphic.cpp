/*
 * Holds what graphics share: colour, a fading tint, and the way to their rectangle and canvas. A
 * fade needs no update per frame: CrossFadeColor stores its ends, start and length, and TintColor
 * works out the tint whenever it is asked.
 */
#include "engine/ui/Graphic.h"

#include "engine/core/Mathf.h"
#include "engine/loop/Time.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/LayoutInputs.h"
#include "engine/ui/RectTransform.h"

namespace mm {

namespace {

// A fade's start and its elapsed time must come from the same clock, which is why the choice is
// stored with the fade.
double Now(bool unscaled) {
    return unscaled ? static_cast<double>(Time::UnscaledTime()) : Time::GameTimeAsDouble();
}

}  // namespace

Graphic::Graphic() {
    LayoutInputs::Changed();
}

void Graphic::Awake() {
    if (GetComponent<RectTransform>() == nullptr) {
        GetSceneObject().AddComponent<RectTransform>();
    }
}

void Graphic::SetColor(const Color& colour) {
    // An equal colour does not mark the geometry for rebuilding.
    if (_colour == colour) {
        return;
    }
    _colour = colour;
    SetVerticesDirty();
}

Color Graphic::TintColor() const {
    // Also keeps the division below from a zero duration. For a fade of 0.2 s, 0.05 s after its
    // start, t is 0.25.
    if (_tweenDuration <= 0) {
        return _tweenTo;
    }
    const double elapsed = Now(_tweenUnscaled) - _tweenStart;
    const float t = Mathf::Clamp01(static_cast<float>(elapsed / _tweenDuration));
    return Color::Lerp(_tweenFrom, _tweenTo, t);
}

void Graphic::CrossFadeColor(const Color& target, float duration, bool ignoreTimeScale,
                             bool useAlpha) {
    // Read before the fields are overwritten, so a fade that interrupts another goes on from the
    // tint reached so far.
    const Color current = TintColor();
    _tweenFrom = current;
    _tweenTo = useAlpha ? target : Color(target.r, target.g, target.b, current.a);
    _tweenDuration = duration > 0 ? duration : 0.0f;
    _tweenUnscaled = ignoreTimeScale;
    _tweenStart = Now(ignoreTimeScale);
}

void Graphic::CrossFadeAlpha(float alpha, float duration, bool ignoreTimeScale) {
    // Passing the current colour as the target stops a running colour fade where it stands.
    const Color current = TintColor();
    CrossFadeColor({current.r, current.g, current.b, alpha}, duration, ignoreTimeScale, true);
}

// Adds the rectangle when it is missing, so even this const call can change the object.
RectTransform& Graphic::GetRectTransform() const {
    auto* rect = GetComponent<RectTransform>();
    if (rect == nullptr) {
        rect = &GetSceneObject().AddComponent<RectTransform>();
    }
    return *rect;
}

Canvas* Graphic::GetCanvas() const {
    for (const SceneObject* object = &GetSceneObject(); object != nullptr;
         object = object->Parent()) {
        for (Canvas* canvas : object->GetComponents<Canvas>()) {
            // A disabled canvas is passed over and the search goes on above it.
            if (canvas->Enabled()) {
                return canvas;
            }
        }
    }
    return nullptr;
}

float Graphic::PixelsPerUnit() const {
    const Canvas* canvas = GetCanvas();
    return canvas != nullptr ? canvas->ScaleFactor() : 1.0f;
}

bool Graphic::Raycast(Vector2 screenPoint) const {
    return GetRectTransform().ScreenRect().Contains(screenPoint);
}

}  // namespace mm
