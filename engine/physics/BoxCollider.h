#pragma once

#include "engine/physics/Collider.h"

namespace mm {

class BoxCollider final : public Collider {
public:
    // Full size along the object's local axes, before scaling.
    Vector3 Size() const { return _size; }
    void SetSize(const Vector3& size);

    mm::Bounds Bounds() const override;

protected:
    std::unique_ptr<btCollisionShape> CreateShape(const Vector3& scale) const override;

private:
    Vector3 _size = Vector3::one();
};

}  // namespace mm
