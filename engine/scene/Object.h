#pragma once

#include <cstddef>
#include <memory>
#include <string>

namespace mm {

// Base of everything that lives in a scene: scene objects, their transforms and components.
// Lifetime is owned by the scene graph; other holders keep a Ref, which reads as empty once
// the object is gone.
class Object {
public:
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object();

    virtual const std::string& Name() const = 0;

    // "Name (TypeName)", the text form used in log contexts and error messages.
    virtual std::string ToString() const;

    // Marks the object (a scene object with its children, or a component) for destruction at
    // the end of the frame. Until then it still answers. Null is ignored.
    static void Destroy(Object* object);

    bool IsMarkedForDestroy() const { return _markedForDestroy; }
    // Whether any object that still exists is marked: per-step checks skip their walks when
    // none is.
    static bool AnyMarkedForDestroy() { return s_marked > 0; }

    // Shared flag that stays true while the object exists; Ref reads it.
    const std::shared_ptr<const bool>& LifeToken() const;

protected:
    Object() = default;

private:
    friend class Engine;

    void MarkForDestroy();

    static inline std::size_t s_marked = 0;

    bool _markedForDestroy = false;
    mutable std::shared_ptr<const bool> _life;
};

}  // namespace mm
