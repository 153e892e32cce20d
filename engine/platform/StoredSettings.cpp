/*
 * Keeps settings in memory and mirrors their changes to a SQLite table. Loading fills _values, and
 * reads are answered from that map alone. A change goes into _values at once and into _pending,
 * which holds the latest state of each changed key until Save writes them all in one transaction.
 * _pending is emptied only after the commit, so a failed Save can be repeated without losing
 * changes.
 */
#include "engine/platform/StoredSettings.h"

#include <sqlite3.h>

#include <limits>
#include <stdexcept>
#include <utility>

#include "engine/core/Log.h"
#include "engine/platform/SqliteTransaction.h"

namespace mm {

namespace {

// The value column has no declared type, so SQLite keeps each value in the storage class it was
// bound with. LoadAll depends on this to tell an int from a float: 1.0f comes back as
// SQLITE_FLOAT, not as an integer.
constexpr std::string_view Setup = R"sql(
    PRAGMA synchronous = FULL;
    CREATE TABLE IF NOT EXISTS settings (key TEXT PRIMARY KEY NOT NULL, value);
)sql";

constexpr std::string_view Context = "StoredSettings";

// SQLite integers have 64 bits; 2147483648, for example, is refused here because a cast to int
// would change it.
bool FitsInt(std::int64_t value) {
    return value >= std::numeric_limits<int>::min() && value <= std::numeric_limits<int>::max();
}

}  // namespace

StoredSettings::StoredSettings(const std::filesystem::path& file)
    : _store(SqliteStore::Open(file, Setup)) {
    try {
        LoadAll();
    } catch (const std::exception& e) {
        Log::Exception(e, Context);
        // A read that fails halfway leaves no partial set: all getters then answer their defaults.
        _values.clear();
    }
}

StoredSettings::~StoredSettings() {
    // Without this check, an unchanged object would still open a write transaction, or log an
    // error if the store is in memory.
    if (!_pending.empty()) {
        Save();
    }
}

int StoredSettings::GetInt(std::string_view key, int defaultValue) const {
    return Get(key, defaultValue);
}

float StoredSettings::GetFloat(std::string_view key, float defaultValue) const {
    return Get(key, defaultValue);
}

std::string StoredSettings::GetString(std::string_view key, std::string_view defaultValue) const {
    return Get(key, std::string(defaultValue));
}

void StoredSettings::SetInt(std::string_view key, int value) {
    Set("SetInt", key, value);
}

void StoredSettings::SetFloat(std::string_view key, float value) {
    Set("SetFloat", key, value);
}

void StoredSettings::SetString(std::string_view key, std::string_view value) {
    Set("SetString", key, std::string(value));
}

bool StoredSettings::HasKey(std::string_view key) const {
    return _values.find(key) != _values.end();
}

void StoredSettings::DeleteKey(std::string_view key) {
    const auto found = _values.find(key);
    if (found == _values.end()) {
        return;
    }
    _values.erase(found);
    // The row is removed at the next Save. A key set and deleted between two saves ends as a
    // DELETE that matches no row, which is harmless.
    _pending.insert_or_assign(std::string(key), std::nullopt);
}

bool StoredSettings::Save() {
    if (!_store.IsPersistent()) {
        Log::Error("cannot save: the settings file could not be opened", Context);
        return false;
    }
    try {
        WritePending();
        _pending.clear();
        return true;
    } catch (const std::exception& e) {
        Log::Exception(e, Context);
        return false;
    }
}

template <class T>
T StoredSettings::Get(std::string_view key, T defaultValue) const {
    const auto found = _values.find(key);
    if (found == _values.end()) {
        return defaultValue;
    }
    // Types are not converted: after SetInt("volume", 5), GetFloat("volume", 1.0f) answers 1.0f,
    // although HasKey is true.
    const T* value = std::get_if<T>(&found->second);
    return value != nullptr ? *value : defaultValue;
}

void StoredSettings::Set(const char* call, std::string_view key, Value value) {
    if (key.empty()) {
        throw std::invalid_argument(std::string("StoredSettings::") + call +
                                    ": the key must not be empty");
    }
    // The value is copied here and moved on the next line; the other order would store a
    // moved-from value.
    _values.insert_or_assign(std::string(key), value);
    _pending.insert_or_assign(std::string(key), std::move(value));
}

void StoredSettings::LoadAll() {
    SqliteStatement select = _store.Connection().Prepare("SELECT key, value FROM settings");
    while (select.Step()) {
        std::string key = select.ColumnText(0);
        switch (select.ColumnType(1)) {
            case SQLITE_INTEGER:
                if (FitsInt(select.ColumnInt64(1))) {
                    _values.emplace(std::move(key), static_cast<int>(select.ColumnInt64(1)));
                    continue;
                }
                // The key has not been moved on this path, so the warning below can still name it.
                // NULL and BLOB values get there through the default case.
                break;
            case SQLITE_FLOAT:
                // SetFloat values were widened to double when saved, which is exact, so narrowing
                // restores the same float.
                _values.emplace(std::move(key), static_cast<float>(select.ColumnDouble(1)));
                continue;
            case SQLITE_TEXT:
                _values.emplace(std::move(key), select.ColumnText(1));
                continue;
            default:
                break;
        }
        Log::Warning("ignored the setting \"" + key + "\": its stored value has no usable type",
                     Context);
    }
}

void StoredSettings::WritePending() {
    SqliteConnection& connection = _store.Connection();
    SqliteTransaction transaction(connection);
    // Both statements are declared after the transaction, so when an error unwinds the scope they
    // are destroyed before the rollback runs.
    SqliteStatement upsert = connection.Prepare(
        "INSERT INTO settings (key, value) VALUES (?1, ?2) "
        "ON CONFLICT (key) DO UPDATE SET value = excluded.value");
    SqliteStatement remove = connection.Prepare("DELETE FROM settings WHERE key = ?1");
    for (const auto& [key, value] : _pending) {
        if (!value) {
            remove.BindText(1, key).Run();
            // A statement that has run must be reset before it can be bound again for the next
            // key.
            remove.Reset();
            continue;
        }
        upsert.BindText(1, key);
        std::visit(
            [&upsert](const auto& typed) {
                using T = std::decay_t<decltype(typed)>;
                if constexpr (std::is_same_v<T, int>) {
                    upsert.BindInt64(2, typed);
                } else if constexpr (std::is_same_v<T, float>) {
                    upsert.BindDouble(2, typed);
                } else {
                    upsert.BindText(2, typed);
                }
            },
            *value);
        upsert.Run();
        upsert.Reset();
    }
    transaction.Commit();
}

}  // namespace mm
