#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "AnimationTestSupport.h"
#include "engine/scene/AssetStore.h"
#include "engine/scene/LoadError.h"

namespace mm::test {
namespace {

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
        SCOPED_TRACE(bad.Json);
        try {
            ReadController(bad.Json);
            ADD_FAILURE() << "read without error";
        } catch (const LoadError& e) {
            EXPECT_EQ(e.File(), "Test.controller.json");
            EXPECT_EQ(e.ObjectPath(), bad.ObjectPath);
            EXPECT_EQ(e.Field(), bad.Field);
        }
    }
}

TEST(AnimatorControllerReaderTest, TheAssetStoreLoadsControllersByNameOnce) {
    const auto root = std::filesystem::temp_directory_path() / "mm_animation_assets";
    std::filesystem::create_directories(root / "Animations");
    std::ofstream(root / "Animations" / "Door.controller.json") << R"({
      "parameters": [{"name": "Open", "type": "bool", "default": true}],
      "clips": {"Idle": {"length": 1}},
      "layers": [{"name": "Base Layer", "states": [{"name": "Idle", "clip": "Idle"}]}]})";
    std::ofstream(root / "Animations" / "Broken.controller.json") << R"({"clips": 3})";

    AssetStore store(root);
    AnimatorControllerReader::AddLoader(store);
    const auto door = store.Get<AnimatorController>("Animations/Door");
    EXPECT_EQ(door, store.Get<AnimatorController>("Animations/Door"));
    EXPECT_EQ(door->Name(), "Animations/Door");
    EXPECT_FLOAT_EQ(door->Parameters().at(0).DefaultValue, 1);
    try {
        store.Get<AnimatorController>("Animations/Broken");
        ADD_FAILURE() << "read without error";
    } catch (const LoadError& e) {
        EXPECT_EQ(e.File(), "Animations/Broken.controller.json");
        EXPECT_EQ(e.Field(), "clips");
    }
    std::filesystem::remove_all(root);
}

}  // namespace
}  // namespace mm::test
