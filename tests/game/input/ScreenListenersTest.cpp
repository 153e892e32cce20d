/*
 * Tests the parts that react to the screen: viewport and font size calculations, the orientation
 * and resolution listeners, and the interface camera given to canvases. The calculations are
 * checked directly. The listener tests resize a simulated display, run frames and read what a
 * recording handler was told. Listeners report changes against a screen state they keep, so the
 * fixture runs one frame at 1080 × 1920 before a test starts.
 */
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "engine/render/Camera.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "game/input/AspectRatioAdapter.h"
#include "game/input/FontResize.h"
#include "game/input/OrientationListener.h"
#include "game/input/ResolutionListener.h"
#include "game/input/UiCamera.h"
#include "tests/engine/platform/LogRecorder.h"
#include "tests/game/input/DeviceInput.h"

namespace mm::game {
namespace {

struct ViewportCase {
    int width;
    int height;
    Rect viewport;
};

class AspectViewports : public ::testing::TestWithParam<ViewportCase> {};

TEST_P(AspectViewports, FitASixteenByNinePicture) {
    const Rect viewport = AspectRatioAdapter::ViewportFor(GetParam().width, GetParam().height);
    EXPECT_FLOAT_EQ(viewport.x, GetParam().viewport.x);
    EXPECT_FLOAT_EQ(viewport.y, GetParam().viewport.y);
    EXPECT_FLOAT_EQ(viewport.width, GetParam().viewport.width);
    EXPECT_FLOAT_EQ(viewport.height, GetParam().viewport.height);
}

// Height share of a 16:9 band across the full width: 0.5625 / 1.7778 = 0.3164.
constexpr float PortraitAspect = (1080.0f / 1920.0f) / (16.0f / 9.0f);  // about 0.32

// Viewports are fractions of the screen, centred on the axis that has room to spare. For 2400 ×
// 1080 the aspect is 2.222, so the width shrinks to 1.778 / 2.222 = 0.8 and the remaining 0.2 is
// split into 0.1 on either side. On the portrait screen the margins are (1 - 0.3164) / 2 = 0.3418.
// A screen that is already 16:9 is filled.
INSTANTIATE_TEST_SUITE_P(
    Screens, AspectViewports,
    ::testing::Values(
        // A band across the middle of a portrait phone.
        ViewportCase{1080, 1920, {0, (1 - PortraitAspect) * 0.5f, 1, PortraitAspect}},
        ViewportCase{2400, 1080, {0.1f, 0, 0.8f, 1}}, ViewportCase{1920, 1080, {0, 0, 1, 1}}));

// The diagonal of 720 × 1280 is about 1468.6 px; divided by 30.6 that is 47.99, and 47 is
// expected, so the fraction is cut off, not rounded.
TEST(FontResizeTest, SizesTextsByTheScreensDiagonal) {
    EXPECT_EQ(FontResize::FontSizeFor(1080, 1920, FontResize::ScaleFactorDefault), 35);
    EXPECT_EQ(FontResize::FontSizeFor(720, 1280, FontResize::ScaleFactorDefault), 23);
    EXPECT_EQ(FontResize::FontSizeFor(720, 1280, 30.6f), 47);
}

class RecordingScreen : public Component, public IOrientationHandler, public IResolutionHandler {
public:
    void OrientationHandler(ScreenOrientation orientation) override {
        orientations.push_back(orientation);
        // Most tests leave the callback empty, and calling an empty std::function throws. It runs
        // after the orientation is stored, so the record is complete whatever the callback does to
        // the handler list.
        if (onOrientation) {
            onOrientation();
        }
    }
    void ResolutionHandler(Resolution resolution) override { resolutions.push_back(resolution); }

    std::function<void()> onOrientation;
    std::vector<ScreenOrientation> orientations;
    std::vector<Resolution> resolutions;
};

class ScreenListenersTest : public ::testing::Test {
protected:
    ScreenListenersTest() {
        SceneObject::Create("OrientationListener").AddComponent<OrientationListener>();
        SceneObject::Create("ResolutionListener").AddComponent<ResolutionListener>();
        OrientationListener::AddOrientationHandler(handler);
        ResolutionListener::AddResolutionHandler(handler);
        // Registered twice, told once.
        OrientationListener::AddOrientationHandler(handler);
        ResolutionListener::AddResolutionHandler(handler);
        input.Step();
    }

    // Runs two frames so that the change has been noticed and told before the test looks.
    void ResizeTo(int width, int height) {
        input.Display().Resize(width, height);
        input.Step(2);
    }

    test::DeviceInput input{1080, 1920};
    RecordingScreen& handler = SceneObject::Create("Handler").AddComponent<RecordingScreen>();
};

TEST_F(ScreenListenersTest, TurningTheDeviceTellsEachHandlerOnce) {
    input.Step(3);
    EXPECT_TRUE(handler.orientations.empty());
    EXPECT_TRUE(handler.resolutions.empty());
    ResizeTo(1920, 1080);
    EXPECT_EQ(handler.orientations, std::vector{ScreenOrientation::LandscapeLeft});
    EXPECT_EQ(handler.resolutions, (std::vector<Resolution>{{1920, 1080, 0}}));
}

// The first two sizes alter the height alone and stay unreported. 1000 × 1900 differs in both
// dimensions from each size before it, so it is reported whichever of them the listener compares
// with.
TEST_F(ScreenListenersTest, AChangeOfOneDimensionIsNotAResolutionChange) {
    ResizeTo(1080, 1000);
    ResizeTo(1080, 2000);
    EXPECT_TRUE(handler.resolutions.empty());
    ResizeTo(1000, 1900);
    EXPECT_EQ(handler.resolutions, (std::vector<Resolution>{{1000, 1900, 0}}));
}

// A square screen is neither portrait nor landscape. Had it been stored as the current
// orientation, the return to portrait would have been told as a change.
TEST_F(ScreenListenersTest, AnUnknownOrientationIsIgnoredAndNotKept) {
    ResizeTo(1000, 1000);
    ResizeTo(1080, 1920);
    EXPECT_TRUE(handler.orientations.empty());
}

TEST_F(ScreenListenersTest, RemovedHandlersAreNotTold) {
    OrientationListener::RemoveAllHandlers();
    // One removal is enough although the fixture added the handler twice.
    ResolutionListener::RemoveResolutionHandler(handler);
    ResizeTo(1920, 1080);
    EXPECT_TRUE(handler.orientations.empty());
    EXPECT_TRUE(handler.resolutions.empty());

    OrientationListener::ScanForHandlers(SceneManager::Current().ActiveScene());
    ResolutionListener::ScanForHandlers(SceneManager::Current().ActiveScene());
    // The listeners followed the turn to landscape even with nobody to tell, so turning back is a
    // change again.
    ResizeTo(1080, 1920);
    EXPECT_EQ(handler.orientations.size(), 1u);
    EXPECT_EQ(handler.resolutions.size(), 1u);
}

TEST_F(ScreenListenersTest, AHandlerMayChangeTheHandlersWhileItIsTold) {
    auto& other = SceneObject::Create("Other").AddComponent<RecordingScreen>();
    // Empties and refills the list while the listener is still telling its handlers, which must
    // neither break that round nor bring the newcomer into it.
    handler.onOrientation = [&] {
        OrientationListener::RemoveAllHandlers();
        OrientationListener::AddOrientationHandler(other);
    };
    ResizeTo(1920, 1080);
    EXPECT_TRUE(other.orientations.empty()) << "added while told: from the next change";
    ResizeTo(1080, 1920);
    // Still one: the handler removed itself during the first turn and does not hear the second.
    EXPECT_EQ(handler.orientations.size(), 1u);
    EXPECT_EQ(other.orientations, std::vector{ScreenOrientation::Portrait});
}

TEST_F(ScreenListenersTest, AdaptersWorkOnTheirOwnObjectWhenTheyStart) {
    // Created before the adapters so that it catches what is logged in their first frame.
    const test::LogRecorder log;
    SceneObject& view = SceneObject::Create("View");
    auto& camera = view.AddComponent<Camera>();
    view.AddComponent<AspectRatioAdapter>();
    SceneObject& label = SceneObject::Create("Label");
    auto& text = label.AddComponent<Text>();
    label.AddComponent<FontResize>();
    // The adapters do their work in this first frame, on the Camera and the Text that share their
    // object.
    input.Step();
    EXPECT_FLOAT_EQ(camera.ViewportRect().height, PortraitAspect);
    EXPECT_EQ(text.FontSize(), 35);
    EXPECT_TRUE(log.Contains(LogKind::Info, "1080  1920"));
}

TEST_F(ScreenListenersTest, TheInterfaceCameraDrawsEveryCanvasOfALoadedScene) {
    auto& first = SceneObject::Create("Canvas").AddComponent<Canvas>();
    UiCamera::ScanForCanvases(SceneManager::Current().ActiveScene());
    // A scan is allowed before any interface camera exists; it leaves the canvas as it was.
    EXPECT_EQ(first.WorldCamera(), nullptr) << "without an interface camera canvases keep theirs";

    SceneObject& cameraObject = SceneObject::Create("UiCamera");
    auto& camera = cameraObject.AddComponent<Camera>();
    cameraObject.AddComponent<UiCamera>();
    // The camera is known as soon as the component is added, with no frame in between.
    EXPECT_EQ(UiCamera::Camera(), &camera);

    SceneObject& hidden = SceneObject::Create("Hidden");
    auto& inactive = hidden.AddComponent<Canvas>();
    hidden.SetActive(false);
    // Canvases get the camera through a scan, so it is repeated now that there is one; it also
    // reaches canvases on inactive objects, which are ready when shown later.
    UiCamera::ScanForCanvases(SceneManager::Current().ActiveScene());
    EXPECT_EQ(first.WorldCamera(), &camera);
    EXPECT_EQ(inactive.WorldCamera(), &camera);
}

}  // namespace
}  // namespace mm::game
