#pragma once

#include <array>

#include "engine/core/Rect.h"
#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"
#include "engine/scene/Component.h"

namespace mm {

// The interface layout of a scene object: anchors in the parent's rectangle (0..1 per axis), a
// pivot in its own (0..1), the pivot's offset from the anchor point and the size beyond the
// anchors' span. It owns the x and y of the object's local position: every change writes them
// (and those of the rectangles below) at once, so move interface objects through it, never
// through the transform.
class RectTransform final : public Component {
public:
    enum class Axis { Horizontal = 0, Vertical = 1 };

    RectTransform();

    Vector2 AnchorMin() const { return _anchorMin; }
    Vector2 AnchorMax() const { return _anchorMax; }
    Vector2 Pivot() const { return _pivot; }
    Vector2 AnchoredPosition() const { return _anchoredPosition; }
    Vector2 SizeDelta() const { return _sizeDelta; }
    void SetAnchorMin(Vector2 anchor);
    void SetAnchorMax(Vector2 anchor);
    void SetPivot(Vector2 pivot);
    void SetAnchoredPosition(Vector2 position);
    void SetSizeDelta(Vector2 size);
    // One component of the values above; the layout controllers work axis by axis.
    void SetAnchorsOnAxis(int axis, float min, float max);
    void SetAnchoredPositionOnAxis(int axis, float value);
    void SetSizeDeltaOnAxis(int axis, float value);
    // Keeps the anchors and gives the rectangle this size on one axis.
    void SetSizeWithCurrentAnchors(Axis axis, float size);

    // In the object's own coordinates: the pivot is at (0, 0).
    Rect GetRect() const;
    Vector2 Size() const { return GetRect().size(); }
    // Bottom-left, top-left, top-right, bottom-right in world space; for interface canvases
    // world space is screen pixels.
    std::array<Vector3, 4> GetWorldCorners() const;
    // The smallest screen rectangle around the world corners.
    Rect ScreenRect() const;

    // The rectangle of the parent object, null when it has none (a root canvas, or an object
    // outside the interface).
    RectTransform* ParentRect() const;

    // Recomputes the local position of this rectangle and all below it from the current values.
    void Apply();

private:
    friend class Canvas;

    // A root canvas places its own rectangle over the screen.
    void DriveAsRootCanvas(Vector2 size);
    Rect RectWithin(Vector2 parentSize) const;
    void ApplyWithin(const Rect& parentRect);
    void ApplyBelow(const Rect& rect);

    Vector2 _anchorMin{0.5f, 0.5f};
    Vector2 _anchorMax{0.5f, 0.5f};
    Vector2 _pivot{0.5f, 0.5f};
    Vector2 _anchoredPosition;
    Vector2 _sizeDelta{100.0f, 100.0f};
    bool _drivenByCanvas = false;
};

}  // namespace mm
