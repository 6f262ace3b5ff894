/*
 * Ties SQLite connections and statements to unique_ptr deleters and wraps preparing, running and
 * single-value queries.
 */
#include "platform/prefs/sqlite_handle.h"

#include <sqlite3.h>

namespace dw {

void SqliteCloser::operator()(sqlite3* db) const {
    // The v2 close tolerates statements not yet finalized and frees the connection after the last
    // one goes, so destruction order is free.
    sqlite3_close_v2(db);
}

void SqliteFinalizer::operator()(sqlite3_stmt* statement) const {
    sqlite3_finalize(statement);
}

SqliteStatement prepareStatement(sqlite3* db, const char* sql, std::string& error) {
    sqlite3_stmt* raw = nullptr;
    if (sqlite3_prepare_v3(db, sql, -1, SQLITE_PREPARE_PERSISTENT, &raw, nullptr) != SQLITE_OK) {
        // Copied at once, because a later call on the connection may overwrite the message.
        error = sqlite3_errmsg(db);
        sqlite3_finalize(raw);
        return nullptr;
    }
    return SqliteStatement(raw);
}

int execute(sqlite3* db, const char* sql) {
    return sqlite3_exec(db, sql, nullptr, nullptr, nullptr);
}

std::string queryText(sqlite3* db, const char* sql, bool& ok) {
    ok = false;
    sqlite3_stmt* raw = nullptr;
    if (sqlite3_prepare_v2(db, sql, -1, &raw, nullptr) != SQLITE_OK) {
        sqlite3_finalize(raw);
        return {};
    }
    SqliteStatement statement(raw);
    int rc = sqlite3_step(raw);
    std::string text;
    if (rc == SQLITE_ROW) {
        const unsigned char* column = sqlite3_column_text(raw, 0);
        // An SQL NULL comes back as a null pointer: the text stays empty and ok is still true.
        if (column) {
            text.assign(reinterpret_cast<const char*>(column), static_cast<std::size_t>(sqlite3_column_bytes(raw, 0)));
        }
        ok = true;
    } else {
        ok = rc == SQLITE_DONE;
    }
    return text;
}

} // namespace dw
