/*
 * Owns a SQLite handle and turns failed calls into exceptions. Open and OpenInMemory both go
 * through OpenName, which puts the raw handle under ownership before looking at the result. The
 * later calls fetch the handle through Checked, so an empty connection throws before SQLite is
 * reached. Prepare passes each new statement to a SqliteStatement, which then owns it.
 */
#include "engine/platform/SqliteConnection.h"

#include <sqlite3.h>

#include <stdexcept>
#include <string>
#include <utility>

#include "engine/platform/SqliteError.h"

namespace mm {

namespace {

// Another process (an inspecting sqlite3 shell) may hold the lock for a moment.
constexpr int BusyTimeoutMs = 1000;

// The handle is null when SQLite could not allocate one while opening; the text of the result code
// then stands alone. sqlite3_errmsg describes the latest call on the handle, so call this before
// using the handle again.
std::string Describe(sqlite3* database, const char* call, int resultCode) {
    const char* detail = database != nullptr ? sqlite3_errmsg(database) : "";
    return std::string("SqliteConnection::") + call + ": " + detail + " (" +
           sqlite3_errstr(resultCode) + ")";
}

}  // namespace

SqliteConnection::~SqliteConnection() {
    // Closing null does nothing, so an empty connection needs no test.
    sqlite3_close_v2(_database);
}

SqliteConnection::SqliteConnection(SqliteConnection&& other) noexcept
    : _database(std::exchange(other._database, nullptr)) {}

SqliteConnection& SqliteConnection::operator=(SqliteConnection&& other) noexcept {
    // Without this test, a self-move would close the handle and then keep the closed pointer.
    if (this != &other) {
        sqlite3_close_v2(_database);
        _database = std::exchange(other._database, nullptr);
    }
    return *this;
}

SqliteConnection SqliteConnection::Open(const std::filesystem::path& file) {
    return OpenName(file.c_str(), SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE);
}

SqliteConnection SqliteConnection::OpenInMemory() {
    return OpenName(":memory:", SQLITE_OPEN_READWRITE | SQLITE_OPEN_MEMORY);
}

SqliteConnection SqliteConnection::OpenName(const char* name, int flags) {
    sqlite3* database = nullptr;
    const int resultCode = sqlite3_open_v2(name, &database, flags, nullptr);
    SqliteConnection connection(database);  // closes a half-opened handle on the throw below
    if (resultCode != SQLITE_OK) {
        // The message is copied into the exception before unwinding closes the handle that holds
        // it.
        throw SqliteError(Describe(database, "Open", resultCode), resultCode);
    }
    // Later errors carry the detailed code, which SqliteError::ResultCode cuts back to the primary
    // one: 2067 (a unique constraint) & 0xff gives 19, SQLITE_CONSTRAINT.
    sqlite3_extended_result_codes(database, 1);
    sqlite3_busy_timeout(database, BusyTimeoutMs);
    return connection;
}

void SqliteConnection::Execute(std::string_view sql) {
    sqlite3* database = Checked("Execute");
    // sqlite3_exec needs a terminating zero, which a string_view does not promise.
    const std::string text(sql);
    char* error = nullptr;
    const int resultCode = sqlite3_exec(database, text.c_str(), nullptr, nullptr, &error);
    // Describe takes the text from the connection, so this copy is freed before a throw could leak
    // it. Freeing null is allowed.
    sqlite3_free(error);
    if (resultCode != SQLITE_OK) {
        throw SqliteError(Describe(database, "Execute", resultCode), resultCode);
    }
}

SqliteStatement SqliteConnection::Prepare(std::string_view sql) {
    sqlite3* database = Checked("Prepare");
    sqlite3_stmt* statement = nullptr;
    // The length is passed, so `sql` needs no terminator. Only the first statement in the text is
    // compiled; text holding none, such as a lone comment, succeeds and gives an empty
    // SqliteStatement.
    const int resultCode =
        sqlite3_prepare_v2(database, sql.data(), static_cast<int>(sql.size()), &statement, nullptr);
    if (resultCode != SQLITE_OK) {
        sqlite3_finalize(statement);
        throw SqliteError(Describe(database, "Prepare", resultCode), resultCode);
    }
    return SqliteStatement(statement);
}

std::int64_t SqliteConnection::LastInsertRowId() const {
    // Gives 0 when this connection has not inserted a row yet.
    return sqlite3_last_insert_rowid(Checked("LastInsertRowId"));
}

sqlite3* SqliteConnection::Checked(const char* call) const {
    if (_database == nullptr) {
        throw std::logic_error(std::string("SqliteConnection::") + call +
                               ": the connection is empty (moved from or never opened)");
    }
    return _database;
}

}  // namespace mm
