/*
 * Builds the desktop set of platform services and holds the one set that the process uses.
 * CreateDesktop makes the parts in order of dependency and hands them to the constructor, which
 * refuses an incomplete set. It installs nothing itself: Install puts a set into a function-local
 * static, and Instance hands out references to it. Instance throws before the first Install and
 * again after Uninstall.
 */
#include "engine/platform/PlatformServices.h"

#include <stdexcept>
#include <utility>

#include "engine/core/Log.h"
#include "engine/platform/AnalyticsService.h"
#include "engine/platform/DesktopUrlOpener.h"
#include "engine/platform/DeviceIdentifier.h"
#include "engine/platform/HttpClient.h"
#include "engine/platform/LeaderboardService.h"
#include "engine/platform/RemoteConfig.h"
#include "engine/platform/StoredSettings.h"

namespace mm {

namespace {

// Returns the slot itself by reference, so Install and Uninstall change the same pointer that
// Instance reads. The static is made at the first call, so it does not depend on the order in
// which other globals are initialised.
std::unique_ptr<PlatformServices>& Installed() {
    static std::unique_ptr<PlatformServices> s_installed;
    return s_installed;
}

// The `--lang` flag over the environment; a flag that names no locale is logged and left out.
DeviceLocale LocaleOf(const PlatformOptions& options) {
    if (options.language) {
        if (auto locale = DeviceLocale::Parse(*options.language)) {
            return *locale;
        }
        Log::Warning("\"" + *options.language + "\" is no language code; the environment's holds");
    }
    return DeviceLocale::FromEnvironment();
}

}  // namespace

PlatformServices::PlatformServices(Parts parts) : _parts(std::move(parts)) {
    // Tests _parts because `parts` has already been moved from. The files and the locale are held
    // by value and so cannot be missing.
    if (!_parts.mainThread || _parts.deviceId.empty() || !_parts.storedSettings ||
        !_parts.remoteConfig || !_parts.analytics || !_parts.leaderboard || !_parts.http ||
        !_parts.urlOpener || !_parts.ads) {
        throw std::invalid_argument(
            "PlatformServices: every part (queue, device id and services) must be given");
    }
}

std::unique_ptr<PlatformServices> PlatformServices::CreateDesktop(const PlatformOptions& options) {
    Files files(options.dataDirectory, options.assetsDirectory);
    // A copy of the path, which stays usable after `files` has been moved into Parts below.
    const std::filesystem::path data = files.PersistentDataPath();
    std::string deviceId =
        DeviceIdentifier::Resolve(DeviceIdentifier::ForThisUser(options.deviceId, data));
    // Made before the leaderboard, which takes a reference to the queue. Moving the unique_ptr
    // into Parts later does not move the queue, so that reference stays good.
    auto mainThread = std::make_unique<MainThreadQueue>();
    auto leaderboard =
        std::make_unique<LeaderboardService>(data / LeaderboardService::FileName, *mainThread,
                                             DeviceIdentifier::Derived(deviceId, "player"),
                                             LeaderboardService::OperatingSystemUserName());
    auto analytics = std::make_unique<AnalyticsService>(
        data / AnalyticsService::FileName, DeviceIdentifier::Derived(deviceId, "analytics"));
    auto remoteConfig = std::make_unique<mm::RemoteConfig>(data / mm::RemoteConfig::FileName);
    // Reads the remote settings, so it must come before remoteConfig is moved away below.
    auto ads = std::make_unique<AdSdk>(AdSdkSettings::FromRemoteConfig(*remoteConfig));
    // The values follow the member order of Parts. The moves come last because the services above
    // still needed deviceId and remoteConfig.
    Parts parts{std::move(mainThread),
                std::move(files),
                std::move(deviceId),
                std::make_unique<mm::StoredSettings>(data / mm::StoredSettings::FileName),
                std::move(remoteConfig),
                std::move(analytics),
                std::move(leaderboard),
                std::make_unique<HttpClient>(options.http),
                LocaleOf(options),
                std::make_unique<DesktopUrlOpener>(),
                std::move(ads)};
    return std::make_unique<PlatformServices>(std::move(parts));
}

PlatformServices& PlatformServices::Instance() {
    if (!Installed()) {
        throw std::logic_error(
            "PlatformServices::Instance: no services are installed; call Install first");
    }
    return *Installed();
}

bool PlatformServices::IsInstalled() {
    return Installed() != nullptr;
}

PlatformServices& PlatformServices::Install(std::unique_ptr<PlatformServices> services) {
    if (!services) {
        throw std::invalid_argument("PlatformServices::Install: the services must not be null");
    }
    // Destroys the set installed before, if there was one, so references taken from it earlier
    // must no longer be used.
    Installed() = std::move(services);
    return *Installed();
}

// Does nothing when the slot is empty. The slot is cleared before the old set is destroyed, so
// IsInstalled is already false while its destructors run.
void PlatformServices::Uninstall() {
    Installed().reset();
}

}  // namespace mm
