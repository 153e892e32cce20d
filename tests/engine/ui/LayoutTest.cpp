/*
 * Checks the sizes and positions that layout groups and content size fitters give to rectangles,
 * and when a layout is worked out again. The tests build a small tree under a canvas, then lay it
 * out either by stepping a frame or by forcing a rebuild, and compare the result with sums of
 * padding, spacing and preferred sizes. Axis 0 is the width and axis 1 the height throughout. The
 * last two tests look at the cost side: a settled layout measures nothing, and plans of the
 * hierarchy compare equal until a live part of the interface changes.
 */
#include <gtest/gtest.h>

#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutPlan.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/Text.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "tests/engine/ui/UiTestSupport.h"

namespace mm {
namespace {

using test::UiWorld;

// The rectangle starts at 10 × 10, a size none of the tests expect, so a child that was not laid
// out shows up. With the default flexible width of -1 a child takes no share of a surplus by
// itself, though a group that forces expansion still widens it.
RectTransform& Child(RectTransform& parent, const char* name, float preferredWidth,
                     float preferredHeight, float flexibleWidth = -1) {
    auto& rect = UiWorld::MakeRect(name, parent, {0.5f, 0.5f}, {0.5f, 0.5f}, {}, {10, 10});
    auto& element = rect.GetSceneObject().AddComponent<LayoutElement>();
    element.SetPreferredSize(0, preferredWidth);
    element.SetPreferredSize(1, preferredHeight);
    element.SetFlexibleSize(0, flexibleWidth);
    return rect;
}

TEST(LayoutTest, AVerticalGroupStacksItsChildrenAndAFitterWrapsThem) {
    UiWorld world;
    Canvas& canvas = UiWorld::MakeCanvas();
    world.Step();
    auto& column =
        UiWorld::MakeRect("Column", canvas, {0.5f, 0.5f}, {0.5f, 0.5f}, {}, {300, 10}, {0.5f, 1});
    auto& group = column.GetSceneObject().AddComponent<VerticalLayoutGroup>();
    // In the order left, right, top, bottom, as the sums below show: 10 + 20 is taken off the
    // width, 30 and 40 are added to the height.
    group.SetPadding({10, 20, 30, 40});
    group.SetSpacing(5);
    group.SetChildForceExpand(1, false);
    column.GetSceneObject().AddComponent<ContentSizeFitter>().SetFit(
        1, ContentSizeFitter::FitMode::PreferredSize);
    auto& a = Child(column, "A", 100, 50);
    auto& b = Child(column, "B", 100, 100);
    auto& hidden = Child(column, "Hidden", 100, 500);
    // An inactive child must add neither its 500 units nor a gap of its own.
    hidden.GetSceneObject().SetActive(false);
    auto& c = Child(column, "C", 100, 50);
    // No frame runs after the children are added, so this call alone has to lay out the column.
    LayoutRebuilder::ForceRebuildLayoutImmediate(column);

    EXPECT_FLOAT_EQ(column.Size().y, 30 + 50 + 5 + 100 + 5 + 50 + 40);
    const Rect top = column.ScreenRect();
    const float left = top.xMin() + 10;
    const float width = 300 - 30;
    // `fromTop` is measured down from the column's top edge, while screen y grows upwards, hence
    // the subtraction from yMax.
    const auto expectAt = [&](RectTransform& rect, float fromTop, float height) {
        const Rect screen = rect.ScreenRect();
        EXPECT_FLOAT_EQ(screen.xMin(), left) << rect.GetSceneObject().Name();
        EXPECT_FLOAT_EQ(screen.width, width) << "the width is the column's, children expand";
        EXPECT_FLOAT_EQ(screen.yMax(), top.yMax() - fromTop);
        EXPECT_FLOAT_EQ(screen.height, height);
    };
    // Each offset is the one before plus that child's height and the gap: 30, then 30 + 50 + 5 =
    // 85, then 85 + 100 + 5 = 190. C follows B directly because the hidden child between them is
    // skipped.
    expectAt(a, 30, 50);
    expectAt(b, 85, 100);
    expectAt(c, 190, 50);
}

TEST(LayoutTest, AHorizontalGroupSharesTheSurplusByFlexibleSize) {
    UiWorld world;
    Canvas& canvas = UiWorld::MakeCanvas();
    world.Step();
    auto& row = UiWorld::MakeRect("Row", canvas, {0.5f, 0.5f}, {0.5f, 0.5f}, {}, {700, 100});
    auto& group = row.GetSceneObject().AddComponent<HorizontalLayoutGroup>();
    // Without this the group would also hand surplus width to children that have no flexible size,
    // and Fixed would not stay at 100.
    group.SetChildForceExpand(0, false);
    auto& fixed = Child(row, "Fixed", 100, 50);
    auto& one = Child(row, "One", 100, 50, 1);
    auto& three = Child(row, "Three", 100, 50, 3);
    world.Step();
    EXPECT_FLOAT_EQ(fixed.Size().x, 100);
    // The preferred widths take 300 of the 700 units. The 400 left over are split 1 : 3, which
    // gives 200 and 400, so the three children fill the row exactly.
    EXPECT_FLOAT_EQ(one.Size().x, 100 + 400 * 0.25f);
    EXPECT_FLOAT_EQ(three.Size().x, 100 + 400 * 0.75f);
    EXPECT_FLOAT_EQ(three.ScreenRect().xMax(), row.ScreenRect().xMax());
    EXPECT_FLOAT_EQ(fixed.Size().y, 100) << "across the row children take its height";
}

TEST(LayoutTest, AFitterSizesATextToItsPreferredSize) {
    UiWorld world;
    Canvas& canvas = UiWorld::MakeCanvas();
    Text& text = UiWorld::MakeGraphic<Text>("Label", canvas, {}, {10, 10});
    text.SetFontSize(40);
    text.SetText("Hello");
    auto& fitter = text.GetSceneObject().AddComponent<ContentSizeFitter>();
    fitter.SetFit(0, ContentSizeFitter::FitMode::PreferredSize);
    fitter.SetFit(1, ContentSizeFitter::FitMode::PreferredSize);
    world.Step();
    const Vector2 short_ = text.GetRectTransform().Size();
    text.SetText("Hello, world");
    // Forced because the new text has had no frame yet; the size read next would otherwise still
    // be that of "Hello".
    LayoutRebuilder::ForceRebuildLayoutImmediate(text.GetRectTransform());
    const Vector2 wide = text.GetRectTransform().Size();
    EXPECT_GT(short_.x, 40);
    // The text grows from 5 to 12 characters; the factor 1.8 leaves room for narrow glyphs, so the
    // check does not hang on the font's exact widths.
    EXPECT_GT(wide.x, short_.x * 1.8f);
    EXPECT_FLOAT_EQ(wide.y, short_.y);
    EXPECT_EQ(text.Mesh().Lines, 1) << "the preferred width holds the text on one line";
}

// Each frame lays out the groups and fitters that are live now, however they came or went.
TEST(LayoutTest, FramesRunTheGroupsAndFittersThatAreLiveNow) {
    UiWorld world;
    Canvas& canvas = UiWorld::MakeCanvas();
    world.Step();
    // The pivot on the left edge keeps that edge in place when the fitter changes the row's width.
    auto& row =
        UiWorld::MakeRect("Row", canvas, {0.5f, 0.5f}, {0.5f, 0.5f}, {}, {700, 100}, {0, 0.5f});
    auto& group = row.GetSceneObject().AddComponent<HorizontalLayoutGroup>();
    // Keeps the children packed from the left, so B's offset is simply the sum of the widths
    // before it.
    group.SetChildForceExpand(0, false);
    Child(row, "A", 100, 50);
    auto& hidden = Child(row, "Hidden", 200, 50);
    hidden.GetSceneObject().SetActive(false);
    auto& b = Child(row, "B", 100, 50);
    const auto leftOfB = [&] { return b.ScreenRect().xMin() - row.ScreenRect().xMin(); };
    world.Step();
    // The hidden child takes no room, so B follows A's 100 units; once shown, its 200 units move B
    // to 300.
    EXPECT_FLOAT_EQ(leftOfB(), 100);

    hidden.GetSceneObject().SetActive(true);
    world.Step();
    EXPECT_FLOAT_EQ(leftOfB(), 300);

    group.SetEnabled(false);
    // Changed while the group is off: B must stay at 300 now and move to 100 + 50 = 150 when the
    // group is switched on again.
    hidden.GetSceneObject().GetComponent<LayoutElement>()->SetPreferredSize(0, 50);
    world.Step();
    EXPECT_FLOAT_EQ(leftOfB(), 300) << "a disabled group places nothing";
    group.SetEnabled(true);
    world.Step();
    EXPECT_FLOAT_EQ(leftOfB(), 150);

    row.GetSceneObject().AddComponent<ContentSizeFitter>().SetFit(
        0, ContentSizeFitter::FitMode::PreferredSize);
    world.Step();
    // 100 + 50 + 100, the preferred widths of the three children, in place of the 700 the row was
    // made with.
    EXPECT_FLOAT_EQ(row.Size().x, 250) << "a fitter added later sizes the row";
}

// A text that counts how often it is measured.
class CountingText : public Text {
public:
    int Measures = 0;

protected:
    // Counts and then leaves the work to Text, so the layout comes out as with a plain text while
    // the tests can see whether a measurement was repeated.
    Vector2 MeasureSize(bool wrap) override {
        ++Measures;
        return Text::MeasureSize(wrap);
    }
};

// Once a layout pass has changed nothing, frames lay nothing out until something the layout
// reads changes: a text, a layout setting, the screen.
TEST(LayoutTest, ASettledLayoutWaitsForAChangeOfWhatItReads) {
    UiWorld world;
    Canvas& canvas = UiWorld::MakeCanvas();
    auto& column =
        UiWorld::MakeRect("Column", canvas, {0.5f, 0.5f}, {0.5f, 0.5f}, {}, {300, 10}, {0.5f, 1});
    auto& group = column.GetSceneObject().AddComponent<VerticalLayoutGroup>();
    group.SetChildForceExpand(1, false);
    column.GetSceneObject().AddComponent<ContentSizeFitter>().SetFit(
        1, ContentSizeFitter::FitMode::PreferredSize);
    auto& label = UiWorld::MakeGraphic<CountingText>("Label", column, {}, {10, 10});
    label.SetFontSize(40);
    label.SetText("One");
    auto& spacer = Child(column, "Spacer", 100, 50);
    // Two frames let the layout settle, so that the counter read next is a stable base line.
    world.Step(2);
    const float oneLine = column.Size().y;
    int measures = label.Measures;
    world.Step(5);
    EXPECT_EQ(label.Measures, measures) << "nothing changed, so nothing was measured";
    // A colour does not affect the size, and asking for the preferred sizes again is answered from
    // the earlier measurement, so the counter must stand still.
    label.SetColor(Color::red());
    label.PreferredWidth();
    label.PreferredHeight();
    EXPECT_EQ(label.Measures, measures) << "measured at these settings, and a colour is no size";

    label.SetText("One\nTwo");
    world.Step();
    EXPECT_GT(label.Measures, measures);
    const float twoLines = column.Size().y;
    EXPECT_GT(twoLines, oneLine + 20) << "a second line";

    spacer.GetSceneObject().GetComponent<LayoutElement>()->SetPreferredSize(1, 150);
    world.Step();
    // The spacer's preferred height went from 50 to 150; the text is unchanged, so the column
    // grows by exactly that 100.
    EXPECT_FLOAT_EQ(column.Size().y, twoLines + 100);
    group.SetSpacing(10);
    world.Step();
    EXPECT_FLOAT_EQ(column.Size().y, twoLines + 110) << "one gap between the two";

    measures = label.Measures;
    // Half the reference size halves the canvas scale, so 300 units become 150 pixels. The text
    // must be measured again although none of its own settings changed.
    world.Display().Resize(540, 960);
    world.Step();
    EXPECT_GT(label.Measures, measures) << "half the pixels per unit: measured again";
    EXPECT_FLOAT_EQ(column.ScreenRect().width, 150) << "the column keeps its size in units";
}

// Plans tell whether the hierarchy changed for the layout: objects elsewhere come and go without
// touching a settled interface.
TEST(LayoutTest, PlansDifferOnlyWhenTheInterfacesOwnHierarchyChanged) {
    UiWorld world;
    Canvas& canvas = UiWorld::MakeCanvas();
    auto& row = UiWorld::MakeRect("Row", canvas, {0.5f, 0.5f}, {0.5f, 0.5f}, {}, {700, 100});
    auto& group = row.GetSceneObject().AddComponent<HorizontalLayoutGroup>();
    auto& a = Child(row, "A", 100, 50);
    auto& root = *canvas.GetSceneObject().GetComponent<RectTransform>();
    // The base line for every comparison below. No frame runs in this test: each plan is built
    // straight from the hierarchy as it stands.
    const LayoutPlan before(root);

    SceneObject& elsewhere = SceneObject::Create("Coin");
    elsewhere.AddComponent<LayoutElement>();
    EXPECT_EQ(LayoutPlan(root), before) << "outside the canvas";
    // Compares while the change is in force and undoes it before returning, so each case starts
    // from the hierarchy that `before` describes.
    const auto changed = [&](auto change, auto undo) {
        change();
        const bool differs = !(LayoutPlan(root) == before);
        undo();
        return differs;
    };
    EXPECT_TRUE(changed([&] { a.GetSceneObject().SetActive(false); },
                        [&] { a.GetSceneObject().SetActive(true); }));
    EXPECT_TRUE(changed([&] { group.SetEnabled(false); }, [&] { group.SetEnabled(true); }));
    // A is the row's one child, so moving it out and back also restores the sibling order.
    EXPECT_TRUE(changed([&] { a.GetTransform().SetParent(&canvas.GetTransform()); },
                        [&] { a.GetTransform().SetParent(&row.GetTransform()); }));
    auto& image = a.GetSceneObject().AddComponent<Image>();
    EXPECT_FALSE(LayoutPlan(root) == before) << "a graphic came";
    // The component stays on the object but is switched off, so it drops out of the plan. Equality
    // with `before` also shows that the undo steps above left nothing behind.
    image.SetEnabled(false);
    EXPECT_EQ(LayoutPlan(root), before) << "and is not live";
}

}  // namespace
}  // namespace mm
