/*
 * Checks the draining bar of the heads-up display on a canvas built by hand. MakeBar puts together
 * the object tree the bar searches and adds the HitBar last; the tests then step frames and read
 * its value, its reports and the placement of its picture. A missing picture shows up as a logged
 * exception, so that test listens to the log.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/loop/HeadlessRunner.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "game/run/HitBar.h"

namespace mm::game {
namespace {

// Each object gets a RectTransform under its parent; the 100 x 100 default is just a starting size
// that a test can tell from one set later.
SceneObject& Rect(const char* name, SceneObject& parent, Vector2 size = {100, 100}) {
    SceneObject& object = SceneObject::Create(name, &parent.GetTransform());
    object.AddComponent<RectTransform>().SetSizeDelta(size);
    return object;
}

// A bar of 0..100 and 400 pixels as the heads-up display has it; `withFill` false leaves out
// the fill picture.
HitBar& MakeBar(bool withFill = true) {
    SceneObject& canvas = SceneObject::Create("Canvas");
    canvas.AddComponent<RectTransform>();
    canvas.AddComponent<Canvas>();
    SceneObject& root = Rect("HitBar", canvas);
    SceneObject& bar = Rect("Bar", root, {400, 30});
    auto& slider = bar.AddComponent<Slider>();
    slider.SetMaxValue(100);
    SceneObject& fill = Rect("Fill", Rect("FillArea", bar));
    slider.SetFillRect(fill.GetComponent<RectTransform>());
    if (withFill) {
        Rect("HitBarFill", fill);
    }
    // HitBar goes on once the tree below it is complete, because it looks for the fill picture
    // while it is being created.
    return root.AddComponent<HitBar>();
}

TEST(HitBarTest, ReportsItsValueThenDrainsOneUnitPerFrameWhateverTheFrameTime) {
    for (const double frameSeconds : {1.0 / 30, 1.0 / 120}) {
        HeadlessRunner runner(frameSeconds);
        HitBar& bar = MakeBar();
        std::vector<float> reported;
        bar.ValueCheck = [&reported](float value) { reported.push_back(value); };
        // Reports from the first frame are thrown away so that the list starts with the added
        // value.
        runner.Step();
        reported.clear();
        bar.AddValue(40);
        runner.Step(3);
        // Each frame reports first and drains afterwards: 40, 39 and 38 are reported, and after
        // the third frame 37 is left. The result is the same at 30 and at 120 frames a second.
        EXPECT_EQ(reported, (std::vector<float>{40, 39, 38})) << frameSeconds;
        EXPECT_FLOAT_EQ(bar.Value(), 37);
    }
}

TEST(HitBarTest, StaysWithinTheSlidersRange) {
    HeadlessRunner runner;
    HitBar& bar = MakeBar();
    runner.Step(2);
    EXPECT_FLOAT_EQ(bar.Value(), 0) << "at its minimum it stays there";
    bar.AddValue(80);
    bar.AddValue(80);
    // 80 + 80 would be 160, which is cut to the slider's maximum of 100.
    EXPECT_FLOAT_EQ(bar.Value(), 100);
    bar.Reset();
    EXPECT_FLOAT_EQ(bar.Value(), 0);
}

TEST(HitBarTest, PlacesItsFillPictureOverTheWholeBar) {
    HeadlessRunner runner;
    HitBar& bar = MakeBar();
    const auto* fill =
        bar.GetTransform().Find(HitBar::FillPath)->GetSceneObject().GetComponent<RectTransform>();
    // The picture was made 100 x 100, so these numbers come from HitBar: the bar's full width of
    // 400, moved left by half of it.
    EXPECT_EQ(fill->SizeDelta(), (Vector2{400, 0}));
    EXPECT_EQ(fill->AnchoredPosition(), (Vector2{-200, 0}));
}

TEST(HitBarTest, WithoutItsFillPictureItFailsWhenCreated) {
    HeadlessRunner runner;
    std::vector<std::string> exceptions;
    const ListenerId listening = Log::OnMessageReceived().AddListener(
        [&exceptions](const std::string& message, const std::string&, LogKind kind) {
            if (kind == LogKind::Exception) {
                exceptions.push_back(message);
            }
        });
    MakeBar(false);
    // The listener refers to a local list, so it is removed before the ASSERT below, which may
    // leave the test early.
    Log::OnMessageReceived().RemoveListener(listening);
    ASSERT_EQ(exceptions.size(), 1u);
    EXPECT_NE(exceptions[0].find("Bar/FillArea/Fill/HitBarFill"), std::string::npos);
}

}  // namespace
}  // namespace mm::game
