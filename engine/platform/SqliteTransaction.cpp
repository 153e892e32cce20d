#include "engine/platform/SqliteTransaction.h"

#include <stdexcept>

#include "engine/core/Log.h"

namespace mm {

SqliteTransaction::SqliteTransaction(SqliteConnection& connection) : _connection(connection) {
    // IMMEDIATE takes the write lock now, so a busy database fails here and not halfway.
    _connection.Execute("BEGIN IMMEDIATE");
}

SqliteTransaction::~SqliteTransaction() {
    if (!_open) {
        return;
    }
    try {
        _connection.Execute("ROLLBACK");
    } catch (const std::exception& e) {
        // SQLite rolls back by itself after some failures; nothing is left to undo then.
        Log::Warning(std::string("SqliteTransaction: rollback: ") + e.what());
    }
}

void SqliteTransaction::Commit() {
    if (!_open) {
        throw std::logic_error("SqliteTransaction::Commit: the transaction has ended already");
    }
    _connection.Execute("COMMIT");
    _open = false;
}

}  // namespace mm
