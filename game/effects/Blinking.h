#pragma once

#include <vector>

#include "engine/scene/Ref.h"
#include "game/effects/BlinkingBase.h"

namespace mm::game {

// Switches a list of members of type T on and off in the rhythm of BlinkingBase. Deriving
// classes say what "visible" means for a member and, if they like, which members to take.
template <class T>
class Blinking : public BlinkingBase {
public:
    std::vector<Ref<T>> Renderers;

protected:
    // The members: the T components among the object's active descendants (and itself).
    virtual void CollectMembers() {
        Renderers.clear();
        for (T* member : GetComponentsInChildren<T>()) {
            Renderers.emplace_back(member);
        }
    }
    virtual void SetVisible(T& member, bool visible) = 0;

    void Awake() override { CollectMembers(); }
    void OnEnable() override {
        _visible = true;
        _fixedUpdateCounter = Ton;
        ShowAll(true);
    }
    void FixedUpdate() override {
        if (_fixedUpdateCounter-- != 1) {
            return;
        }
        const bool wasVisible = _visible;
        _visible = !wasVisible;
        _fixedUpdateCounter = wasVisible ? Toff : Ton;
        ShowAll(_visible);
    }
    void OnDisable() override { ShowAll(true); }

private:
    void ShowAll(bool visible) {
        for (const Ref<T>& member : Renderers) {
            if (T* live = member.Get()) {
                SetVisible(*live, visible);
            }
        }
    }

    int _fixedUpdateCounter = 0;
    bool _visible = true;
};

}  // namespace mm::game
