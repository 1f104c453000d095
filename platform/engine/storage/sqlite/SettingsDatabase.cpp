/*
 * Saves settings in one SQLite table of keys and values. `load` opens the file, checks it,
 * prepares the table and reads the rows; the first step that fails decides the outcome. After
 * `Damaged`, `setAside` renames the file so that a second `load` can start a new one. `commit`
 * writes changed keys through `store` inside one transaction. Each Statement is local to one
 * method, so none is left when the connection closes.
 */
#include "engine/storage/sqlite/SettingsDatabase.h"

#include "engine/core/Log.h"
#include "engine/storage/Files.h"

#include <sqlite3.h>

#include <algorithm>
#include <cstdio>

namespace vellora {

namespace {

constexpr int kBusyMilliseconds = 250;

// With a write-ahead log a durable commit costs one disk sync instead of three.
constexpr const char* kPrepare = "PRAGMA journal_mode = WAL;"
                                 "PRAGMA synchronous = FULL;"
                                 "CREATE TABLE IF NOT EXISTS settings (key TEXT PRIMARY KEY, value) WITHOUT ROWID";

} // namespace

class SettingsDatabase::Statement {
public:
    Statement(sqlite3* connection, const char* sql)
        : m_prepared(sqlite3_prepare_v2(connection, sql, -1, &m_statement, nullptr)) {}
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;
    ~Statement() { sqlite3_finalize(m_statement); }

    // A failed prepare comes out here as its error code, so callers check one result.
    int step() { return m_prepared == SQLITE_OK ? sqlite3_step(m_statement) : m_prepared; }

    void bind(int index, int number) { sqlite3_bind_int(m_statement, index, number); }
    // SQLITE_STATIC makes SQLite use the text without copying it, so it must outlive the
    // statement's last step.
    void bind(int index, const std::string& text) {
        sqlite3_bind_text64(m_statement, index, text.data(), text.size(), SQLITE_STATIC, SQLITE_UTF8);
    }

    std::string text(int column) {
        const auto* bytes = reinterpret_cast<const char*>(sqlite3_column_text(m_statement, column));
        return {bytes ? bytes : "", static_cast<std::size_t>(sqlite3_column_bytes(m_statement, column))};
    }

    Settings::Stored value(int column) {
        // The value column has no declared type, so SQLite keeps a bound text such as `12` as
        // text, and it does not come back as an integer.
        if (sqlite3_column_type(m_statement, column) == SQLITE_INTEGER)
            return sqlite3_column_int(m_statement, column);
        return text(column);
    }

private:
    // Must stay above m_prepared, whose initialiser fills it in; declared below, its own null
    // would overwrite the handle.
    sqlite3_stmt* m_statement = nullptr;
    int m_prepared;
};

SettingsDatabase::SettingsDatabase(std::string file) : m_file(std::move(file)) {}

SettingsDatabase::~SettingsDatabase() {
    close();
}

void SettingsDatabase::close() {
    sqlite3_close(m_connection);
    m_connection = nullptr;
}

int SettingsDatabase::run(const char* sql) {
    return sqlite3_exec(m_connection, sql, nullptr, nullptr, nullptr);
}

SettingsDatabase::Outcome SettingsDatabase::load(Values& values) {
    int result = sqlite3_open(m_file.c_str(), &m_connection);
    if (result == SQLITE_OK) {
        sqlite3_busy_timeout(m_connection, kBusyMilliseconds);
        // SQLite reads the file only when a statement needs it, so a file that is no database
        // shows up here and not in `sqlite3_open`.
        result = checkIntegrity();
    }
    if (result == SQLITE_OK)
        result = run(kPrepare);
    if (result == SQLITE_OK)
        result = readAll(values);
    if (result == SQLITE_OK)
        return Outcome::Loaded;

    Log::error("Settings", formatText("%s: %s", m_file.c_str(), sqlite3_errstr(result)));
    // Rows read before a failure must not pass for the settings.
    values.clear();
    // A plain error here means that the table is not the one we wrote.
    const bool damaged = result == SQLITE_CORRUPT || result == SQLITE_NOTADB || result == SQLITE_ERROR;
    // Other errors, such as a locked file, say nothing about the content, so they must not get the
    // file moved.
    return damaged ? Outcome::Damaged : Outcome::Unavailable;
}

int SettingsDatabase::checkIntegrity() {
    Statement check(m_connection, "PRAGMA integrity_check(1)");
    const int result = check.step();
    if (result != SQLITE_ROW)
        return result;
    return check.text(0) == "ok" ? SQLITE_OK : SQLITE_CORRUPT;
}

int SettingsDatabase::readAll(Values& values) {
    Statement rows(m_connection, "SELECT key, value FROM settings");
    int result = rows.step();
    for (; result == SQLITE_ROW; result = rows.step())
        values[rows.text(0)] = rows.value(1);
    return result == SQLITE_DONE ? SQLITE_OK : result;
}

bool SettingsDatabase::setAside() {
    // Closing would otherwise fold the log into the damaged file.
    sqlite3_db_config(m_connection, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    close();

    std::string aside = m_file + ".damaged";
    for (int number = 2; Files::instance().exists(aside); ++number)
        aside = m_file + ".damaged" + std::to_string(number);
    if (std::rename(m_file.c_str(), aside.c_str()) != 0)
        return false;
    // SQLite finds these files by the database's name, so any left behind would be matched with
    // the new file. Some may not exist, so the results are not checked.
    for (const char* companion : {"-wal", "-shm", "-journal"})
        std::rename((m_file + companion).c_str(), (aside + companion).c_str());
    Log::error("Settings",
               formatText("%s is damaged; it is kept as %s and the game starts afresh", m_file.c_str(), aside.c_str()));
    return true;
}

bool SettingsDatabase::store(const std::string& key, const Values& values) {
    const auto entry = values.find(key);
    const bool kept = entry != values.end();
    // A key without a value was removed; deleting one that was never saved still ends in
    // SQLITE_DONE.
    Statement change(m_connection, kept ? "REPLACE INTO settings VALUES (?, ?)" : "DELETE FROM settings WHERE key = ?");
    change.bind(1, key);
    if (kept)
        std::visit([&](const auto& value) { change.bind(2, value); }, entry->second);
    return change.step() == SQLITE_DONE;
}

bool SettingsDatabase::commit(const std::set<std::string>& keys, const Values& values) {
    // IMMEDIATE takes the write lock at once, so a lock held elsewhere fails the commit before any
    // row is changed.
    if (run("BEGIN IMMEDIATE") == SQLITE_OK &&
        std::ranges::all_of(keys, [&](const std::string& key) { return store(key, values); }) &&
        run("COMMIT") == SQLITE_OK)
        return true;

    // The message is read before the rollback, which would replace it.
    Log::error("Settings", formatText("cannot save to %s: %s", m_file.c_str(), sqlite3_errmsg(m_connection)));
    // A failed step can leave the transaction open, and then the next BEGIN would fail.
    run("ROLLBACK");
    return false;
}

} // namespace vellora
