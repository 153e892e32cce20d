// What the game data costs at each home-scene start and at each level result.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "engine/core/Log.h"
#include "engine/platform/PlatformServices.h"
#include "game/application/ApplicationModel.h"
#include "game/application/LevelPreset.h"
#include "game/application/LevelProxy.h"
#include "game/application/PersistentData.h"
#include "game/application/StageProxy.h"
#include "game/application/UserDataProxy.h"
#include "tests/support/NamedTemplate.h"
#include "tests/support/TemporaryDirectory.h"

namespace mm::bench {
namespace {

// Used both to write the save file and to install the services that later read it, so the two must
// stay the same.
constexpr const char* s_deviceId = "3f2504e0-4f89-11d3-9a0c-0305e82c3301";

// Desktop services over a temporary folder whose save file has both stages fully unlocked.
class InstalledGameData {
public:
    // The save file is written before the services are installed, so it is already there when the
    // model first loads the progress.
    InstalledGameData() {
        game::UserDataDal record{1234, 500, {}};
        for (const char* stage : {"Forrest", "Cardboard"}) {
            // Nine entries, indexes 0 to 8, and the last is 0, which leaves room for any positive
            // score on the level at index 8.
            record.S.push_back({stage, {150, 400, 2500, 600, 700, 800, 900, 1000, 0}});
        }
        game::PersistentData<game::UserDataDal> file(
            _directory.Path() / game::UserDataProxy::FileName, true, s_deviceId);
        file.Data() = record;
        (void)file.Save();

        PlatformOptions options;
        options.dataDirectory = _directory.Path();
        options.deviceId = s_deviceId;
        PlatformServices::Install(PlatformServices::CreateDesktop(options));
        game::LevelPreset::UseTemplates(
            [](const std::string& name) { return test::NamedTemplate::Make(name); });
        // Console output would otherwise be part of the measured time.
        Log::SetConsoleEnabled(false);
    }
    // Clears the model and the template source while the services are still installed. The
    // temporary folder is a member, so it is removed only after this body has finished.
    ~InstalledGameData() {
        Log::SetConsoleEnabled(true);
        game::ApplicationModel::Reset();
        game::LevelPreset::UseTemplates(nullptr);
        PlatformServices::Uninstall();
    }
    // The destructor undoes process-wide state, which a copy would undo a second time.
    InstalledGameData(const InstalledGameData&) = delete;
    InstalledGameData& operator=(const InstalledGameData&) = delete;

    static void RunPending() {
        // Repeats until a pass runs nothing, as a task may queue further ones.
        while (PlatformServices::Instance().MainThread().RunPending() > 0) {
        }
    }

private:
    test::TemporaryDirectory _directory;
};

// The level story rebuilt, the progress re-read and the sign-in answered.
void BM_InitializeAtHomeStart(benchmark::State& state) {
    // Built outside the loop, so writing the file and installing the services are not timed.
    const InstalledGameData data;
    for (auto _ : state) {
        game::ApplicationModel::Initialize();
        InstalledGameData::RunPending();
    }
}
BENCHMARK(BM_InitializeAtHomeStart)->Unit(benchmark::kMicrosecond);

// A better score on the last Cardboard level, saved each time.
void BM_CommitScore(benchmark::State& state) {
    const InstalledGameData data;
    game::ApplicationModel::Initialize();
    InstalledGameData::RunPending();
    // Looked up once, after the pending work is done, and the reference is then used by every
    // iteration; the model must not be initialized again inside the loop.
    const game::LevelProxy& level = game::ApplicationModel::UserDataProxy()->StageAt(1).LevelAt(8);
    int score = 0;
    for (auto _ : state) {
        // The score rises by one each time (1, 2, 3 and so on), so every commit beats the one
        // before. A refused commit ends the benchmark with an error instead of timing a call that
        // stored nothing.
        if (!game::ApplicationModel::CommitScore(level, ++score)) {
            state.SkipWithError("the score was not committed");
            break;
        }
    }
}
BENCHMARK(BM_CommitScore)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace mm::bench
