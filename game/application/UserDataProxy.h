#pragma once

#include <memory>
#include <span>
#include <string>
#include <string_view>

#include "game/application/IUserStage.h"
#include "game/application/IUserStory.h"
#include "game/application/PersistentData.h"
#include "game/application/PresetList.h"
#include "game/application/UserDataDal.h"

namespace mm::game {

class LevelProxy;
class StageProxy;

// The live view of the saved progress: its stages and levels read and write the record held by
// the container. Changes reach the file only through Save. Stages and levels are only appended,
// so a reference to one stays valid while the view lives; to keep a level beyond that, hold the
// shared handle of ShareLevel, which keeps the whole view (and its record) alive.
class UserDataProxy final : public IUserStory, public std::enable_shared_from_this<UserDataProxy> {
public:
    static constexpr std::string_view FileName = "local.dat";

    // Builds one stage view per saved stage and one level view per saved score. Hold the view in
    // a std::shared_ptr (ShareLevel needs it).
    explicit UserDataProxy(std::unique_ptr<PersistentData<UserDataDal>> file);
    ~UserDataProxy() override;
    UserDataProxy(const UserDataProxy&) = delete;
    UserDataProxy& operator=(const UserDataProxy&) = delete;

    // The progress of "local.dat" in the persistent data directory, scrambled with the device
    // identifier. A file that cannot be read (nor its backup) gives a fresh record, which takes
    // over the high score of a first-version file and is saved at once; the unreadable file is
    // kept aside by the container. Needs the installed PlatformServices.
    [[nodiscard]] static std::shared_ptr<UserDataProxy> GetLatest();

    int Currency() const override { return _file->Data().C; }
    int HighScore() const override { return _file->Data().Hs; }
    // Neither saves.
    void SetCurrency(int currency) { _file->Data().C = currency; }
    void SetHighScore(int highScore) { _file->Data().Hs = highScore; }

    // Unlocks stage `name` with its first level (score 0). Does not save.
    void AddStage(std::string name);
    // True when the record was written; a failure is logged and leaves the previous file.
    [[nodiscard]] bool Save();

    // Throw std::out_of_range for a position that is not unlocked.
    StageProxy& StageAt(std::size_t stageIndex);
    [[nodiscard]] std::shared_ptr<LevelProxy> ShareLevel(std::size_t stageIndex,
                                                         std::size_t levelIndex);

    // The record the views read and write.
    UserDataDal& Record() { return _file->Data(); }
    const UserDataDal& Record() const { return _file->Data(); }

protected:
    std::span<const IStage* const> GetStages() const override { return _stages.Plain(); }
    std::span<const IUserStage* const> GetUserStages() const override { return _stages.Presets(); }

private:
    std::unique_ptr<PersistentData<UserDataDal>> _file;
    PresetList<StageProxy, IUserStage, IStage> _stages;
};

}  // namespace mm::game
