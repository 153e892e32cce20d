#pragma once

#include <memory>
#include <stdexcept>
#include <type_traits>

#include "engine/scene/Object.h"

namespace mm {

// A weak reference to a scene object, transform or component (or an interface one of them
// implements). It reads as empty once its target has been destroyed, so it is safe to keep
// across frames, where a raw pointer is not.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) : _target(target) {
        if (target != nullptr) {
            _life = ObjectOf(target).LifeToken();
        }
    }
    Ref(T& target) : Ref(&target) {}

    template <class U>
    requires std::is_convertible_v<U*, T*> Ref(const Ref<U>& other)
        : _life(other._life), _target(other.Get()) {}

    T* Get() const { return _target != nullptr && *_life ? _target : nullptr; }
    explicit operator bool() const { return Get() != nullptr; }

    // Dereferencing an empty reference is a programmer's mistake; the frame loop logs it.
    T* operator->() const { return &Checked(); }
    T& operator*() const { return Checked(); }

    void Reset() { *this = Ref(); }

    friend bool operator==(const Ref& a, const Ref& b) { return a.Get() == b.Get(); }
    friend bool operator==(const Ref& a, const T* b) { return a.Get() == b; }

private:
    template <class U>
    friend class Ref;

    static const Object& ObjectOf(T* target) {
        if constexpr (std::is_base_of_v<Object, T>) {
            return *target;
        } else {
            const auto* object = dynamic_cast<const Object*>(target);
            if (object == nullptr) {
                throw std::logic_error("Ref: the target is not a scene object or component");
            }
            return *object;
        }
    }

    T& Checked() const {
        T* target = Get();
        if (target == nullptr) {
            throw std::logic_error(
                "Ref: the referenced object has been destroyed or was never set");
        }
        return *target;
    }

    std::shared_ptr<const bool> _life;
    T* _target = nullptr;
};

}  // namespace mm
