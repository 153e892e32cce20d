/*
 * Answers what the canvas groups on an object and its ancestors allow, and their combined alpha.
 * The three static queries share one upward walk, WalkGroups, and differ only in the visitor they
 * pass; nothing is cached, so a changed setting counts from the next query.
 */
#include "engine/ui/CanvasGroup.h"

#include "engine/core/Mathf.h"
#include "engine/scene/SceneObject.h"

namespace mm {

namespace {

// Calls `visit` for each enabled group from `object` upwards until one ignores its parents;
// stops early when `visit` returns false, and then answers false.
template <class Visit>
bool WalkGroups(const SceneObject& object, Visit&& visit) {
    for (const SceneObject* current = &object; current != nullptr; current = current->Parent()) {
        bool stop = false;
        for (CanvasGroup* group : current->GetComponents<CanvasGroup>()) {
            if (!group->Enabled()) {
                continue;
            }
            if (!visit(*group)) {
                return false;
            }
            // Noted rather than acted on at once, so that the other groups on the same object
            // still count.
            stop = stop || group->IgnoreParentGroups();
        }
        if (stop) {
            break;
        }
    }
    return true;
}

}  // namespace

void CanvasGroup::SetAlpha(float alpha) {
    _alpha = Mathf::Clamp01(alpha);
}

bool CanvasGroup::AllowsInteraction(const SceneObject& object) {
    return WalkGroups(object, [](const CanvasGroup& group) { return group.Interactable(); });
}

bool CanvasGroup::AllowsRaycasts(const SceneObject& object) {
    return WalkGroups(object, [](const CanvasGroup& group) { return group.BlocksRaycasts(); });
}

float CanvasGroup::CombinedAlpha(const SceneObject& object) {
    float alpha = 1.0f;
    WalkGroups(object, [&alpha](const CanvasGroup& group) {
        alpha *= group.Alpha();
        // Goes on to the end of the walk: two nested groups of alpha 0.5 give 0.25.
        return true;
    });
    return alpha;
}

}  // namespace mm
