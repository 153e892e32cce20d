/*
 * Checks how saved progress is loaded, changed through views and written back.
 * UserDataProxy::GetLatest reads the record from disk, or starts a fresh one, and hands out stage
 * and level proxies that work on that one record. Changes made through a proxy show in Record() at
 * once but reach the file only with Save(), so the tests compare the record in memory with the one
 * read back by SavedRecord(). GameDataServices supplies the save location and must be installed
 * before the first GetLatest, which SetUp does.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>

#include "game/application/LevelProxy.h"
#include "game/application/StageProxy.h"
#include "game/application/UserDataProxy.h"
#include "tests/game/application/GameDataServices.h"
#include "tests/support/TestVectors.h"

namespace mm::game {
namespace {

// Binary mode keeps line breaks untranslated, so two results are equal only if the files match
// byte for byte. A file that cannot be opened gives an empty string.
std::string FileBytes(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << file.rdbuf();
    return std::move(bytes).str();
}

class UserDataProxyTest : public testing::Test {
protected:
    void SetUp() override { _services.Install(); }

    test::GameDataServices _services;
};

TEST_F(UserDataProxyTest, FirstStartSavesAFreshRecordWithoutStages) {
    const auto progress = UserDataProxy::GetLatest();
    EXPECT_TRUE(progress->Stages().empty());
    // Nothing in this test calls Save(), so GetLatest itself has written the fresh record.
    EXPECT_EQ(_services.SavedRecord(), (UserDataDal{0, 0, {}}));
}

TEST_F(UserDataProxyTest, TakesOverTheHighScoreOfAFirstVersionFile) {
    _services.WriteDataFile("local.dat", test::ReadTestVector("scrambled_legacy_ns_hs1234.dat"));
    const auto progress = UserDataProxy::GetLatest();
    EXPECT_EQ(progress->HighScore(), 1234);
    EXPECT_EQ(progress->Currency(), 0);
    EXPECT_TRUE(progress->Stages().empty());
    // The old score is stored in the current format during loading, again without a call to
    // Save().
    EXPECT_EQ(_services.SavedRecord(), (UserDataDal{1234, 0, {}}));
}

// A file written with another device identifier (or damaged) gives a fresh record, but the
// player's file is not lost: it stays aside however often the fresh record is saved.
TEST_F(UserDataProxyTest, KeepsAnUnreadableSaveAsideForGood) {
    PersistentData<UserDataDal> other(_services.SavePath(), true, "another-device");
    other.Data() = UserDataDal{777, 5, {StageDal{}.Initialize("Forrest")}};
    ASSERT_TRUE(other.Save());
    // The bytes are taken before GetLatest runs, because that call puts a fresh record at the same
    // path.
    const std::string original = FileBytes(_services.SavePath());

    const auto progress = UserDataProxy::GetLatest();
    EXPECT_EQ(progress->HighScore(), 0);
    progress->SetCurrency(3);
    ASSERT_TRUE(progress->Save());
    // This is a second save, from a newly loaded view. If saving set the current file aside each
    // time, the player's original would be overwritten here.
    ASSERT_TRUE(UserDataProxy::GetLatest()->Save());

    std::filesystem::path aside = _services.SavePath();
    // This extends the file name itself; the /= operator would name a file inside a folder
    // instead.
    aside += ".unreadable";
    EXPECT_EQ(FileBytes(aside), original);
    EXPECT_EQ(_services.SavedRecord().C, 3);
}

TEST_F(UserDataProxyTest, ViewsShareTheRecord) {
    _services.WriteRecord(UserDataDal{0, 0, {StageDal{"Forrest", {100, 0}}}});
    const auto progress = UserDataProxy::GetLatest();
    ASSERT_EQ(progress->Stages().size(), 1u);
    StageProxy& stage = progress->StageAt(0);
    EXPECT_EQ(stage.Name(), "Forrest");
    ASSERT_EQ(stage.Levels().size(), 2u);
    EXPECT_EQ(&stage.Levels()[0]->Stage(), &stage);
    EXPECT_EQ(&stage.Story(), progress.get());

    stage.LevelAt(0).SetUserScore(300);
    EXPECT_EQ(stage.LevelAt(0).UserScore(), 300);
    EXPECT_EQ(progress->Record().S[0].Ls, (std::vector<int>{300, 0}));
    // The setter has changed the shared record to 300, while the file still holds the 100 written
    // at the start of the test.
    EXPECT_EQ(_services.SavedRecord().S[0].Ls, (std::vector<int>{100, 0})) << "not saved yet";

    // A new level begins with score 0, turning {300, 0} into {300, 0, 0}. A new stage begins with
    // one such level.
    stage.AddLevel();
    progress->AddStage("Cardboard");
    ASSERT_TRUE(progress->Save());
    const UserDataDal saved = _services.SavedRecord();
    ASSERT_EQ(saved.S.size(), 2u);
    EXPECT_EQ(saved.S[0].Ls, (std::vector<int>{300, 0, 0}));
    EXPECT_EQ(saved.S[1], (StageDal{"Cardboard", {0}}));
    EXPECT_EQ(progress->Stages()[1]->Levels().size(), 1u);
}

// Adding stages moves the record's stage list: the views must still read and write it.
TEST_F(UserDataProxyTest, ViewsStayValidWhileStagesAreAdded) {
    const auto progress = UserDataProxy::GetLatest();
    progress->AddStage("Forrest");
    // The reference is taken before the list grows. A view that remembered the address of its
    // score inside the list could be left pointing at old storage, and the 42 written below would
    // miss the record.
    LevelProxy& first = progress->StageAt(0).LevelAt(0);
    for (int i = 0; i < 20; ++i) {
        progress->AddStage("Stage" + std::to_string(i));
    }
    first.SetUserScore(42);
    EXPECT_EQ(progress->Record().S[0].Ls[0], 42);
    EXPECT_EQ(progress->StageAt(0).Name(), "Forrest");
}

TEST_F(UserDataProxyTest, AScoreForAnotherStagesLevelIsRefused) {
    const auto progress = UserDataProxy::GetLatest();
    progress->AddStage("Forrest");
    progress->AddStage("Cardboard");
    // Both levels are number 0 of their stage, so checking the index alone would accept this call.
    // The refusal must also come before anything is written, hence both scores stay 0.
    EXPECT_THROW(progress->StageAt(0).SetUserScore(progress->StageAt(1).LevelAt(0), 5),
                 std::out_of_range);
    EXPECT_EQ(progress->Record().S[0].Ls[0], 0);
    EXPECT_EQ(progress->Record().S[1].Ls[0], 0);
}

// A level handle keeps its whole view alive after the view's last other holder lets go.
TEST_F(UserDataProxyTest, ASharedLevelOutlivesItsView) {
    // Declared outside the block so that it remains after progress, the other holder, is gone.
    std::shared_ptr<LevelProxy> level;
    {
        const auto progress = UserDataProxy::GetLatest();
        progress->AddStage("Forrest");
        progress->StageAt(0).LevelAt(0).SetUserScore(12);
        level = progress->ShareLevel(0, 0);
        // A new stage has one level, so index 1 is already out of range.
        EXPECT_THROW((void)progress->ShareLevel(0, 1), std::out_of_range);
    }
    EXPECT_EQ(level->UserScore(), 12);
    // Reaching the stage through the level shows that the handle keeps more than the level itself
    // alive.
    EXPECT_EQ(level->Stage().Name(), "Forrest");
}

}  // namespace
}  // namespace mm::game
