/*
 * Produces a stable text that stands for one user on one machine. Resolve goes through its sources
 * in order and returns at the first that works: the override, a hash of the machine id, the stored
 * file, and last a hash of the host name. Hashes and random bytes both pass through AsUuidText and
 * so share one shape, while an override or a stored text is returned as it is. Changing a hash
 * label, the order of the hashed parts or the formatting changes the identifiers that existing
 * users get.
 */
#include "engine/platform/DeviceIdentifier.h"

#include <unistd.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <initializer_list>
#include <optional>
#include <random>
#include <stdexcept>
#include <system_error>

#include "engine/core/Log.h"
#include "engine/core/RegularFile.h"
#include "engine/platform/DurableFile.h"
#include "engine/platform/Sha256.h"

namespace mm {

namespace {

constexpr std::size_t MachineIdLength = 32;
constexpr std::size_t MaxStoredLength = 256;
constexpr std::size_t IdentifierBytes = 16;
// Far more than either identifier file holds with its white space.
constexpr std::size_t MaxReadBytes = 4096;

// "3f2504e0-4f89-11d3-9a0c-0305e82c3301" from the first 16 bytes.
template <class Bytes>
std::string AsUuidText(const Bytes& bytes) {
    static constexpr std::string_view Digits = "0123456789abcdef";
    std::string text;
    for (std::size_t i = 0; i < IdentifierBytes; ++i) {
        // Dashes go before bytes 4, 6, 8 and 10, which gives groups of 8, 4, 4, 4 and 12 digits,
        // 36 characters in all.
        if (i == 4 || i == 6 || i == 8 || i == 10) {
            text.push_back('-');
        }
        // The high half comes first: 0x3f gives "3f". An element must not exceed 255, or the shift
        // would index past the 16 digits.
        text.push_back(Digits[bytes[i] >> 4]);
        text.push_back(Digits[bytes[i] & 0x0f]);
    }
    return text;
}

// The parts are joined with NUL bytes, so that ("ab", "c") and ("a", "bc") differ.
std::string HashedIdentifier(std::initializer_list<std::string_view> parts) {
    Sha256 hash;
    bool first = true;
    for (const std::string_view part : parts) {
        if (!first) {
            // The length is given because a string_view made from "\0" alone would be empty.
            hash.Update(std::string_view("\0", 1));
        }
        hash.Update(part);
        first = false;
    }
    return AsUuidText(hash.Finish());
}

std::string Trimmed(std::string text) {
    const auto isSpace = [](unsigned char c) { return std::isspace(c) != 0; };
    text.erase(text.begin(), std::find_if_not(text.begin(), text.end(), isSpace));
    // base() points just past the last character to keep. Text of white space alone is already
    // empty at this point.
    text.erase(std::find_if_not(text.rbegin(), text.rend(), isSpace).base(), text.end());
    return text;
}

// The file's text, trimmed; none when the file is missing, and an empty text (with a warning)
// when it is refused.
std::optional<std::string> ReadSmallFile(const std::filesystem::path& file) {
    // Only Refused becomes an empty text; other exceptions pass through Resolve to its caller.
    try {
        const std::optional<std::string> text = RegularFile::ReadIfPresent(file, MaxReadBytes);
        return text ? std::optional(Trimmed(*text)) : std::nullopt;
    } catch (const RegularFile::Refused& e) {
        Log::Warning(std::string("DeviceIdentifier: ") + e.what());
        return std::string();
    }
}

// Upper-case digits pass too. The text is hashed as it was read, so the same id in another case
// gives another identifier.
bool IsMachineId(std::string_view text) {
    return text.size() == MachineIdLength &&
           std::all_of(text.begin(), text.end(),
                       [](unsigned char c) { return std::isxdigit(c) != 0; });
}

// The text arrives trimmed, so a space can only stand inside it; tabs and line breaks are refused.
bool IsStorableIdentifier(std::string_view text) {
    return !text.empty() && text.size() <= MaxStoredLength &&
           std::all_of(text.begin(), text.end(),
                       [](unsigned char c) { return std::isgraph(c) != 0 || c == ' '; });
}

std::string GeneratedIdentifier() {
    std::random_device source;
    std::array<unsigned, IdentifierBytes> bytes{};
    for (unsigned& byte : bytes) {
        // Keeps the low 8 bits of each draw, the range that AsUuidText needs.
        byte = source() & 0xffu;
    }
    return AsUuidText(bytes);
}

// Through a flushed temporary file and a rename, so that a crash never leaves a half-written
// identifier: a lost identifier would make the save file unreadable.
bool WriteIdentifier(const std::filesystem::path& file, const std::string& identifier) {
    std::filesystem::path temporary = file;
    temporary += ".tmp";
    try {
        std::filesystem::create_directories(file.parent_path());
        // The order matters: the bytes are flushed before the rename gives them the final name,
        // and the directory is synced afterwards so that the rename itself lasts.
        DurableFile::Write(temporary, identifier + "\n");
        std::filesystem::rename(temporary, file);
        DurableFile::SyncDirectory(file.parent_path());
        return true;
    } catch (const std::exception& e) {
        Log::Warning(std::string("DeviceIdentifier: ") + e.what(), file.string());
        // The error_code overload keeps a failed clean-up from throwing out of this handler.
        std::error_code ignored;
        std::filesystem::remove(temporary, ignored);
        return false;
    }
}

std::string HostName() {
    std::array<char, 256> name{};
    // One byte less than the array is offered, so the last one stays zero and a cut name is still
    // terminated.
    if (gethostname(name.data(), name.size() - 1) != 0) {
        return "localhost";
    }
    return name.data();
}

}  // namespace

DeviceIdentifier::Sources DeviceIdentifier::ForThisUser(std::optional<std::string> overrideId,
                                                        std::filesystem::path dataDirectory) {
    Sources sources;
    sources.overrideId = std::move(overrideId);
    sources.dataDirectory = std::move(dataDirectory);
    sources.userId = static_cast<unsigned>(getuid());
    return sources;
}

std::string DeviceIdentifier::Resolve(const Sources& sources) {
    if (sources.overrideId && !sources.overrideId->empty()) {
        return *sources.overrideId;
    }
    if (sources.overrideId) {
        Log::Warning("DeviceIdentifier: an empty device id was given; using this device's own");
    }
    const std::optional<std::string> machineId = ReadSmallFile(sources.machineIdFile);
    if (machineId && IsMachineId(*machineId)) {
        return FromMachineId(*machineId, sources.userId);
    }
    return StoredIdentifier(sources);
}

std::string DeviceIdentifier::FromMachineId(std::string_view machineId, unsigned userId) {
    // The leading label keeps this hash apart from those of Derived and of the host name, even for
    // equal parts.
    return HashedIdentifier({"maze-mouse device", machineId, std::to_string(userId)});
}

std::string DeviceIdentifier::Derived(std::string_view deviceId, std::string_view purpose) {
    // The purpose is hashed as well, so one device id gives a different identifier for each use.
    return HashedIdentifier({"maze-mouse derived", purpose, deviceId});
}

std::string DeviceIdentifier::StoredIdentifier(const Sources& sources) {
    const std::filesystem::path file = sources.dataDirectory / FileName;
    const std::optional<std::string> stored = ReadSmallFile(file);
    if (stored && IsStorableIdentifier(*stored)) {
        return *stored;
    }
    if (stored) {
        Log::Warning("DeviceIdentifier: the stored identifier is not usable; making a new one",
                     file.string());
    }
    // A random identifier is only returned once it is stored. An unstored one would differ at the
    // next start, so a failed write leads to the host name hash instead.
    std::string generated = GeneratedIdentifier();
    if (WriteIdentifier(file, generated)) {
        return generated;
    }
    Log::Warning("DeviceIdentifier: cannot store an identifier; using one made from the host name",
                 file.string());
    return HashedIdentifier({"maze-mouse host", HostName(), std::to_string(sources.userId)});
}

}  // namespace mm
