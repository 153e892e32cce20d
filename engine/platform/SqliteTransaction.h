#pragma once

#include "engine/platform/SqliteConnection.h"

namespace mm {

// Begins a write transaction; rolls it back when the scope ends without Commit. Lives within
// one call: it keeps a reference to the connection.
class SqliteTransaction {
public:
    explicit SqliteTransaction(SqliteConnection& connection);
    ~SqliteTransaction();

    SqliteTransaction(const SqliteTransaction&) = delete;
    SqliteTransaction& operator=(const SqliteTransaction&) = delete;

    void Commit();

private:
    SqliteConnection& _connection;
    bool _open = true;
};

}  // namespace mm
