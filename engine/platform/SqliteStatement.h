#pragma once

#include <cstdint>
#include <string>
#include <string_view>

struct sqlite3_stmt;

namespace mm {

// One prepared statement. Move-only; a default-made or moved-from statement is empty, and using
// it is a programmer's error (std::logic_error). Values enter SQL only through the Bind calls,
// so outside text can never change a statement. Failures throw SqliteError.
class SqliteStatement {
public:
    SqliteStatement() = default;
    // Takes ownership of a statement that sqlite3_prepare_v2 made.
    explicit SqliteStatement(sqlite3_stmt* statement) : _statement(statement) {}
    ~SqliteStatement();

    SqliteStatement(SqliteStatement&& other) noexcept;
    SqliteStatement& operator=(SqliteStatement&& other) noexcept;
    SqliteStatement(const SqliteStatement&) = delete;
    SqliteStatement& operator=(const SqliteStatement&) = delete;

    bool Empty() const { return _statement == nullptr; }

    // Parameters count from 1, as in SQLite.
    SqliteStatement& BindInt64(int index, std::int64_t value);
    SqliteStatement& BindDouble(int index, double value);
    SqliteStatement& BindText(int index, std::string_view value);
    SqliteStatement& BindNull(int index);

    // True when a row is ready to be read; false when the statement has finished.
    bool Step();
    // Runs a statement that returns no rows.
    void Run();
    // Rewinds the statement and clears its bindings so that it can run again.
    void Reset();

    // Columns count from 0. ColumnType gives SQLITE_INTEGER, SQLITE_FLOAT, SQLITE_TEXT,
    // SQLITE_BLOB or SQLITE_NULL.
    int ColumnType(int column) const;
    std::int64_t ColumnInt64(int column) const;
    double ColumnDouble(int column) const;
    std::string ColumnText(int column) const;

private:
    sqlite3_stmt* Checked(const char* call) const;
    void CheckBind(int resultCode, const char* call, int index) const;

    sqlite3_stmt* _statement = nullptr;
};

}  // namespace mm
