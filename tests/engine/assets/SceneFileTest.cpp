/*
 * Registers scene files with the SceneManager and loads one, then checks how the assets folder is
 * found. A scene file lists root objects in the same form as templates, so the fixture adds a
 * TemplateReader to the shared template support. Register reads and checks the file up front; a
 * later LoadSceneAsync builds the objects while the runner steps.
 */
#include <gtest/gtest.h>

#include "engine/assets/AssetsDirectory.h"
#include "engine/assets/SceneFile.h"
#include "engine/assets/TemplateReader.h"
#include "engine/scene/SceneManager.h"
#include "tests/engine/assets/TemplateTestSupport.h"
#include "tests/engine/scene/SceneTestSupport.h"

namespace mm {
namespace {

class SceneFileTest : public ::testing::Test, protected test::TemplateFixture {
protected:
    // The base class is constructed before this member, so the registry and store it takes already
    // exist.
    TemplateReader Reader{Registry, Assets};
};

TEST_F(SceneFileTest, ALoadedSceneFileBuildsItsRootsWithTheirHooks) {
    Write("Models/Post.json", R"({"components": [{"type": "Waypoint", "next": "Top"}],
                                  "children": [{"name": "Top"}]})");
    Write("Scenes/Home.json", R"({"roots": [
        {"name": "Camera"},
        {"name": "Start", "template": "Models/Post", "transform": {"position": [0, 0, 4]}}]})");
    auto& scenes = SceneManager::Current();
    ASSERT_TRUE(SceneFile::Register(scenes, "Home", Reader));

    auto load = scenes.LoadSceneAsync("Home");
    // Loading is asynchronous, so frames have to run before the scene can be inspected.
    Runner.RunUntil([&] { return load->IsDone(); }, 10);
    Scene& scene = scenes.ActiveScene();
    ASSERT_EQ(scene.RootCount(), 2);
    // Roots keep the order of the file, so index 1 is Start.
    SceneObject& start = scene.GetRoot(1);
    EXPECT_EQ(start.Name(), "Start");
    auto* waypoint = start.GetComponent<test::Waypoint>();
    ASSERT_NE(waypoint, nullptr);
    EXPECT_EQ(waypoint->Awakened, 1);
    EXPECT_EQ(waypoint->Next.Get(), start.GetTransform().Find("Top"));
    // Start is moved to z 4 by the scene file and Top has no offset of its own, so Top ends up at
    // 4.
    EXPECT_FLOAT_EQ(waypoint->Next->Position().z, 4.0f);
}

TEST_F(SceneFileTest, ABrokenSceneFileIsLoggedAndNotRegistered) {
    // Missing has no text, so its file is not written at all. BadRef is well formed but refers to
    // an object that does not exist, which must already show at registration and not only when the
    // scene is loaded.
    const std::pair<std::string, std::string> files[] = {
        {"Missing", ""},
        {"NoRoots", R"({"objects": []})"},
        {"Extra", R"({"roots": [], "lights": 1})"},
        {"Unnamed", R"({"roots": [{"active": true}]})"},
        {"BadRef",
         R"({"roots": [{"name": "A", "components": [{"type": "Waypoint", "next": "B"}]}]})"},
    };
    test::LogCapture log;
    for (const auto& [name, text] : files) {
        if (!text.empty()) {
            Write("Scenes/" + name + ".json", text);
        }
        EXPECT_FALSE(SceneFile::Register(SceneManager::Current(), name, Reader)) << name;
        EXPECT_FALSE(SceneManager::Current().HasScene(name));
    }
    // One error for each of the five files. The name with ".." is tried after this count, so what
    // it logs does not matter here.
    EXPECT_EQ(log.Count(LogKind::Error), 5);
    EXPECT_FALSE(SceneFile::Register(SceneManager::Current(), "../Scenes/Home", Reader));
}

TEST(AssetsDirectoryTest, TheOverrideWinsAndMustExist) {
    test::TemporaryDirectory directory;
    EXPECT_EQ(FindAssetsDirectory("mazemouse", directory.Path().string()), directory.Path());
    // A wrong override gives an empty path; there is no fall back to the search that runs without
    // one.
    EXPECT_TRUE(FindAssetsDirectory("mazemouse", (directory.Path() / "none").string()).empty());
}

TEST(AssetsDirectoryTest, WithoutOverrideTheFolderBesideTheExecutableTreeIsFound) {
    // This needs an assets folder near the test executable, so it depends on the layout of the
    // build tree.
    const auto found = FindAssetsDirectory("", "");
    ASSERT_FALSE(found.empty());
    EXPECT_EQ(found.filename(), "assets");
    EXPECT_TRUE(std::filesystem::is_directory(found));
}

}  // namespace
}  // namespace mm
