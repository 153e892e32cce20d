/*
 * Owns a prepared SQLite statement and runs it. The usual cycle is to bind the parameters, call
 * Step until it returns false while reading the columns after each true, and call Reset before
 * binding again. Checked guards access to the statement, so an empty one throws before SQLite is
 * called. The Bind calls report through CheckBind and return the statement itself, so they can be
 * chained.
 */
#include "engine/platform/SqliteStatement.h"

#include <sqlite3.h>

#include <stdexcept>
#include <utility>

#include "engine/platform/SqliteError.h"

namespace mm {

namespace {

// The message comes from the connection that made the statement, so that connection must still be
// open.
std::string Describe(sqlite3_stmt* statement, const char* call, int resultCode) {
    return std::string("SqliteStatement::") + call + ": " +
           sqlite3_errmsg(sqlite3_db_handle(statement)) + " (" + sqlite3_errstr(resultCode) + ")";
}

}  // namespace

SqliteStatement::~SqliteStatement() {
    // Finalizing null does nothing, which covers moved-from statements.
    sqlite3_finalize(_statement);
}

SqliteStatement::SqliteStatement(SqliteStatement&& other) noexcept
    : _statement(std::exchange(other._statement, nullptr)) {}

SqliteStatement& SqliteStatement::operator=(SqliteStatement&& other) noexcept {
    // A self-move would otherwise finalize the statement and keep the dead pointer.
    if (this != &other) {
        sqlite3_finalize(_statement);
        _statement = std::exchange(other._statement, nullptr);
    }
    return *this;
}

SqliteStatement& SqliteStatement::BindInt64(int index, std::int64_t value) {
    CheckBind(sqlite3_bind_int64(Checked("BindInt64"), index, value), "BindInt64", index);
    return *this;
}

SqliteStatement& SqliteStatement::BindDouble(int index, double value) {
    CheckBind(sqlite3_bind_double(Checked("BindDouble"), index, value), "BindDouble", index);
    return *this;
}

SqliteStatement& SqliteStatement::BindText(int index, std::string_view value) {
    // SQLITE_TRANSIENT makes SQLite copy the text during the call, so the caller's buffer may go
    // away before Step. The explicit length means that no terminator is needed.
    const int resultCode = sqlite3_bind_text64(Checked("BindText"), index, value.data(),
                                               value.size(), SQLITE_TRANSIENT, SQLITE_UTF8);
    CheckBind(resultCode, "BindText", index);
    return *this;
}

SqliteStatement& SqliteStatement::BindNull(int index) {
    CheckBind(sqlite3_bind_null(Checked("BindNull"), index), "BindNull", index);
    return *this;
}

bool SqliteStatement::Step() {
    const int resultCode = sqlite3_step(Checked("Step"));
    if (resultCode == SQLITE_ROW) {
        return true;
    }
    if (resultCode == SQLITE_DONE) {
        return false;
    }
    // Every code other than a row or the end lands here, including SQLITE_BUSY when a lock
    // outlasts the connection's timeout.
    throw SqliteError(Describe(_statement, "Step", resultCode), resultCode);
}

void SqliteStatement::Run() {
    // Steps to the end and drops any rows. The statement is not rewound, so Reset must come before
    // the next Bind.
    while (Step()) {
    }
}

void SqliteStatement::Reset() {
    // The result is ignored because sqlite3_reset only repeats the error of the last step, which
    // Step has already thrown.
    sqlite3_reset(Checked("Reset"));
    // sqlite3_reset keeps the bindings. Clearing them makes a parameter that is not bound again
    // NULL instead of the value from the previous run.
    sqlite3_clear_bindings(_statement);
}

int SqliteStatement::ColumnType(int column) const {
    return sqlite3_column_type(Checked("ColumnType"), column);
}

std::int64_t SqliteStatement::ColumnInt64(int column) const {
    // SQLite converts other types: NULL reads as 0 and the text "12" as 12. To tell NULL from 0,
    // ask ColumnType before reading the value.
    return sqlite3_column_int64(Checked("ColumnInt64"), column);
}

double SqliteStatement::ColumnDouble(int column) const {
    return sqlite3_column_double(Checked("ColumnDouble"), column);
}

std::string SqliteStatement::ColumnText(int column) const {
    // The text must be fetched before its length, since this call may convert the value and
    // sqlite3_column_bytes then measures the converted form. A NULL column gives a null pointer,
    // returned as an empty string.
    const unsigned char* text = sqlite3_column_text(Checked("ColumnText"), column);
    const int length = sqlite3_column_bytes(_statement, column);
    return text == nullptr
               ? std::string()
               : std::string(reinterpret_cast<const char*>(text), static_cast<std::size_t>(length));
}

sqlite3_stmt* SqliteStatement::Checked(const char* call) const {
    if (_statement == nullptr) {
        throw std::logic_error(std::string("SqliteStatement::") + call +
                               ": the statement is empty (moved from or never prepared)");
    }
    return _statement;
}

void SqliteStatement::CheckBind(int resultCode, const char* call, int index) const {
    // A wrong index is the caller's mistake, so it throws std::logic_error and a handler for
    // SqliteError does not catch it. Index 0 ends here, as does 3 in a statement with two
    // parameters.
    if (resultCode == SQLITE_RANGE) {
        throw std::logic_error(std::string("SqliteStatement::") + call + ": parameter " +
                               std::to_string(index) + " does not exist in the statement");
    }
    if (resultCode != SQLITE_OK) {
        throw SqliteError(Describe(_statement, call, resultCode), resultCode);
    }
}

}  // namespace mm
