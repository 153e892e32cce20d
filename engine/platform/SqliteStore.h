#pragma once

#include <exception>
#include <filesystem>
#include <string_view>

#include "engine/platform/SqliteConnection.h"

namespace mm {

class SqliteError;

// A service's database file, opened so that the game always starts. Move-only.
//
// A file that is not a database, or is damaged, is moved aside as "<file>.corrupt" (with its
// journal files removed) and begun anew. A file that cannot be opened at all (no permission, a
// read-only disk, something other than a regular file in its place) leaves the store in memory for
// this process: it works, but IsPersistent() is false and the service must not report its writes as
// durable. Both cases are logged as errors.
class SqliteStore {
public:
    SqliteStore() = default;

    // `setup` runs at every open: pragmas and CREATE ... IF NOT EXISTS statements.
    [[nodiscard]] static SqliteStore Open(const std::filesystem::path& file,
                                          std::string_view setup);

    SqliteConnection& Connection() { return _connection; }
    bool IsPersistent() const { return _persistent; }

private:
    SqliteStore(SqliteConnection connection, bool persistent)
        : _connection(std::move(connection)), _persistent(persistent) {}

    static SqliteStore InMemory(const std::filesystem::path& file, std::string_view setup,
                                const std::exception& error);
    static SqliteConnection OpenFile(const std::filesystem::path& file, std::string_view setup);
    static void MoveAside(const std::filesystem::path& file);

    SqliteConnection _connection;
    bool _persistent = false;
};

}  // namespace mm
