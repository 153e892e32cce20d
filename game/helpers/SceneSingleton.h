#pragma once

#include <string>

#include "engine/core/TypeName.h"
#include "engine/loop/Engine.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneManager.h"

namespace mm::game {

// Base of the components of which one instance exists. The first copy registers itself; while
// it lives, any further copy destroys its own scene object when it is created. A copy on a root
// object survives scene loads; one on a nested object ends with its scene, and the next scene's
// copy then takes over. The running engine keeps the registration.
template <class T>
class SceneSingleton : public Component {
public:
    // The registered instance, or a new one on a new root object named after T.
    static T& Instance() {
        if (T* existing = Registered().Get()) {
            return *existing;
        }
        auto& object = SceneObject::Create(std::string(TypeName<T>()));
        return SetInstance(object.AddComponent<T>());
    }

    // The registered instance, or null: asking makes none.
    static T* Existing() { return Registered().Get(); }

    static T& SetInstance(T& instance) {
        Ref<T>& registered = Registered();
        if (registered.Get() != &instance) {
            registered = Ref<T>(&instance);
            SceneManager::Current().DontDestroyOnLoad(instance.GetSceneObject());
        }
        return *registered.Get();
    }

protected:
    // Deriving classes that override this call it first.
    void Awake() override {
        if (!Registered()) {
            SetInstance(static_cast<T&>(*this));
        }
        if (Registered().Get() != this) {
            Object::Destroy(&GetSceneObject());
        }
    }

private:
    struct Registration {
        Ref<T> Instance;
    };

    static Ref<T>& Registered() { return Engine::Current().Local<Registration>().Instance; }
};

}  // namespace mm::game
