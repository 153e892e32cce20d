#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace mm {

// The device's unique identifier: the key that scrambles the save file and the id of the local
// player, so it must stay the same for one user on one machine, start after start.
//
// Found in this order, and never empty:
// 1. The caller's override (the `--device-id ID` flag), used byte for byte. An empty override
//    is refused with a warning, as if none was given: an empty key cannot scramble anything.
// 2. From "/etc/machine-id" (32 hex digits; anything else counts as missing): the SHA-256 of
//    the machine id and the user id, written like "3f2504e0-4f89-11d3-9a0c-0305e82c3301". It
//    differs per user and does not reveal the machine id.
// 3. The identifier kept in the data directory's "device-id" file, generated from random bytes
//    and written there once. A file that is empty or holds no printable identifier is replaced
//    by a new one (with a warning).
// 4. When that file cannot be written either, the hash of the host name and the user id (with
//    a warning): stable as long as the host name is, so a save file written with it can still
//    be read at the next start.
class DeviceIdentifier {
public:
    static constexpr std::string_view FileName = "device-id";
    static constexpr std::string_view MachineIdFile = "/etc/machine-id";

    struct Sources {
        std::optional<std::string> overrideId;  // none: no override given
        std::filesystem::path dataDirectory;
        std::filesystem::path machineIdFile{MachineIdFile};
        unsigned userId = 0;
    };

    DeviceIdentifier() = delete;

    // Sources for this process: the given override and data directory, the real user id.
    [[nodiscard]] static Sources ForThisUser(std::optional<std::string> overrideId,
                                             std::filesystem::path dataDirectory);
    [[nodiscard]] static std::string Resolve(const Sources& sources);

    // Step 2 alone: the identifier of a machine id (already checked) and a user id.
    [[nodiscard]] static std::string FromMachineId(std::string_view machineId, unsigned userId);

    // An identifier for one use (`purpose`: "player", "analytics") derived from the device
    // identifier, so that stores which keep it in the clear do not hold the save file's key.
    [[nodiscard]] static std::string Derived(std::string_view deviceId, std::string_view purpose);

private:
    static std::string StoredIdentifier(const Sources& sources);
};

}  // namespace mm
