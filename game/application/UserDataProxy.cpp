/*
 * Loads the saved record, wraps it in stage views and writes it back on request. A stage view is
 * made from a position in the record, so the record and the view list must grow together and in
 * the same order.
 */
#include "game/application/UserDataProxy.h"

#include <exception>
#include <utility>

#include "engine/core/Log.h"
#include "engine/platform/PlatformServices.h"
#include "game/application/DataMapper.h"
#include "game/application/LevelProxy.h"
#include "game/application/PersistentBinaryData.h"
#include "game/application/StageProxy.h"
#include "game/application/legacy/Settings.h"

namespace mm::game {

UserDataProxy::UserDataProxy(std::unique_ptr<PersistentData<UserDataDal>> file)
    : _file(std::move(file)) {
    for (std::size_t i = 0; i < _file->Data().S.size(); ++i) {
        _stages.Add(std::make_unique<StageProxy>(*this, i));
    }
}

UserDataProxy::~UserDataProxy() = default;

std::shared_ptr<UserDataProxy> UserDataProxy::GetLatest() {
    PlatformServices& services = PlatformServices::Instance();
    const std::filesystem::path path = services.FileLocations().PersistentDataPath() / FileName;
    auto file = std::make_unique<PersistentData<UserDataDal>>(path, true, services.DeviceId());
    const bool loaded = file->Load();
    if (!loaded) {
        file->Data().Initialize();
        // Only when the current form did not load is the same path tried as the binary
        // first-version form.
        PersistentBinaryData<legacy::Settings> legacyFile(path, services.DeviceId());
        if (legacyFile.Load()) {
            DataMapper::ToV2(legacyFile.Data().Usr, file->Data());
        }
    }
    // The constructor makes its views from the stages present at this moment, so the record must
    // be complete before this.
    auto proxy = std::make_shared<UserDataProxy>(std::move(file));
    if (!loaded) {
        // A failure is logged; the fresh record stays in memory and is saved with the next change.
        (void)proxy->Save();
    }
    return proxy;
}

void UserDataProxy::AddStage(std::string name) {
    Record().S.push_back(StageDal{}.Initialize(std::move(name)));
    // The push above must come first: with two stages unlocked before, the size is now 3 and the
    // new view gets position 2.
    _stages.Add(std::make_unique<StageProxy>(*this, Record().S.size() - 1));
}

bool UserDataProxy::Save() {
    try {
        // An exception becomes false, so callers have a single kind of failure to handle.
        return _file->Save();
    } catch (const std::exception& e) {
        Log::Exception(e, _file->FilePath().string());
        return false;
    }
}

StageProxy& UserDataProxy::StageAt(std::size_t stageIndex) {
    return _stages.At(stageIndex);
}

std::shared_ptr<LevelProxy> UserDataProxy::ShareLevel(std::size_t stageIndex,
                                                      std::size_t levelIndex) {
    // The handle points at the level but shares ownership of the whole view. shared_from_this
    // throws std::bad_weak_ptr when no shared_ptr owns the view.
    return {shared_from_this(), &StageAt(stageIndex).LevelAt(levelIndex)};
}

}  // namespace mm::game
