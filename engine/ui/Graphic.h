#pragma once

#include "engine/core/Color.h"
#include "engine/core/Vector2.h"
#include "engine/scene/Component.h"

namespace mm {

class Canvas;
class Canvas2D;
class RectTransform;

// Something drawn in an interface rectangle. Its colour is its own; the tint is what
// selectables fade between their states (white when untouched). The drawn colour is colour ×
// tint, with the alpha of the enclosing canvas groups.
class Graphic : public Component {
public:
    const Color& GetColor() const { return _colour; }
    virtual void SetColor(const Color& colour);
    bool RaycastTarget() const { return _raycastTarget; }
    void SetRaycastTarget(bool target) { _raycastTarget = target; }

    // The tint at this moment of its fade.
    Color TintColor() const;
    // Fades the tint to `target` over `duration` seconds (unscaled when `ignoreTimeScale`);
    // without `useAlpha` the tint's alpha stays. A duration of 0 sets it at once.
    void CrossFadeColor(const Color& target, float duration, bool ignoreTimeScale, bool useAlpha);
    // Fades only the tint's alpha.
    void CrossFadeAlpha(float alpha, float duration, bool ignoreTimeScale);

    RectTransform& GetRectTransform() const;
    // The nearest enabled canvas on this object or above; null outside every canvas.
    Canvas* GetCanvas() const;
    // Screen pixels per interface unit of its canvas (1 outside every canvas).
    float PixelsPerUnit() const;

    // Whether a screen point hits the graphic (inside its rectangle).
    virtual bool Raycast(Vector2 screenPoint) const;
    // Adds the graphic's quads; `tint` is the tint with the canvas groups' alpha.
    virtual void Draw(Canvas2D& canvas, const Color& tint) = 0;

    // The preferred size for layout, in interface units; 0 when it has no opinion.
    virtual float PreferredWidth() { return 0.0f; }
    virtual float PreferredHeight() { return 0.0f; }

    // Called when something the built geometry depends on changed.
    virtual void SetVerticesDirty() {}

protected:
    Graphic();
    void Awake() override;

private:
    Color _colour = Color::white();
    bool _raycastTarget = true;
    Color _tweenFrom = Color::white();
    Color _tweenTo = Color::white();
    double _tweenStart = 0;
    float _tweenDuration = 0;
    bool _tweenUnscaled = true;
};

}  // namespace mm
