/*
 * Checks that audio components and clips, once registered, can be built from JSON settings. The
 * fixture registers both, copies one real sound into a temporary asset folder, and Build takes the
 * settings through the registry to a finished AudioSource, which the tests then inspect.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "engine/assets/AssetStore.h"
#include "engine/assets/BuildContext.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/LoadError.h"
#include "engine/assets/ReadContext.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/RegisterAudio.h"
#include "engine/loop/HeadlessRunner.h"
#include "tests/support/SourceTree.h"
#include "tests/support/TemporaryDirectory.h"

namespace mm {
namespace {

class RegisterAudioTest : public ::testing::Test {
protected:
    RegisterAudioTest() {
        RegisterAudioComponents(registry);
        RegisterAudioAssets(assets);
        std::filesystem::create_directories(folder.Path() / "Audio");
        std::filesystem::copy_file(test::SourceRoot() / "assets/Audio/whoop.wav",
                                   folder.Path() / "Audio/whoop.wav");
    }

    // Reading the settings yields functions rather than a component; they run once the component
    // exists on the root. Each call adds another AudioSource to the same root.
    AudioSource& Build(const nlohmann::json& settings) {
        ReadContext context("speaker.json", &assets);
        const ComponentType& type = registry.Get("AudioSource");
        auto appliers = type.ReadSettings(settings, context);
        // The cast holds because the type was looked up as "AudioSource".
        auto& source = static_cast<AudioSource&>(type.AddTo(*root));
        BuildContext build(*root);
        for (const auto& apply : appliers) {
            apply(source, build);
        }
        return source;
    }

    HeadlessRunner runner;
    // Must stay above the asset store, which is initialised from its path: members are built in
    // the order of declaration.
    test::TemporaryDirectory folder;
    ComponentRegistry registry;
    AssetStore assets{folder.Path()};
    std::unique_ptr<SceneObject> root = SceneObject::CreateDetached("Speaker");
};

TEST_F(RegisterAudioTest, TemplatesSetTheSourceAndNameClipsByFile) {
    AudioSource& source = Build({{"clip", "whoop"},
                                 {"loop", true},
                                 {"playOnLoad", false},
                                 {"volume", 0.4},
                                 {"pitch", 1.2}});
    ASSERT_NE(source.Clip(), nullptr);
    // The clip's name is the file name without its extension.
    EXPECT_EQ(source.Clip()->Name(), "whoop");
    EXPECT_TRUE(source.Loop());
    EXPECT_FALSE(source.PlayOnLoad());
    EXPECT_FLOAT_EQ(source.Volume(), 0.4f);
    EXPECT_FLOAT_EQ(source.Pitch(), 1.2f);
    EXPECT_EQ(Build({{"clip", "whoop"}}).Clip(), source.Clip());  // loaded once, shared
}

TEST_F(RegisterAudioTest, AMissingClipIsALoadError) {
    // The folder holds only whoop.wav, so this name finds no file.
    EXPECT_THROW(Build({{"clip", "crowd"}}), LoadError);
}

}  // namespace
}  // namespace mm
