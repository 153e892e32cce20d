/*
 * Checks how loading reports faults in controllers and in templates that use them. The first test
 * feeds the reader one broken JSON text after another and compares the place named by the
 * LoadError. The fixture tests go through real files instead: they write models into a temporary
 * assets folder, load them with JsonTemplate and look at the resulting animator or at the error.
 * Those loads depend on the registrations made in the fixture's constructor.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "AnimationTestSupport.h"
#include "engine/animation/AnimationRegistration.h"
#include "engine/assets/AssetStore.h"
#include "engine/assets/JsonTemplate.h"
#include "engine/assets/LoadError.h"

namespace mm::test {
namespace {

// A faulty controller text and the place its error must name. ObjectPath leads to the object
// holding the fault, by name for clips, layers and states and by index for curves, parameters,
// transitions and conditions; it is empty at the top level. A clip "A" with length 0 gives the
// path "clips/A" and the field "length".
struct BadController {
    const char* Json;
    const char* ObjectPath;
    const char* Field;
};

// A valid controller with one fault each.
const BadController s_bad[] = {
    {R"({"clips": {}, "layers": [], "extra": 1})", "", "extra"},
    {R"({"clips": {"A": {"length": 1}}, "layers": []})", "", "layers"},
    {R"({"clips": {"A": {"length": 0}}, "layers": []})", "clips/A", "length"},
    {R"({"clips": {"A": {"length": 1, "curves": [
        {"type": "Transform", "property": "localScale.x", "keys": [[0, 1], [0, 2]]}]}}})",
     "clips/A/curves/0", "keys"},
    {R"({"parameters": [{"name": "P", "type": "double"}], "clips": {}, "layers": []})",
     "parameters/0", "type"},
    {R"({"clips": {"A": {"length": 1}}, "layers": [{"name": "L", "states": [
        {"name": "S", "clip": "B"}]}]})",
     "layers/L/states/S", "clip"},
    {R"({"clips": {"A": {"length": 1}}, "layers": [{"name": "L", "states": [
        {"name": "S", "clip": "A", "transitions": [{"to": "T", "exitTime": 1}]}]}]})",
     "layers/L/states/S/transitions/0", "to"},
    {R"({"clips": {"A": {"length": 1}}, "layers": [{"name": "L", "states": [
        {"name": "S", "clip": "A", "transitions": [{"to": "S"}]}]}]})",
     "layers/L/states/S/transitions/0", "conditions"},
    {R"({"parameters": [{"name": "Jump", "type": "bool"}], "clips": {"A": {"length": 1}},
        "layers": [{"name": "L", "states": [{"name": "S", "clip": "A", "transitions": [
        {"to": "S", "conditions": [{"parameter": "Jump", "mode": "greater"}]}]}]}]})",
     "layers/L/states/S/transitions/0/conditions/0", "mode"},
    {R"({"clips": {"A": {"length": 1}}, "layers": [{"name": "L", "states": [
        {"name": "S", "clip": "A", "transitions": [
          {"to": "S", "conditions": [{"parameter": "Nope"}]}]}]}]})",
     "layers/L/states/S/transitions/0/conditions/0", "parameter"},
    {R"({"clips": {"A": {"length": 1}}, "layers": [{"name": "L", "states": [
        {"name": "S", "blendTree": {"parameter": "X", "motions": []}}]}]})",
     "layers/L/states/S/blendTree", "parameter"},
    {R"({"clips": {"A": {"length": 1}}, "layers": [{"name": "L", "defaultState": "Z",
        "states": [{"name": "S", "clip": "A"}]}]})",
     "layers/L", "defaultState"},
};

TEST(AnimatorControllerReaderTest, EachFaultNamesFilePathAndField) {
    for (const auto& bad : s_bad) {
        // Adds the JSON text to a failure's message, since the rows share the same expectations.
        SCOPED_TRACE(bad.Json);
        try {
            ReadController(bad.Json);
            // Records the failure without leaving the loop, so the remaining rows are still tried.
            ADD_FAILURE() << "read without error";
        } catch (const LoadError& e) {
            // The name that ReadController passes in, as no file is involved here.
            EXPECT_EQ(e.File(), "Test.controller.json");
            EXPECT_EQ(e.ObjectPath(), bad.ObjectPath);
            EXPECT_EQ(e.Field(), bad.Field);
        }
    }
}

// Controllers and templates with animators in a temporary assets folder.
class AnimationAssetsTest : public AnimationTest {
protected:
    // The base constructor has already registered Panel and added the animation system. The
    // folders must exist before Write is called, because an ofstream does not create them and
    // Write does not report a failed open.
    AnimationAssetsTest() {
        std::filesystem::create_directories(root / "Animations");
        std::filesystem::create_directories(root / "Models");
        Write("Animations/Door.json", R"({
          "parameters": [{"name": "Open", "type": "bool", "default": true}],
          "clips": {"Idle": {"length": 1}},
          "layers": [{"name": "Base Layer", "states": [{"name": "Idle", "clip": "Idle"}]}]})");
        // "clips" must be an object, so a number makes the reader fail on that field.
        Write("Animations/Broken.json", R"({"clips": 3})");
        // The template loader works with both the registry and the store, so the Animator
        // component and the controller assets are made known to them here, before a test loads a
        // model.
        RegisterAnimationComponents(registry);
        RegisterAnimationAssets(store);
        JsonTemplate::RegisterLoader(store, registry);
    }
    ~AnimationAssetsTest() override { std::filesystem::remove_all(root); }

    void Write(const std::string& relative, const std::string& text) {
        std::ofstream(root / relative) << text;
    }
    // Wraps the JSON of one component in a model that has nothing else.
    std::string Doorway(const std::string& animator) {
        return R"({"components": [)" + animator + "]}";
    }

    // The process id keeps test processes that run at the same time apart. Tests within one
    // process reuse the path, which the destructor empties after each. It is declared before
    // store, which is initialised from it.
    std::filesystem::path root = std::filesystem::temp_directory_path() /
                                 ("mm_animation_assets_" + std::to_string(::getpid()));
    AssetStore store{root};
};

TEST_F(AnimationAssetsTest, TemplatesGiveAnimatorsTheirSharedControllerAndSettings) {
    Write("Models/Doorway.json",
          Doorway(R"({"type": "Animator", "controller": "Door", "updateMode": "UnscaledTime",
                      "applyRootMotion": true, "speed": 0.5})"));
    const auto doorway = JsonTemplate::Load("Models/Doorway", registry, store);
    Animator* animator = Instantiate(*doorway).GetComponent<Animator>();
    ASSERT_NE(animator, nullptr);
    // Compares pointers: the animator must use the very controller that the store hands out, not a
    // copy of its own.
    EXPECT_EQ(animator->Controller(), store.Get<AnimatorController>("Door"));
    EXPECT_EQ(animator->GetUpdateMode(), UpdateMode::UnscaledTime);
    EXPECT_TRUE(animator->ApplyRootMotion());
    EXPECT_FLOAT_EQ(animator->Speed(), 0.5f);
    // Nobody sets "Open" here; true comes from the default in Door.json.
    EXPECT_TRUE(animator->GetBool("Open"));
}

TEST_F(AnimationAssetsTest, BadAnimatorSettingsAndBrokenControllersNameTheirFile) {
    Write("Models/BadMode.json", Doorway(R"({"type": "Animator", "updateMode": "Sometimes"})"));
    Write("Models/BadController.json", Doorway(R"({"type": "Animator", "controller": "Broken"})"));
    try {
        (void)JsonTemplate::Load("Models/BadMode", registry, store);
        ADD_FAILURE() << "read without error";
    } catch (const LoadError& e) {
        // The field carries the component's type as a prefix, which tells components of one model
        // apart.
        EXPECT_EQ(e.Field(), "Animator.updateMode");
    }
    // The controller is read while the template loads, so the error comes before anything is
    // instantiated.
    try {
        (void)JsonTemplate::Load("Models/BadController", registry, store);
        ADD_FAILURE() << "read without error";
    } catch (const LoadError& e) {
        // The error names the controller's file, not the model that refers to it.
        EXPECT_EQ(e.File(), "Animations/Broken.json");
        EXPECT_EQ(e.Field(), "clips");
    }
}

}  // namespace
}  // namespace mm::test
