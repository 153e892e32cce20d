/*
 * Turns anchors, pivot, offset and size delta into a rectangle and into the local position of the
 * object's transform. The public setters store their value through LayoutInputs, which counts it
 * only if it differs, and then apply the result downwards, since the positions below derive from
 * this rectangle. Sizes are not stored: a query works them out up the parent chain, while the
 * downward pass hands each parent's rectangle on. A rectangle driven by a canvas ends that chain
 * and takes its size from its size delta alone.
 */
#include "engine/ui/RectTransform.h"

#include "engine/ui/LayoutInputs.h"

namespace mm {

namespace {

Vector2 Lerp(Vector2 a, Vector2 b, Vector2 t) {
    return {a.x + (b.x - a.x) * t.x, a.y + (b.y - a.y) * t.y};
}

}  // namespace

RectTransform::RectTransform() {
    // No layout pass has read the new rectangle yet, so its arrival counts as a change.
    LayoutInputs::Changed();
}

void RectTransform::SetAnchorMin(Vector2 anchor) {
    LayoutInputs::Set(_anchorMin, anchor);
    Apply();
}

void RectTransform::SetAnchorMax(Vector2 anchor) {
    LayoutInputs::Set(_anchorMax, anchor);
    Apply();
}

void RectTransform::SetPivot(Vector2 pivot) {
    LayoutInputs::Set(_pivot, pivot);
    Apply();
}

void RectTransform::SetAnchoredPosition(Vector2 position) {
    LayoutInputs::Set(_anchoredPosition, position);
    Apply();
}

void RectTransform::SetSizeDelta(Vector2 size) {
    LayoutInputs::Set(_sizeDelta, size);
    Apply();
}

void RectTransform::SetAnchorsOnAxis(int axis, float min, float max) {
    // Both anchors are stored before the one Apply, so the rectangles below are never placed by a
    // half-changed pair.
    LayoutInputs::Set(_anchorMin[axis], min);
    LayoutInputs::Set(_anchorMax[axis], max);
    Apply();
}

void RectTransform::SetAnchoredPositionOnAxis(int axis, float value) {
    LayoutInputs::Set(_anchoredPosition[axis], value);
    Apply();
}

void RectTransform::SetSizeDeltaOnAxis(int axis, float value) {
    LayoutInputs::Set(_sizeDelta[axis], value);
    Apply();
}

void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size) {
    const int i = static_cast<int>(axis);
    const RectTransform* parent = ParentRect();
    const float parentSize = parent != nullptr ? parent->Size()[i] : 0.0f;
    // The size delta is what the anchors' span leaves over: 300 wanted with anchors 0 and 1 in a
    // parent of 800 stores -500. With equal anchors, or no parent, it is the size itself.
    SetSizeDeltaOnAxis(i, size - parentSize * (_anchorMax[i] - _anchorMin[i]));
}

RectTransform* RectTransform::ParentRect() const {
    const SceneObject* parent = GetSceneObject().Parent();
    return parent != nullptr ? parent->GetComponent<RectTransform>() : nullptr;
}

Rect RectTransform::GetRect() const {
    const RectTransform* parent = _drivenByCanvas ? nullptr : ParentRect();
    return RectWithin(parent != nullptr ? parent->Size() : Vector2::zero());
}

Rect RectTransform::RectWithin(Vector2 parentSize) const {
    // For example, a parent 800 wide, anchors 0.25 and 0.75 and a delta of -20 give a width of
    // 380; with the pivot at 0.5 it runs from -190 to 190.
    const Vector2 size = _sizeDelta + Vector2::Scale(parentSize, _anchorMax - _anchorMin);
    return {-Vector2::Scale(_pivot, size), size};
}

std::array<Vector3, 4> RectTransform::GetWorldCorners() const {
    const Rect rect = GetRect();
    const Transform& transform = GetTransform();
    return {transform.TransformPoint({rect.xMin(), rect.yMin(), 0}),
            transform.TransformPoint({rect.xMin(), rect.yMax(), 0}),
            transform.TransformPoint({rect.xMax(), rect.yMax(), 0}),
            transform.TransformPoint({rect.xMax(), rect.yMin(), 0})};
}

Rect RectTransform::ScreenRect() const {
    const auto corners = GetWorldCorners();
    Vector2 min{corners[0].x, corners[0].y};
    Vector2 max = min;
    // All four corners are compared, as a rotated or mirrored rectangle can have its extremes at
    // any of them.
    for (const Vector3& corner : corners) {
        min = Vector2::Min(min, {corner.x, corner.y});
        max = Vector2::Max(max, {corner.x, corner.y});
    }
    return Rect::MinMaxRect(min.x, min.y, max.x, max.y);
}

void RectTransform::Apply() {
    const RectTransform* parent = _drivenByCanvas ? nullptr : ParentRect();
    // With no parent rectangle to be placed in, the object keeps its own position and only those
    // below are updated.
    if (parent == nullptr) {
        ApplyBelow(GetRect());
        return;
    }
    ApplyWithin(parent->GetRect());
}

// The parent's rectangle is handed down, so a pass over a tree reads each rectangle once.
void RectTransform::ApplyWithin(const Rect& parentRect) {
    // The parent's rectangle is measured from the parent's pivot, so the sum is already a local
    // position. In a parent running from -400 to 400, anchors 0 and 1 with a pivot of 0.5 put the
    // anchor point at 0.
    const Vector2 anchorPoint =
        parentRect.position() +
        Vector2::Scale(parentRect.size(), Lerp(_anchorMin, _anchorMax, _pivot));
    const Vector2 position = anchorPoint + _anchoredPosition;
    Transform& transform = GetTransform();
    const Vector3 current = transform.LocalPosition();
    // Writing and counting only on a real move lets a repeated pass leave the version alone. The
    // depth is kept, as the layout owns x and y only.
    if (current.x != position.x || current.y != position.y) {
        transform.SetLocalPosition({position.x, position.y, current.z});
        LayoutInputs::Changed();
    }
    // Runs even when this rectangle did not move, because its size may have changed.
    ApplyBelow(RectWithin(parentRect.size()));
}

void RectTransform::ApplyBelow(const Rect& rect) {
    const SceneObject& object = GetSceneObject();
    for (int i = 0; i < object.ChildCount(); ++i) {
        // Inactive children are placed too. A child without a rectangle ends the pass on its
        // branch.
        if (auto* child = object.GetChild(i).GetComponent<RectTransform>()) {
            child->ApplyWithin(rect);
        }
    }
}

// Stores the values without applying them, so the rectangles below follow only at the next Apply.
// Equal anchors span nothing, which makes the size delta the whole size.
void RectTransform::DriveAsRootCanvas(Vector2 size) {
    LayoutInputs::Set(_drivenByCanvas, true);
    LayoutInputs::Set(_anchorMin, Vector2::zero());
    LayoutInputs::Set(_anchorMax, Vector2::zero());
    LayoutInputs::Set(_pivot, Vector2{0.5f, 0.5f});
    LayoutInputs::Set(_anchoredPosition, Vector2::zero());
    LayoutInputs::Set(_sizeDelta, size);
}

}  // namespace mm
