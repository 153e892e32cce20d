#pragma once

#include <cstdint>
#include <filesystem>
#include <string_view>

#include "engine/platform/SqliteStatement.h"

struct sqlite3;

namespace mm {

// One open SQLite database. Move-only; a default-made or moved-from connection is empty, and
// using it is a programmer's error (std::logic_error). Failures throw SqliteError. Statements
// must be destroyed before their connection.
class SqliteConnection {
public:
    SqliteConnection() = default;
    ~SqliteConnection();

    SqliteConnection(SqliteConnection&& other) noexcept;
    SqliteConnection& operator=(SqliteConnection&& other) noexcept;
    SqliteConnection(const SqliteConnection&) = delete;
    SqliteConnection& operator=(const SqliteConnection&) = delete;

    // Opens the database file, creating it (but not its folder) when it is missing. SQLite
    // reads the file lazily: a file that is not a database fails at the first statement.
    [[nodiscard]] static SqliteConnection Open(const std::filesystem::path& file);
    // A private database that lives as long as the connection.
    [[nodiscard]] static SqliteConnection OpenInMemory();

    bool Empty() const { return _database == nullptr; }

    // Runs SQL without parameters (schema, pragmas, transaction control). Never pass text that
    // came from outside: bind it to a prepared statement instead.
    void Execute(std::string_view sql);
    [[nodiscard]] SqliteStatement Prepare(std::string_view sql);
    std::int64_t LastInsertRowId() const;

private:
    explicit SqliteConnection(sqlite3* database) : _database(database) {}
    static SqliteConnection OpenName(const char* name, int flags);
    sqlite3* Checked(const char* call) const;

    sqlite3* _database = nullptr;
};

}  // namespace mm
