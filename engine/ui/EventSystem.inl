#pragma once

#include "engine/scene/SceneObject.h"

namespace mm {

template <class H>
SceneObject* EventSystem::GetEventHandler(SceneObject* object) {
    for (SceneObject* current = object; current != nullptr; current = current->Parent()) {
        for (const auto& component : current->Components()) {
            if (dynamic_cast<H*>(component.get()) != nullptr && component->IsActiveAndEnabled()) {
                return current;
            }
        }
    }
    return nullptr;
}

}  // namespace mm
