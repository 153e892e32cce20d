/*
 * Registers a few small components with a ComponentRegistry and checks how JSON settings reach
 * them. Apply takes the same path in each test: look up the type, read the settings into appliers,
 * add the component to a detached tree, then run the appliers against a BuildContext for that
 * tree. Errors are expected as LoadError with file, object path and field, while misuse of the
 * registry itself gives std::logic_error.
 */
#include <gtest/gtest.h>

#include "engine/assets/BuildContext.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/LoadError.h"
#include "engine/assets/ReadContext.h"
#include "engine/loop/HeadlessRunner.h"

namespace mm {
namespace {

// Mixes setters and public fields so that both ways of registering a setting, member function
// pointer and lambda, are covered.
class Lamp : public Component {
public:
    float Intensity() const { return _intensity; }
    void SetIntensity(float value) { _intensity = value; }
    const Color& Tint() const { return _tint; }
    void SetTint(const Color& tint) { _tint = tint; }

    int Count = 0;
    Ref<Transform> Target;

private:
    float _intensity = 1.0f;
    Color _tint = Color::white();
};

class BlinkingLamp : public Lamp {};
class Switch : public Component {};

class RegistryTest : public ::testing::Test {
protected:
    RegistryTest() {
        // A setting is only written from JSON; the animatable property also needs a getter. The
        // two sets of names are separate here: the setting "tint" and the property "color" reach
        // the same value.
        _registry.Add<Lamp>("Lamp")
            .Setting("intensity", &Lamp::SetIntensity)
            .Setting("tint", &Lamp::SetTint)
            .Setting<int>("count", [](Lamp& lamp, int count) { lamp.Count = count; })
            .Setting<Ref<Transform>>("target",
                                     [](Lamp& lamp, Ref<Transform> t) { lamp.Target = t; })
            .Animatable<Color>("color", &Lamp::Tint, &Lamp::SetTint);
        // Extends takes the Lamp entry, so Lamp has to be registered first; Get throws for an
        // unknown name.
        _registry.Add<BlinkingLamp>("BlinkingLamp").Extends(_registry.Get("Lamp"));
    }

    // Reads `settings` for `type` and applies them to a new component on a detached tree.
    Lamp& Apply(const std::string& type, const nlohmann::json& settings) {
        // The context supplies the file and object path that a LoadError reports, which is why the
        // bad-settings test expects "lamp.json" and "Root".
        ReadContext context("lamp.json", nullptr);
        context.SetObjectPath("Root");
        const ComponentType& lampType = _registry.Get(type);
        // Reading happens before the component is added, so a setting refused here leaves the tree
        // unchanged.
        auto appliers = lampType.ReadSettings(settings, context);
        // The cast holds because callers pass only "Lamp" or "BlinkingLamp", and both types are
        // Lamps.
        auto& lamp = static_cast<Lamp&>(lampType.AddTo(*_root));
        // References such as "target" are looked up in this tree, so a child they name must be
        // added before Apply is called.
        BuildContext build(*_root);
        for (const auto& apply : appliers) {
            apply(lamp, build);
        }
        return lamp;
    }

    // Members are destroyed in reverse order: the detached tree goes first, then the registry, and
    // the runner last.
    HeadlessRunner _runner;
    ComponentRegistry _registry;
    std::unique_ptr<SceneObject> _root = SceneObject::CreateDetached("Root");
};

TEST_F(RegistryTest, SettingsOfEveryKindReachTheComponent) {
    auto child = SceneObject::CreateDetached("Bulb");
    SceneObject& bulb = _root->AddChild(std::move(child));
    Lamp& lamp = Apply("Lamp", {{"type", "Lamp"},
                                {"intensity", 2.5},
                                {"tint", "#FF000080"},
                                {"count", 3},
                                {"target", "Bulb"}});
    EXPECT_FLOAT_EQ(lamp.Intensity(), 2.5f);
    EXPECT_FLOAT_EQ(lamp.Tint().r, 1.0f);
    // The last two hex digits are alpha: 0x80 is 128, hence 128/255.
    EXPECT_NEAR(lamp.Tint().a, 128.0f / 255.0f, 1e-6);
    EXPECT_EQ(lamp.Count, 3);
    EXPECT_EQ(lamp.Target.Get(), &bulb.GetTransform());
}

TEST_F(RegistryTest, BadSettingsNameTheirField) {
    struct Case {
        nlohmann::json Settings;
        std::string Field;
    };
    // Covers an unknown name, a wrong JSON type, a fraction for an int, a number beyond the int
    // range, bad hex digits and a colour array of only two numbers. The field is the registered
    // type name, a dot and the setting.
    const Case cases[] = {
        {{{"brightness", 1}}, "Lamp.brightness"}, {{{"intensity", "bright"}}, "Lamp.intensity"},
        {{{"count", 1.5}}, "Lamp.count"},         {{{"count", 1e12}}, "Lamp.count"},
        {{{"tint", "#GG0000"}}, "Lamp.tint"},     {{{"tint", {1, 0}}}, "Lamp.tint"},
    };
    for (const auto& c : cases) {
        try {
            Apply("Lamp", c.Settings);
            ADD_FAILURE() << "no error for " << c.Settings.dump();
        } catch (const LoadError& e) {
            EXPECT_EQ(e.Field(), c.Field) << c.Settings.dump();
            EXPECT_EQ(e.File(), "lamp.json");
            EXPECT_EQ(e.ObjectPath(), "Root");
        }
    }
}

TEST_F(RegistryTest, AMissingReferenceFailsWhenBuiltNamingTheField) {
    try {
        Apply("Lamp", {{"target", "Nowhere"}});
        ADD_FAILURE() << "no error";
    } catch (const LoadError& e) {
        EXPECT_EQ(e.Field(), "Lamp.target");
        EXPECT_NE(std::string(e.what()).find("Nowhere"), std::string::npos);
    }
}

TEST_F(RegistryTest, DerivedTypesInheritSettingsAndProperties) {
    Lamp& lamp = Apply("BlinkingLamp", {{"intensity", 4}});
    EXPECT_FLOAT_EQ(lamp.Intensity(), 4.0f);
    // The lookup gives the entry of the object's exact type, not that of the base it extends.
    EXPECT_EQ(_registry.FindFor(lamp), &_registry.Get("BlinkingLamp"));

    const auto* color = _registry.Get("BlinkingLamp").FindProperty("color");
    ASSERT_NE(color, nullptr);
    const auto& accessor = std::get<PropertyAccessor<Color>>(*color);
    // The tint starts as white with green at 1, so reading 0 back proves that the inherited setter
    // ran.
    accessor.Set(lamp, Color::red());
    EXPECT_EQ(accessor.Get(lamp).g, 0.0f);
    // IsInstance goes one way: a BlinkingLamp counts as a Lamp, but a plain Lamp is no
    // BlinkingLamp.
    EXPECT_TRUE(_registry.Get("Lamp").IsInstance(lamp));
    EXPECT_FALSE(_registry.Get("BlinkingLamp").IsInstance(Apply("Lamp", {})));
}

TEST_F(RegistryTest, RegisteringTwiceIsAMistake) {
    // One C++ type cannot have two names, and one name cannot stand for two types.
    EXPECT_THROW(_registry.Add<Lamp>("OtherLamp"), std::logic_error);
    EXPECT_THROW(_registry.Add<Switch>("Lamp"), std::logic_error);
    EXPECT_THROW(_registry.Get("Unknown"), std::logic_error);
}

}  // namespace
}  // namespace mm
