/*
 * Keeps preferences in a SQLite table of keys and values. `Open` connects, checks the file and
 * returns all its values; a damaged file is renamed and a new one tried once. `Save` then writes
 * only the keys it is given, in one transaction. SQLite's result codes are handed up as they are,
 * and `Open` and `Save` turn a failure into a report to `DataFolder`.
 */
#include "engine/storage/preference_database.h"

#include <sqlite3.h>

#include <utility>

#include "engine/core/log.h"
#include "engine/storage/data_folder.h"

namespace engine {
namespace {

// How long SQLite keeps trying for a lock that another connection holds before it gives up.
constexpr int kBusyTimeoutMilliseconds = 200;

// Owns one prepared statement. If preparing fails, the handle stays null, `Step` gives false and
// `Result` still has the error, so callers need only check at the end.
class Statement {
public:
    Statement(sqlite3* database, const char* sql) : result(sqlite3_prepare_v2(database, sql, -1, &handle, nullptr)) {}
    Statement(const Statement&) = delete;
    ~Statement() { sqlite3_finalize(handle); }

    void Bind(int index, int value) { sqlite3_bind_int(handle, index, value); }
    void Bind(int index, float value) { sqlite3_bind_double(handle, index, value); }
    void Bind(int index, const std::string& value) {
        // SQLite does not copy the text here, so the string must outlive the statement's steps.
        sqlite3_bind_text64(handle, index, value.data(), value.size(), SQLITE_STATIC, SQLITE_UTF8);
    }

    /// Whether there is a row to read.
    bool Step() { return handle && (result = sqlite3_step(handle)) == SQLITE_ROW; }
    // Running out of rows is the normal end, so it counts as success.
    int Result() const { return result == SQLITE_DONE ? SQLITE_OK : result; }

    std::string Text(int column) const {
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(handle, column));
        // The byte count is asked for after the text, as fetching the text may convert the value.
        // It also keeps any zero bytes inside.
        return text ? std::string(text, sqlite3_column_bytes(handle, column)) : std::string();
    }
    PreferenceDatabase::Value Value(int column) const {
        // The `value` column has no declared type, so each row keeps the type it was bound with,
        // and a float of 1 does not return as an integer.
        switch (sqlite3_column_type(handle, column)) {
            case SQLITE_INTEGER: return sqlite3_column_int(handle, column);
            case SQLITE_FLOAT: return static_cast<float>(sqlite3_column_double(handle, column));
            default: return Text(column);
        }
    }

private:
    // Must stay declared before `result`, whose initializer fills it in; the other way round, the
    // null would overwrite the handle.
    sqlite3_stmt* handle = nullptr;
    int result;
};

/// As opposed to a file that is sound but out of reach.
bool MeansDamage(int result) {
    // SQLITE_ERROR covers a sound database whose `preferences` table lacks the expected columns. A
    // locked file or a full disk is not damage and leaves the file in place.
    return result == SQLITE_CORRUPT || result == SQLITE_NOTADB || result == SQLITE_ERROR;
}

void SetAside(const std::filesystem::path& file, int result) {
    const std::string aside = file.string() + ".damaged";
    Log::Error("The preference database is damaged ({}); it is set aside as {} and a new one is started",
               sqlite3_errstr(result), aside);
    std::error_code ignored;
    // The log files move along, so that none is left beside the new database under the name it
    // will use.
    for (const char* suffix : {"", "-wal", "-shm"})
        std::filesystem::rename(file.string() + suffix, aside + suffix, ignored);
}

}  // namespace

void PreferenceDatabase::Closer::operator()(sqlite3* database) const {
    sqlite3_close(database);
}

PreferenceDatabase::Values PreferenceDatabase::Open(const std::filesystem::path& file) {
    std::error_code error;
    // Asked before `Connect`, which may create the file. An empty file counts as new.
    const bool isNew = std::filesystem::file_size(file, error) == 0 || error == std::errc::no_such_file_or_directory;
    Values values;
    int result = Connect(file, values);
    if (MeansDamage(result)) {
        // The file is closed before it is renamed, and values read before the damage was met are
        // dropped.
        connection.reset();
        values.clear();
        SetAside(file, result);
        result = Connect(file, values);
    }
    if (result != SQLITE_OK) {
        connection.reset();
        // Only a file that was new is tried again by `Save`. With an existing one that will not
        // open, every `Save` returns false.
        if (isNew) unmadeFile = file;
        DataFolder::ReportUnwritable(sqlite3_errstr(result));
    }
    return values;
}

bool PreferenceDatabase::Save(const Values& values, const std::set<std::string>& keys) {
    // The path is taken out first; `Open` puts it back if it fails again and the file is still
    // new.
    if (!connection && !unmadeFile.empty()) Open(std::exchange(unmadeFile, {}));
    if (!connection) return false;
    // Takes the write lock at once, so a conflict shows before any row is changed.
    int result = Execute("BEGIN IMMEDIATE");
    if (result == SQLITE_OK) result = WriteAll(values, keys);
    if (result == SQLITE_OK) result = Execute("COMMIT");
    if (result == SQLITE_OK) return true;
    // A transaction left open would make the next BEGIN fail. If none is open, this fails without
    // effect.
    Execute("ROLLBACK");
    DataFolder::ReportUnwritable(sqlite3_errstr(result));
    return false;
}

int PreferenceDatabase::Connect(const std::filesystem::path& file, Values& values) {
    sqlite3* database = nullptr;
    int result = sqlite3_open(file.c_str(), &database);
    // SQLite usually gives a handle even when opening fails, and it has to be closed, so it is
    // stored before the check.
    connection.reset(database);
    if (result != SQLITE_OK) return result;
    sqlite3_busy_timeout(database, kBusyTimeoutMilliseconds);
    // With these a commit survives the death of the process without waiting for the disk. The exclusive lock spares
    // the log its shared-memory file, so that the values can still be read on a full disk.
    result = Execute(
        "PRAGMA locking_mode = EXCLUSIVE; PRAGMA journal_mode = WAL; PRAGMA synchronous = NORMAL;"
        "CREATE TABLE IF NOT EXISTS preferences (key TEXT PRIMARY KEY, value) WITHOUT ROWID");
    if (result != SQLITE_OK) return result;

    Statement check(database, "PRAGMA quick_check(1)");
    if (!check.Step()) return check.Result();
    // A sound database gives the single row "ok"; otherwise the row describes the first problem.
    if (check.Text(0) != "ok") return SQLITE_CORRUPT;
    return ReadAll(values);
}

int PreferenceDatabase::ReadAll(Values& values) {
    Statement rows(connection.get(), "SELECT key, value FROM preferences");
    while (rows.Step()) values.emplace(rows.Text(0), rows.Value(1));
    return rows.Result();
}

int PreferenceDatabase::WriteAll(const Values& values, const std::set<std::string>& keys) {
    for (const std::string& key : keys) {
        const auto value = values.find(key);
        // A key that is in `keys` but not in `values` has been removed, so its row is deleted.
        const bool exists = value != values.end();
        Statement change(connection.get(), exists ? "INSERT OR REPLACE INTO preferences VALUES (?, ?)"
                                                  : "DELETE FROM preferences WHERE key = ?");
        change.Bind(1, key);
        if (exists) std::visit([&](const auto& content) { change.Bind(2, content); }, value->second);
        change.Step();
        if (change.Result() != SQLITE_OK) return change.Result();
    }
    return SQLITE_OK;
}

int PreferenceDatabase::Execute(const char* sql) {
    return sqlite3_exec(connection.get(), sql, nullptr, nullptr, nullptr);
}

}  // namespace engine
