/*
 * Builds interface objects from JSON and reads their settings back, which exercises the names that
 * registration gives to components, fields and enum values. Templates writes the JSON into a
 * temporary folder, and JsonTemplate::Load reads it from there with the registry and asset store
 * that the constructor filled. The first test instantiates the result, runs one frame and queries
 * the components; the second expects the load itself to fail. Both create their UiWorld first, so
 * it outlives the template objects.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/assets/AssetStore.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/JsonTemplate.h"
#include "engine/assets/LoadError.h"
#include "engine/scene/ObjectTemplate.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UiRegistration.h"
#include "tests/engine/ui/UiTestSupport.h"
#include "tests/support/TemporaryDirectory.h"

namespace mm {
namespace {

struct Templates {
    test::TemporaryDirectory folder;
    ComponentRegistry registry;
    // Built from the folder's path, so it must stay declared after folder.
    AssetStore assets{folder.Path()};

    Templates() {
        RegisterUiComponents(registry);
        RegisterUiAssets(assets);
    }
    // The stream is a temporary that closes at the end of its statement, so the whole text is in
    // the file before the loader opens it. A second call on the same object overwrites Menu.json.
    std::shared_ptr<JsonTemplate> Load(const nlohmann::json& json) {
        std::ofstream(folder.Path() / "Menu.json") << json.dump();
        return JsonTemplate::Load("Menu", registry, assets);
    }
};

nlohmann::json Rect(std::initializer_list<float> size) {
    return {{"type", "RectTransform"}, {"sizeDelta", size}};
}

TEST(UiRegistrationTest, TemplatesNameEveryControlWithItsSettings) {
    test::UiWorld world;
    Templates t;
    // References to other objects are paths from the template's root: "Play" leads to the button's
    // own object, "Sound/Check" to a child of Sound. The values checked below are set here, so
    // change the two together.
    const nlohmann::json menu = {
        {"components",
         {{{"type", "Canvas"}, {"sortingOrder", 3}},
          {{"type", "CanvasScaler"}, {"matchWidthOrHeight", 1}},
          {{"type", "CanvasGroup"}, {"alpha", 0.5}, {"interactable", false}}}},
        {"children",
         {{{"name", "Play"},
           {"components",
            {Rect({300, 100}),
             {{"type", "Image"}, {"imageType", "Sliced"}, {"color", {1, 0, 0, 1}}},
             {{"type", "Button"},
              {"targetGraphic", "Play"},
              {"pressedColor", {0, 1, 0, 1}},
              {"fadeDuration", 0.25},
              {"transition", "Animation"}}}},
           {"children",
            {{{"name", "Caption"},
              {"components",
               {Rect({300, 100}),
                {{"type", "Text"},
                 {"text", "Play"},
                 {"fontSize", 50},
                 {"alignment", "MiddleCenter"},
                 {"fontStyle", "Bold"}}}}}}}},
          {{"name", "Sound"},
           {"components",
            {Rect({100, 100}),
             {{"type", "Image"}},
             {{"type", "Toggle"}, {"isOn", false}, {"graphic", "Sound/Check"}}}},
           {"children",
            {{{"name", "Check"}, {"components", {Rect({80, 80}), {{"type", "Image"}}}}}}}},
          {{"name", "Volume"},
           {"components",
            {Rect({400, 40}),
             {{"type", "Image"}},
             {{"type", "Slider"},
              {"minValue", 0},
              {"maxValue", 10},
              {"wholeNumbers", true},
              {"value", 4.6},
              {"fillRect", "Volume/Fill"}}}},
           {"children", {{{"name", "Fill"}, {"components", {Rect({0, 0})}}}}}}}}};
    SceneObject& root = Instantiate(*t.Load(menu));
    world.Step();

    EXPECT_EQ(root.GetComponent<Canvas>()->SortingOrder(), 3);
    EXPECT_FLOAT_EQ(root.GetComponent<CanvasGroup>()->Alpha(), 0.5f);
    auto* play = root.GetTransform().Find("Play")->GetSceneObject().GetComponent<Button>();
    // The reference named an object, yet it resolves to the Image component on it.
    EXPECT_EQ(play->TargetGraphic(), play->GetComponent<Image>());
    EXPECT_EQ(play->GetComponent<Image>()->GetType(), Image::Type::Sliced);
    EXPECT_EQ(play->Colors().PressedColor, Color(0, 1, 0, 1));
    EXPECT_FLOAT_EQ(play->Colors().FadeDuration, 0.25f);
    EXPECT_FALSE(play->IsInteractable()) << "the canvas group forbids it";
    auto* caption = root.GetTransform().Find("Play/Caption")->GetSceneObject().GetComponent<Text>();
    EXPECT_EQ(caption->GetText(), "Play");
    EXPECT_EQ(caption->Alignment(), TextAnchor::MiddleCenter);
    EXPECT_EQ(caption->GetFontStyle(), Text::FontStyle::Bold);
    auto* sound = root.GetTransform().Find("Sound")->GetSceneObject().GetComponent<Toggle>();
    EXPECT_FALSE(sound->IsOn());
    EXPECT_EQ(sound->CheckGraphic(),
              root.GetTransform().Find("Sound/Check")->GetSceneObject().GetComponent<Image>());
    auto* volume = root.GetTransform().Find("Volume")->GetSceneObject().GetComponent<Slider>();
    // wholeNumbers turns the 4.6 of the template into 5.
    EXPECT_FLOAT_EQ(volume->Value(), 5);
    // The fill reaches as far as the value's share of the range: (5 - 0) / (10 - 0) = 0.5.
    EXPECT_FLOAT_EQ(volume->FillRect()->AnchorMax().x, 0.5f);
}

// "Middle" is close to a real alignment but is not one, so the load must throw instead of falling
// back to a default.
TEST(UiRegistrationTest, AnUnknownEnumNameIsAContentErrorNamingTheField) {
    test::UiWorld world;
    Templates t;
    const nlohmann::json bad = {
        {"components", {Rect({10, 10}), {{"type", "Text"}, {"alignment", "Middle"}}}}};
    // Caught by hand because the message is examined, not just the exception's type.
    try {
        (void)t.Load(bad);
        FAIL() << "the template loaded";
    } catch (const LoadError& e) {
        EXPECT_NE(std::string(e.what()).find("alignment"), std::string::npos) << e.what();
        // Finding a valid name in quotes shows that the message also offers accepted values, not
        // only the field at fault.
        EXPECT_NE(std::string(e.what()).find("\"MiddleCenter\""), std::string::npos) << e.what();
    }
}

}  // namespace
}  // namespace mm
