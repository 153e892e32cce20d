/*
 * Exercises the layers over SQLite: owning handles for connections and statements, a transaction
 * bound to a scope, and a store that opens a file or falls back to a database in memory. The
 * handle tests need no disk. The store tests first put a damaged file or an obstacle at the path,
 * then check whether the store is persistent, what remains on disk and what was logged.
 */
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>

#include "engine/platform/SqliteConnection.h"
#include "engine/platform/SqliteError.h"
#include "engine/platform/SqliteStore.h"
#include "engine/platform/SqliteTransaction.h"
#include "tests/engine/platform/LogRecorder.h"
#include "tests/support/TemporaryDirectory.h"
#include "tests/support/TestFifo.h"

namespace mm {
namespace {

// IF NOT EXISTS lets the script run again on a database that already has the table.
constexpr std::string_view Schema = "CREATE TABLE IF NOT EXISTS t (v TEXT);";

// COUNT(*) gives exactly one row even for an empty table, so the result of Step needs no check.
// Table t must exist, or Prepare throws. Columns count from 0, whereas bound parameters count from
// 1.
std::int64_t CountRows(SqliteConnection& connection) {
    SqliteStatement count = connection.Prepare("SELECT COUNT(*) FROM t");
    count.Step();
    return count.ColumnInt64(0);
}

TEST(SqliteHandlesTest, MovedFromHandlesAreEmptyAndRefuseUse) {
    SqliteConnection connection = SqliteConnection::OpenInMemory();
    SqliteConnection moved = std::move(connection);
    // The moved-from object is read on purpose: it must have given up its handle, or two owners
    // would close the same one.
    EXPECT_TRUE(connection.Empty());
    EXPECT_FALSE(moved.Empty());
    EXPECT_THROW(connection.Execute("SELECT 1"), std::logic_error);

    SqliteStatement statement = moved.Prepare("SELECT ?1");
    SqliteStatement other = std::move(statement);
    EXPECT_TRUE(statement.Empty());
    EXPECT_THROW(statement.Step(), std::logic_error);
    EXPECT_THROW(other.BindInt64(2, 1), std::logic_error) << "no parameter 2";
}

TEST(SqliteHandlesTest, BoundTextIsDataNeverSql) {
    SqliteConnection connection = SqliteConnection::OpenInMemory();
    connection.Execute(Schema);
    // Pasted into the statement, the quote and bracket would end the literal and the rest would
    // run as SQL. Bound as a parameter, the string must come back unchanged from a table that
    // still exists.
    const std::string hostile = "x'); DROP TABLE t; --";
    connection.Prepare("INSERT INTO t (v) VALUES (?1)").BindText(1, hostile).Run();

    SqliteStatement select = connection.Prepare("SELECT v FROM t");
    ASSERT_TRUE(select.Step());
    EXPECT_EQ(select.ColumnText(0), hostile);
}

TEST(SqliteHandlesTest, ErrorsNameTheCall) {
    SqliteConnection connection = SqliteConnection::OpenInMemory();
    try {
        (void)connection.Prepare("SELEKT");
        // Reached only if Prepare returns. It records a failure without throwing, so the handler
        // below does not mistake it for the expected error.
        FAIL() << "a syntax error must throw";
    } catch (const SqliteError& error) {
        EXPECT_NE(std::string(error.what()).find("SqliteConnection::Prepare"), std::string::npos);
        EXPECT_EQ(error.ResultCode(), SQLITE_ERROR);
    }
}

TEST(SqliteHandlesTest, TransactionRollsBackUnlessCommitted) {
    SqliteConnection connection = SqliteConnection::OpenInMemory();
    connection.Execute(Schema);
    {
        // No Commit follows, so the end of the block undoes the insert and the count is 0.
        SqliteTransaction transaction(connection);
        connection.Execute("INSERT INTO t (v) VALUES ('dropped')");
    }
    EXPECT_EQ(CountRows(connection), 0);
    {
        SqliteTransaction transaction(connection);
        connection.Execute("INSERT INTO t (v) VALUES ('kept')");
        transaction.Commit();
        // A second Commit is a misuse that throws, and it must not undo the first: the row is
        // still counted below.
        EXPECT_THROW(transaction.Commit(), std::logic_error);
    }
    EXPECT_EQ(CountRows(connection), 1);
}

TEST(SqliteStoreTest, DamagedFileIsMovedAsideAndBegunAnew) {
    const test::TemporaryDirectory directory;
    const auto file = directory.Path() / "store.sqlite";
    // The text does not begin with SQLite's file header, so the file can be opened but its content
    // is refused.
    std::ofstream(file) << "this is not a database, but it is long enough to look like a header";
    // SQLite may roll a leftover journal back into the database beside it, so the old one must not
    // survive next to the new file.
    std::ofstream(directory.Path() / "store.sqlite-journal") << "stale journal";
    const test::LogRecorder log;

    SqliteStore store = SqliteStore::Open(file, Schema);

    EXPECT_TRUE(store.IsPersistent());
    EXPECT_EQ(CountRows(store.Connection()), 0);
    EXPECT_TRUE(std::filesystem::exists(directory.Path() / "store.sqlite.corrupt"));
    EXPECT_FALSE(std::filesystem::exists(directory.Path() / "store.sqlite-journal"));
    EXPECT_TRUE(log.Contains(LogKind::Error, "moved aside"));
}

TEST(SqliteStoreTest, UnusableLocationFallsBackToMemory) {
    const test::TemporaryDirectory directory;
    // A regular file stands where the store needs a folder, so neither the folder nor the database
    // can be created.
    std::ofstream(directory.Path() / "file") << "a file, not a folder";
    const test::LogRecorder log;

    SqliteStore store = SqliteStore::Open(directory.Path() / "file" / "store.sqlite", Schema);

    EXPECT_FALSE(store.IsPersistent());
    // The fallback has to run the schema as well, otherwise this insert would find no table.
    store.Connection().Execute("INSERT INTO t (v) VALUES ('works')");
    EXPECT_EQ(CountRows(store.Connection()), 1);
    EXPECT_TRUE(log.Contains(LogKind::Error, "in memory"));
}

// Left in place and unread: a FIFO would block the start-up for good.
TEST(SqliteStoreTest, WhatIsNotARegularFileIsRefusedAndTheStoreIsInMemory) {
    const test::TemporaryDirectory directory;
    const auto file = directory.Path() / "store.sqlite";
    for (const std::string kind : {"a FIFO", "a directory"}) {
        // Runs before the next kind is created, since the path is still occupied by the previous
        // one.
        std::filesystem::remove_all(file);
        std::unique_ptr<test::TestFifo> fifo;
        if (kind == "a FIFO") {
            fifo = std::make_unique<test::TestFifo>(file);
        } else {
            std::filesystem::create_directories(file);
        }
        const test::LogRecorder log;

        SqliteStore store = SqliteStore::Open(file, Schema);

        EXPECT_FALSE(store.IsPersistent()) << kind;
        store.Connection().Execute("INSERT INTO t (v) VALUES ('works')");
        EXPECT_EQ(CountRows(store.Connection()), 1) << kind;
        EXPECT_TRUE(
            log.Contains(LogKind::Error, file.string() + ": not a regular file but " + kind))
            << kind;
        // Unlike a damaged database, something that is not a regular file is not renamed.
        EXPECT_FALSE(std::filesystem::exists(file.string() + ".corrupt")) << kind;
    }
}

}  // namespace
}  // namespace mm
