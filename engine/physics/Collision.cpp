/*
 * Resolves the other collider's object and gives range-checked access to single contacts.
 */
#include "engine/physics/Collision.h"

#include <stdexcept>
#include <string>

#include "engine/physics/Collider.h"

namespace mm {

SceneObject& Collision::GetSceneObject() const {
    return _other->GetSceneObject();
}

const ContactPoint& Collision::GetContact(int index) const {
    // The sign is tested before the cast, which would turn -1 into a huge index. An exit report
    // has no contacts, so every index throws.
    if (index < 0 || index >= ContactCount()) {
        throw std::out_of_range("Collision::GetContact: index " + std::to_string(index) +
                                " is outside the " + std::to_string(ContactCount()) + " contacts");
    }
    return _contacts[static_cast<std::size_t>(index)];
}

}  // namespace mm
