#pragma once

#include "engine/scene/Component.h"

namespace mm {

class SceneObject;

// Settings that a subtree of the interface shares: its alpha multiplies the alpha of every
// graphic below, and interaction and raycasts are allowed below only while every enclosing
// group allows them (up to a group that ignores its parents).
class CanvasGroup final : public Component {
public:
    float Alpha() const { return _alpha; }
    // Kept within 0..1.
    void SetAlpha(float alpha);
    bool Interactable() const { return _interactable; }
    void SetInteractable(bool interactable) { _interactable = interactable; }
    bool BlocksRaycasts() const { return _blocksRaycasts; }
    void SetBlocksRaycasts(bool blocks) { _blocksRaycasts = blocks; }
    bool IgnoreParentGroups() const { return _ignoreParentGroups; }
    void SetIgnoreParentGroups(bool ignore) { _ignoreParentGroups = ignore; }

    // What the enabled groups on `object` and above it allow. A disabled group counts as absent.
    static bool AllowsInteraction(const SceneObject& object);
    static bool AllowsRaycasts(const SceneObject& object);
    static float CombinedAlpha(const SceneObject& object);

private:
    float _alpha = 1.0f;
    bool _interactable = true;
    bool _blocksRaycasts = true;
    bool _ignoreParentGroups = false;
};

}  // namespace mm
