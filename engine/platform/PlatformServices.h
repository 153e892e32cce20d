#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "engine/platform/DeviceLocale.h"
#include "engine/platform/AdSdk.h"
#include "engine/platform/Files.h"
#include "engine/platform/HttpSettings.h"
#include "engine/platform/IAnalyticsService.h"
#include "engine/platform/IHttpClient.h"
#include "engine/platform/ILeaderboardService.h"
#include "engine/platform/IRemoteConfig.h"
#include "engine/platform/IStoredSettings.h"
#include "engine/platform/IUrlOpener.h"
#include "engine/platform/MainThreadQueue.h"

namespace mm {

struct PlatformOptions {
    std::filesystem::path dataDirectory;  // the `--data-dir` flag; empty: the default
    std::optional<std::string> deviceId;  // the `--device-id` flag
    std::filesystem::path assetsDirectory{"assets"};
    HttpSettings http;
    std::optional<std::string> language;  // the `--lang` flag; none: the environment's locale
};

// The platform services of the process, reached through Instance(). The application installs
// them before the first scene and runs MainThread().RunPending() once per frame; a test
// installs its own (fakes or temporary folders) and uninstalls them at its end.
class PlatformServices {
public:
    struct Parts {
        std::unique_ptr<MainThreadQueue> mainThread;
        Files files;
        std::string deviceId;
        std::unique_ptr<IStoredSettings> storedSettings;
        std::unique_ptr<IRemoteConfig> remoteConfig;
        std::unique_ptr<IAnalyticsService> analytics;
        std::unique_ptr<ILeaderboardService> leaderboard;
        std::unique_ptr<IHttpClient> http;
        DeviceLocale locale;
        std::unique_ptr<IUrlOpener> urlOpener;
        std::unique_ptr<AdSdk> ads;
    };

    // Every part must be there (std::invalid_argument otherwise).
    explicit PlatformServices(Parts parts);

    // This machine's services, with their files in the data directory. The local player is the
    // operating system's user; ids kept in the clear are derived from the device identifier;
    // the ad SDK is the house-advert SDK with the remote settings' "AdSdk.*".
    [[nodiscard]] static std::unique_ptr<PlatformServices> CreateDesktop(
        const PlatformOptions& options);

    // The installed services; std::logic_error when none are installed.
    static PlatformServices& Instance();
    static bool IsInstalled();
    static PlatformServices& Install(std::unique_ptr<PlatformServices> services);
    static void Uninstall();

    MainThreadQueue& MainThread() { return *_parts.mainThread; }
    const Files& FileLocations() const { return _parts.files; }
    // Never empty (DeviceIdentifier).
    const std::string& DeviceId() const { return _parts.deviceId; }
    // The language the device is set to (its system language and locale code).
    const DeviceLocale& Locale() const { return _parts.locale; }
    IStoredSettings& StoredSettings() { return *_parts.storedSettings; }
    IRemoteConfig& RemoteConfig() { return *_parts.remoteConfig; }
    IAnalyticsService& Analytics() { return *_parts.analytics; }
    ILeaderboardService& Leaderboard() { return *_parts.leaderboard; }
    IHttpClient& Http() { return *_parts.http; }
    IUrlOpener& UrlOpener() { return *_parts.urlOpener; }
    AdSdk& Ads() { return *_parts.ads; }

private:
    // The queue is the first member of Parts, so it is destroyed after the services that post
    // to it.
    Parts _parts;
};

}  // namespace mm
