/*
 * Registers the physics components under their type names and binds each setting name to a setter.
 * The small wrapper types pick the SettingValue reader that checks a range, and lambdas unwrap the
 * checked value for the setter. Settings shared by all colliders are bound once in AddCollider,
 * which hands back the builder so that each collider type can add its own.
 */
#include "engine/physics/PhysicsRegistration.h"

#include <string>

#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/SettingValue.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"

namespace mm {

namespace {

// Setting types that reject what the setters would refuse, so that a bad file fails when it
// is read, with its file, path and field.
struct Length {
    // A distinct type rather than a plain float, since the reader is chosen by type and a float
    // carries no range.
    float Value;
};
struct Extent {
    Vector3 Value;
};
struct Mass {
    float Value;
};

}  // namespace

template <>
struct SettingValue<Length> {
    static Length Read(const nlohmann::json& value, ReadContext& context) {
        const float length = SettingValue<float>::Read(value, context);
        // Zero is accepted here, unlike for a mass.
        if (length < 0) {
            throw SettingError("expected a number of 0 or more");
        }
        return {length};
    }
};

template <>
struct SettingValue<Extent> {
    static Extent Read(const nlohmann::json& value, ReadContext& context) {
        const Vector3 size = SettingValue<Vector3>::Read(value, context);
        // One negative component is enough to refuse the whole size: (1, -1, 1) fails, while (1,
        // 0, 1) passes.
        if (size.x < 0 || size.y < 0 || size.z < 0) {
            throw SettingError("expected sizes of 0 or more");
        }
        return {size};
    }
};

template <>
struct SettingValue<Mass> {
    static Mass Read(const nlohmann::json& value, ReadContext& context) {
        const float mass = SettingValue<float>::Read(value, context);
        // The negated form refuses NaN as well as zero and negative numbers, because every
        // comparison with NaN is false.
        if (!(mass > 0)) {
            throw SettingError("expected a mass greater than 0");
        }
        return {mass};
    }
};

// Lets "direction" be bound straight to its setter, with no wrapper or lambda. The match is exact,
// so a lower-case "x" is an error.
template <>
struct SettingValue<CapsuleCollider::Axis> {
    static CapsuleCollider::Axis Read(const nlohmann::json& value, ReadContext&) {
        const std::string axis = value.is_string() ? value.get<std::string>() : "";
        if (axis == "X") {
            return CapsuleCollider::Axis::X;
        }
        if (axis == "Y") {
            return CapsuleCollider::Axis::Y;
        }
        if (axis == "Z") {
            return CapsuleCollider::Axis::Z;
        }
        throw SettingError("expected \"X\", \"Y\" or \"Z\"");
    }
};

namespace {

// T must derive from Collider, whose setters are bound here. The centre is registered twice, as a
// setting to read and as a value to animate, which also needs the getter.
template <class T>
ComponentTypeBuilder<T> AddCollider(ComponentRegistry& registry, std::string typeName) {
    auto builder = registry.Add<T>(std::move(typeName));
    builder.Setting("center", &Collider::SetCenter)
        .Setting("isTrigger", &Collider::SetIsTrigger)
        .Setting("collisionGroup", &Collider::SetCollisionGroup)
        .Setting("collisionMask", &Collider::SetCollisionMask)
        .template Animatable<Vector3>("center", &Collider::Center, &Collider::SetCenter);
    return builder;
}

// Clears this axis's bit, then sets it again if frozen, so the other constraints survive and the
// three axis settings can be applied in any order. With bits 0110 and an axis bit of 0010, false
// gives 0100 and true gives 0110.
template <RigidbodyConstraints Axis>
void Freeze(Rigidbody& body, bool frozen) {
    const auto others = static_cast<RigidbodyConstraints>(
        static_cast<std::uint8_t>(body.Constraints()) & ~static_cast<std::uint8_t>(Axis));
    body.SetConstraints(frozen ? others | Axis : others);
}

}  // namespace

void RegisterPhysicsComponents(ComponentRegistry& registry) {
    // Each rotation axis is a setting of its own, though the body keeps them all in one set of
    // flags; the template argument tells Freeze which flag to change.
    registry.Add<Rigidbody>("Rigidbody")
        .Setting<Mass>("mass", [](Rigidbody& body, Mass mass) { body.SetMass(mass.Value); })
        .Setting("isKinematic", &Rigidbody::SetIsKinematic)
        .Setting("useGravity", &Rigidbody::SetUseGravity)
        .Setting<bool>("freezeRotationX", &Freeze<RigidbodyConstraints::FreezeRotationX>)
        .Setting<bool>("freezeRotationY", &Freeze<RigidbodyConstraints::FreezeRotationY>)
        .Setting<bool>("freezeRotationZ", &Freeze<RigidbodyConstraints::FreezeRotationZ>);
    AddCollider<BoxCollider>(registry, "BoxCollider")
        .Setting<Extent>("size", [](BoxCollider& box, Extent size) { box.SetSize(size.Value); });
    AddCollider<SphereCollider>(registry, "SphereCollider")
        .Setting<Length>("radius", [](SphereCollider& sphere, Length radius) {
            sphere.SetRadius(radius.Value);
        });
    // Radius and height are each checked alone as they are read, and each goes to its own setter.
    AddCollider<CapsuleCollider>(registry, "CapsuleCollider")
        .Setting<Length>("radius", [](CapsuleCollider& capsule,
                                      Length radius) { capsule.SetRadius(radius.Value); })
        .Setting<Length>("height", [](CapsuleCollider& capsule,
                                      Length height) { capsule.SetHeight(height.Value); })
        .Setting("direction", &CapsuleCollider::SetDirection);
}

}  // namespace mm
