#pragma once

#include "engine/physics/Collider.h"

namespace mm {

class SphereCollider final : public Collider {
public:
    // Before scaling; the largest axis of the object's scale applies.
    float Radius() const { return _radius; }
    void SetRadius(float radius);

    mm::Bounds Bounds() const override;

protected:
    std::unique_ptr<btCollisionShape> CreateShape(const Vector3& scale) const override;

private:
    float _radius = 0.5f;
};

}  // namespace mm
