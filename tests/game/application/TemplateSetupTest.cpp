/*
 * Writes small JSON templates into a temporary assets folder and checks what TemplateStore makes
 * of them. The fixture connects the asset store, the JSON loader and the resources, then calls
 * TemplateSetup::Install. The tests write their files after that, so the store can read them no
 * earlier than the first query. The last test does without the fixture, because it needs to
 * control when the engine starts and ends.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>

#include "engine/assets/JsonTemplate.h"
#include "engine/assets/Resources.h"
#include "engine/core/Log.h"
#include "engine/loop/HeadlessRunner.h"
#include "engine/render/RenderRegistration.h"
#include "game/application/LevelPreset.h"
#include "game/application/TemplateSetup.h"
#include "game/labyrinth/TemplateStore.h"
#include "tests/support/LabyrinthTemplates.h"
#include "tests/support/TemporaryDirectory.h"

namespace mm::game {
namespace {

// The file is named after the template's own "name", so "Cheese" in Models/Coins becomes
// Models/Coins/Cheese.json; a tree without a name throws. The stream is a temporary, so the file
// is flushed and closed before the function returns.
void WriteTemplate(const std::filesystem::path& root, const std::string& folder,
                   const nlohmann::json& tree) {
    const auto path = root / folder / (tree.at("name").get<std::string>() + ".json");
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path) << tree.dump();
}

// Template files in the three resource folders of a temporary assets root.
class TemplateSetupTest : public ::testing::Test {
protected:
    TemplateSetupTest() {
        RegisterRenderAssets(assets);
        JsonTemplate::RegisterLoader(assets, templates.Registry());
        TemplateSetup::Install(resources);
        // The lambda captures this fixture and writes to its messages, so the listener must be
        // removed before the fixture goes away.
        _listener = Log::OnMessageReceived().AddListener(
            [this](const std::string& message, const std::string&, LogKind) {
                messages.push_back(message);
            });
    }
    ~TemplateSetupTest() override {
        Log::OnMessageReceived().RemoveListener(_listener);
        // The templates are set on the class and not on an object, so without this reset the
        // setting could reach into the next test.
        LevelPreset::UseTemplates(nullptr);
    }

    void Write(const std::string& folder, const nlohmann::json& tree) {
        WriteTemplate(directory.Path(), folder, tree);
    }

    // Members are built in this order and destroyed in reverse. The engine comes first, assets
    // needs the directory's path, and resources refers to assets and to the registry in templates,
    // so moving a line can leave a reference to something not yet built.
    HeadlessRunner runner;
    test::TemporaryDirectory directory;
    test::LabyrinthTemplates templates;
    AssetStore assets{directory.Path()};
    Resources resources{assets, templates.Registry()};
    std::vector<std::string> messages;

private:
    ListenerId _listener;
};

TEST_F(TemplateSetupTest, TheStoreKeepsEachFoldersOwnKindAndMilestonesFindTheirTemplatesThere) {
    Write("Models/LabyrinthObjects",
          {{"name", "Container"}, {"components", {{{"type", "Container"}}}}});
    // A "Stone" component does not belong in the LabyrinthObjects folder, so this file is passed
    // over without failing the load: four files are written and three templates are kept.
    Write("Models/LabyrinthObjects", {{"name", "Stray"}, {"components", {{{"type", "Stone"}}}}});
    Write("Models/Coins", {{"name", "Cheese"}, {"components", {{{"type", "CoinBehavior"}}}}});
    Write("Models/PathObjects", {{"name", "Stone"}, {"components", {{{"type", "Stone"}}}}});

    EXPECT_EQ(TemplateStore::Templates().size(), 3u);
    EXPECT_EQ(TemplateStore::ByName("Cheese")->Name(), "Cheese");
    EXPECT_THROW(TemplateStore::ByName("Stray"), std::out_of_range);
    // By now the templates have been loaded, and the latest log message contains a time in
    // milliseconds.
    EXPECT_NE(messages.back().find(" ms"), std::string::npos);

    // "F0" names templates that are not there: the milestone cannot be made.
    EXPECT_EQ(LevelPreset::MilestoneByName("F0"), nullptr);
}

TEST_F(TemplateSetupTest, ANameClashFailsTheLoadUntilItIsMended) {
    Write("Models/Coins", {{"name", "Cheese"}, {"components", {{{"type", "CoinBehavior"}}}}});
    Write("Models/PathObjects", {{"name", "Cheese"}, {"components", {{{"type", "Stone"}}}}});
    EXPECT_THROW(TemplateStore::Templates(), std::invalid_argument);

    // The failed load is not remembered as a result. Once one of the two "Cheese" files is gone,
    // the next query reads the folders again and finds the single template left.
    std::filesystem::remove(directory.Path() / "Models/PathObjects/Cheese.json");
    EXPECT_EQ(TemplateStore::Templates().size(), 1u);
}

TEST(TemplateStoreEngineTest, TheResourcesAndTheTemplatesEndWithTheEngine) {
    test::TemporaryDirectory directory;
    test::LabyrinthTemplates templates;
    AssetStore assets{directory.Path()};
    JsonTemplate::RegisterLoader(assets, templates.Registry());
    Resources resources{assets, templates.Registry()};
    WriteTemplate(directory.Path(), "Models/Coins",
                  {{"name", "Cheese"}, {"components", {{{"type", "CoinBehavior"}}}}});
    // No runner exists yet at this point, and the store accepts resources only while an engine is
    // there.
    EXPECT_THROW(TemplateStore::UseResources(&resources), std::logic_error) << "no engine";
    {
        // The inner block ends this engine at its closing brace, while resources lives on outside
        // it.
        HeadlessRunner runner;
        TemplateStore::UseResources(&resources);
        EXPECT_EQ(TemplateStore::ByName("Cheese")->Name(), "Cheese");
    }
    // The resources object is still alive, yet the store no longer uses it: the link ended with
    // the first engine and has to be made again for each new one.
    HeadlessRunner next;
    EXPECT_THROW(TemplateStore::Templates(), std::logic_error)
        << "the next engine has no resources to load from";
}

}  // namespace
}  // namespace mm::game
