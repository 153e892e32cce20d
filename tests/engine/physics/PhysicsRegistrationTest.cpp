/*
 * Checks that physics components can be set up from JSON through the component registry. Reading
 * and applying are separate: ReadSettings checks the JSON and returns functions, which are later
 * run on a component that has been added to an object. The first suite goes through both stages
 * and reads the values back from the components. The second stops at reading, where a bad setting
 * must already fail.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "PhysicsTestSupport.h"
#include "engine/assets/BuildContext.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/LoadError.h"
#include "engine/assets/ReadContext.h"
#include "engine/physics/PhysicsRegistration.h"

namespace mm::test {
namespace {

class PhysicsRegistrationTest : public PhysicsTest {
protected:
    PhysicsRegistrationTest() { RegisterPhysicsComponents(registry); }

    // Reads `settings` for `type` and applies them to a new component on a new object.
    Component& Build(const std::string& type, const nlohmann::json& settings) {
        ReadContext context("Models/Thing.json", nullptr);
        // Reading comes before the object exists, so settings that are refused leave no half-built
        // object behind.
        const auto appliers = registry.Get(type).ReadSettings(settings, context);
        auto& object = SceneObject::Create("Thing");
        Component& component = registry.Get(type).AddTo(object);
        for (const auto& apply : appliers) {
            apply(component, BuildContext(object));
        }
        return component;
    }

    // Filled by the constructor; each test has its own registry.
    ComponentRegistry registry;
};

TEST_F(PhysicsRegistrationTest, SettingsReachTheComponents) {
    // The cast is unchecked, so the class named here must match the type name given to Build.
    auto& capsule = static_cast<CapsuleCollider&>(Build("CapsuleCollider", {{"center", {0, 1, 0}},
                                                                            {"radius", 0.25},
                                                                            {"height", 3},
                                                                            {"direction", "Z"},
                                                                            {"isTrigger", true}}));
    EXPECT_EQ(capsule.Center(), Vector3(0, 1, 0));
    EXPECT_FLOAT_EQ(capsule.Radius(), 0.25f);
    EXPECT_FLOAT_EQ(capsule.Height(), 3.0f);
    EXPECT_EQ(capsule.Direction(), CapsuleCollider::Axis::Z);
    EXPECT_TRUE(capsule.IsTrigger());

    auto& body = static_cast<Rigidbody&>(
        Build("Rigidbody", {{"mass", 2}, {"isKinematic", true}, {"freezeRotationY", true}}));
    EXPECT_FLOAT_EQ(body.Mass(), 2.0f);
    EXPECT_TRUE(body.IsKinematic());
    // The single JSON flag must set its own constraint and no other, hence the comparison for
    // equality.
    EXPECT_EQ(body.Constraints(), RigidbodyConstraints::FreezeRotationY);
}

struct BadSetting {
    const char* Type;
    const char* Field;
    // A braced list such as {1, -2, 1} becomes a JSON array.
    nlohmann::json Value;
};

class BadPhysicsSettingTest : public PhysicsRegistrationTest,
                              public ::testing::WithParamInterface<BadSetting> {};

TEST_P(BadPhysicsSettingTest, FailsOnReadingNamingFileAndField) {
    const BadSetting& bad = GetParam();
    ReadContext context("Models/Thing.json", nullptr);
    try {
        // The double braces build an object with one key. No component is made, so the error can
        // come from reading alone.
        registry.Get(bad.Type).ReadSettings({{bad.Field, bad.Value}}, context);
        // Reached when nothing was thrown; FAIL also returns from the test.
        FAIL() << "no error";
    } catch (const LoadError& e) {
        EXPECT_EQ(e.File(), "Models/Thing.json");
        // The field is qualified by its component type, as in "SphereCollider.radius".
        EXPECT_EQ(e.Field(), std::string(bad.Type) + "." + bad.Field);
    }
}

// A negative radius, one negative part of a size, a direction that is no axis, a mass of exactly
// zero, and a field name the collider does not know, which must be reported rather than ignored.
INSTANTIATE_TEST_SUITE_P(Settings, BadPhysicsSettingTest,
                         ::testing::Values(BadSetting{"SphereCollider", "radius", -1},
                                           BadSetting{"BoxCollider", "size", {1, -2, 1}},
                                           BadSetting{"CapsuleCollider", "direction", "W"},
                                           BadSetting{"Rigidbody", "mass", 0},
                                           BadSetting{"BoxCollider", "sise", {1, 1, 1}}));

}  // namespace
}  // namespace mm::test
