#pragma once

#include <stdexcept>
#include <string>

namespace mm {

// A failed SQLite call: the message names the call and carries SQLite's own text.
class SqliteError : public std::runtime_error {
public:
    SqliteError(const std::string& message, int resultCode)
        : std::runtime_error(message), _resultCode(resultCode) {}

    // SQLite's primary result code (SQLITE_CORRUPT, SQLITE_NOTADB, ...).
    int ResultCode() const { return _resultCode & 0xff; }

private:
    int _resultCode;
};

}  // namespace mm
