/*
 * Opens a database file and falls back in steps until some store is usable. Open refuses anything
 * but a regular file, then opens it and runs the setup; if SQLite reports damage, the file is
 * moved aside and one fresh attempt follows. Other SQLite errors, and any from that second
 * attempt, end in an in-memory database marked as not persistent.
 */
#include "engine/platform/SqliteStore.h"

#include <sqlite3.h>

#include <string>
#include <system_error>

#include "engine/core/Log.h"
#include "engine/core/RegularFile.h"
#include "engine/platform/SqliteError.h"

namespace mm {

namespace {

bool IsDamaged(const SqliteError& error) {
    return error.ResultCode() == SQLITE_NOTADB || error.ResultCode() == SQLITE_CORRUPT;
}

std::filesystem::path WithSuffix(const std::filesystem::path& file, std::string_view suffix) {
    std::filesystem::path result = file;
    result += suffix;
    return result;
}

std::string Context(const std::filesystem::path& file) {
    return "SqliteStore: " + file.string();
}

}  // namespace

SqliteStore SqliteStore::Open(const std::filesystem::path& file, std::string_view setup) {
    try {
        RegularFile::RefuseIfNotRegular(file);
    } catch (const RegularFile::Refused& refused) {
        return InMemory(file, setup, refused);
    }
    try {
        return SqliteStore(OpenFile(file, setup), true);
    } catch (const SqliteError& error) {
        // A locked or unreadable database may still be sound, so only damage goes on to MoveAside;
        // after other errors the file stays untouched.
        if (!IsDamaged(error)) {
            return InMemory(file, setup, error);
        }
        Log::Error(std::string("damaged database moved aside, starting anew: ") + error.what(),
                   Context(file));
    }
    MoveAside(file);
    try {
        return SqliteStore(OpenFile(file, setup), true);
    } catch (const SqliteError& error) {
        return InMemory(file, setup, error);
    }
}

SqliteStore SqliteStore::InMemory(const std::filesystem::path& file, std::string_view setup,
                                  const std::exception& error) {
    Log::Error(std::string("cannot use the database, keeping it in memory: ") + error.what(),
               Context(file));
    SqliteConnection memory = SqliteConnection::OpenInMemory();
    // An error here reaches the caller of Open, as no further fallback follows.
    memory.Execute(setup);
    return SqliteStore(std::move(memory), false);
}

SqliteConnection SqliteStore::OpenFile(const std::filesystem::path& file, std::string_view setup) {
    SqliteConnection connection = SqliteConnection::Open(file);
    // SQLite reads a file lazily, so one that is not a database usually opens without error and
    // fails only at these first statements.
    connection.Execute(setup);
    return connection;
}

// A stale journal beside a new file would be replayed into it: the journals go too.
void SqliteStore::MoveAside(const std::filesystem::path& file) {
    std::error_code error;
    std::filesystem::rename(file, WithSuffix(file, ".corrupt"), error);
    // The path must be free for the new database, so a file that cannot be renamed is deleted.
    if (error) {
        std::filesystem::remove(file, error);
    }
    for (const std::string_view journal : {"-wal", "-shm", "-journal"}) {
        std::filesystem::remove(WithSuffix(file, journal), error);
    }
}

}  // namespace mm
