#pragma once

#include <memory>
#include <string>

struct sqlite3;
struct sqlite3_stmt;

namespace dw {

struct SqliteCloser {
    void operator()(sqlite3* db) const;
};
struct SqliteFinalizer {
    void operator()(sqlite3_stmt* statement) const;
};

using SqliteConnection = std::unique_ptr<sqlite3, SqliteCloser>;
using SqliteStatement = std::unique_ptr<sqlite3_stmt, SqliteFinalizer>;

// Prepares a statement meant to be kept and reused for the life of the connection.
// Returns null (and sets error) when the text does not compile.
SqliteStatement prepareStatement(sqlite3* db, const char* sql, std::string& error);

// Runs SQL that returns no rows of interest. Returns the SQLite result code.
int execute(sqlite3* db, const char* sql);

// Runs a pragma or query and returns the first column of its first row as text ("" if none);
// ok is false when the statement failed (for instance because the file is not a database).
std::string queryText(sqlite3* db, const char* sql, bool& ok);

} // namespace dw
