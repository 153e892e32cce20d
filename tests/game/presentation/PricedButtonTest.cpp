/*
 * Builds a small button tree by hand, with no asset behind it, and checks how its price, its
 * listeners and its missing parts behave. The tests go through Make, which creates the child
 * parts, adds the component after them and then moves the tree under a canvas object. The price is
 * read back both from the button and from the text it writes, and a click is delivered by calling
 * the pointer handler directly.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/loop/HeadlessRunner.h"
#include "engine/ui/PointerEventData.h"
#include "game/presentation/PricedButton.h"
#include "tests/engine/platform/LogRecorder.h"

namespace mm::game {
namespace {

// "Continue" with its caption and, under "Price", the price text and a coin picture's label; the
// parts exist before the button is created, as in a built template.
std::unique_ptr<SceneObject> MakeButton(bool withPrice = true) {
    auto button = SceneObject::CreateDetached("Continue");
    SceneObject::Create("ItemText", &button->GetTransform()).AddComponent<Text>().SetText("GO");
    if (withPrice) {
        auto& area = SceneObject::Create(PricedButton::Price, &button->GetTransform());
        SceneObject::Create("Text", &area.GetTransform()).AddComponent<Text>().SetText("0");
        // Starting hidden lets the price test see that SetPrice turns the area on by itself.
        area.SetActive(false);
    }
    return button;
}

class PricedButtonTest : public ::testing::Test {
protected:
    PricedButton& Make(bool withPrice = true) {
        auto object = MakeButton(withPrice);
        auto& button = object->AddComponent<PricedButton>();
        // Only the owning pointer moves here, not the object, so the reference taken to the
        // component above stays valid for the test.
        SceneObject::Create("Canvas").AddChild(std::move(object));
        return button;
    }
    static Text& PriceText(const PricedButton& button) {
        return *button.GetTransform().Find("Price/Text")->GetSceneObject().GetComponent<Text>();
    }

    HeadlessRunner runner;
};

TEST_F(PricedButtonTest, APriceCountsOnlyWhileItsAreaIsShown) {
    PricedButton& button = Make();
    EXPECT_EQ(button.GetPrice(), 0) << "hidden in the scene: free";
    button.SetPrice(10);
    EXPECT_TRUE(button.GetTransform().Find("Price")->GetSceneObject().ActiveSelf());
    EXPECT_EQ(PriceText(button).GetText(), "10");
    EXPECT_EQ(button.GetPrice(), 10);
    button.SetActivePrice(false);
    EXPECT_EQ(button.GetPrice(), 0);
    button.SetActivePrice(true);
    EXPECT_EQ(button.GetPrice(), 10) << "the last price set comes back with its area";
}

TEST_F(PricedButtonTest, AClickHandsTheButtonToItsActions) {
    PricedButton& button = Make();
    button.SetPrice(7);
    std::vector<int> prices;
    button.AddListener([&prices](PricedButton& clicked) { prices.push_back(clicked.GetPrice()); });
    // An empty action sits in the list beside the real one; the click has to get past it and still
    // leave exactly one 7.
    button.AddListener(nullptr);
    PointerEventData click;
    button.OnPointerClick(click);
    EXPECT_EQ(prices, std::vector<int>{7});
}

TEST_F(PricedButtonTest, AButtonWithoutAPriceTextIsASceneError) {
    test::LogRecorder log;
    Log::SetConsoleEnabled(false);
    // The error is logged while the button is being made, so the recorder must already exist, and
    // the console is silenced for just this call.
    Make(false);
    Log::SetConsoleEnabled(true);
    EXPECT_TRUE(log.Contains(LogKind::Exception, "has no Text \"Price\""));
}

}  // namespace
}  // namespace mm::game
