#include "platform/sqlite_settings.h"

#include <sqlite3.h>

#include "engine/base/log.h"

namespace stone {
namespace {

namespace fs = std::filesystem;

/// How long to wait for another program that is writing the same file.
constexpr int kBusyTimeoutMs = 200;

using Statement = std::unique_ptr<sqlite3_stmt, decltype(&sqlite3_finalize)>;

Statement Prepare(sqlite3* database, const char* sql) {
    sqlite3_stmt* statement = nullptr;
    sqlite3_prepare_v2(database, sql, -1, &statement, nullptr);
    return {statement, sqlite3_finalize};
}

std::string TextAt(const Statement& row, int column) {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(row.get(), column));
    return text ? std::string(text, sqlite3_column_bytes(row.get(), column)) : std::string();
}

void BindText(const Statement& statement, int index, const std::string& text) {
    sqlite3_bind_text64(statement.get(), index, text.data(), text.size(), SQLITE_STATIC, SQLITE_UTF8);
}

/// The content is at fault rather than the machine. A plain error means a "settings" table of another shape.
bool IsDamage(int result) {
    return result == SQLITE_NOTADB || result == SQLITE_CORRUPT || result == SQLITE_ERROR;
}

}  // namespace

SqliteSettings::SqliteSettings(fs::path file) : m_file(std::move(file)), m_database(nullptr, sqlite3_close) {
    std::error_code ignored;
    fs::create_directories(m_file.parent_path(), ignored);

    Table values;
    int result = Open(values);
    if (IsDamage(result) && MoveAside()) result = Open(values);  // the rows read before the damage carry over
    if (result == SQLITE_OK && !values.empty()) {
        // Writing back what was read finds out now, not at the first flush, that the file is read-only.
        result = WriteAll({values.begin(), values.end()});
    } else if (result != SQLITE_OK) {
        // A save that could not be read must not be written over with a new player's values later on.
        ReadWithoutLocks(values);
        m_database.reset();
    }
    Restore(std::move(values), Report(result));
}

bool SqliteSettings::Write(const Changes& changes) {
    return m_database && Report(WriteAll(changes));
}

int SqliteSettings::Open(Table& values) {
    sqlite3* database = nullptr;
    int result = sqlite3_open(m_file.c_str(), &database);
    m_database.reset(database);
    if (result != SQLITE_OK) return result;

    sqlite3_busy_timeout(database, kBusyTimeoutMs);
    result = Execute(
        "PRAGMA journal_mode=WAL; PRAGMA synchronous=NORMAL;"
        "CREATE TABLE IF NOT EXISTS settings(key TEXT PRIMARY KEY, value)");
    if (result == SQLITE_OK) result = ReadAll(values);
    // Damage to the index or the free pages does not show in reading, but would fail every flush.
    if (result == SQLITE_OK) {
        const Statement check = Prepare(database, "PRAGMA integrity_check(1)");
        if (sqlite3_step(check.get()) != SQLITE_ROW) return sqlite3_errcode(database);
        if (TextAt(check, 0) != "ok") return SQLITE_CORRUPT;
    }
    return result;
}

int SqliteSettings::ReadAll(Table& values) {
    const Statement row = Prepare(m_database.get(), "SELECT key, value FROM settings WHERE value IS NOT NULL");
    if (!row) return sqlite3_errcode(m_database.get());

    int result = SQLITE_OK;
    while ((result = sqlite3_step(row.get())) == SQLITE_ROW) {
        const bool isInteger = sqlite3_column_type(row.get(), 1) == SQLITE_INTEGER;
        values[TextAt(row, 0)] = isInteger ? Value(std::int64_t{sqlite3_column_int64(row.get(), 1)}) : TextAt(row, 1);
    }
    return result == SQLITE_DONE ? SQLITE_OK : result;
}

int SqliteSettings::WriteAll(const Changes& changes) {
    const Statement put = Prepare(m_database.get(), "INSERT OR REPLACE INTO settings(key, value) VALUES(?, ?)");
    int result = put ? Execute("BEGIN IMMEDIATE") : sqlite3_errcode(m_database.get());
    for (const auto& [key, value] : changes) {
        if (result != SQLITE_OK) break;
        BindText(put, 1, key);
        if (!value) {
            sqlite3_bind_null(put.get(), 2);
        } else if (const auto* text = std::get_if<std::string>(&*value)) {
            BindText(put, 2, *text);
        } else {
            sqlite3_bind_int64(put.get(), 2, std::get<std::int64_t>(*value));
        }
        sqlite3_step(put.get());
        result = sqlite3_reset(put.get());
    }
    if (result == SQLITE_OK) result = Execute("DELETE FROM settings WHERE value IS NULL; COMMIT");
    if (result != SQLITE_OK) Execute("ROLLBACK");
    return result;
}

int SqliteSettings::Execute(const char* sql) {
    return sqlite3_exec(m_database.get(), sql, nullptr, nullptr, nullptr);
}

/// Even reading in WAL mode makes a file beside the save, which an unwritable folder or a full disk refuses.
void SqliteSettings::ReadWithoutLocks(Table& values) {
    std::string uri = "file:";
    for (const unsigned char letter : m_file.string()) uri += fmt::format("%{:02x}", letter);
    uri += "?immutable=1";

    sqlite3* database = nullptr;
    const int result = sqlite3_open_v2(uri.c_str(), &database, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr);
    m_database.reset(database);
    if (result == SQLITE_OK) ReadAll(values);
}

bool SqliteSettings::MoveAside() {
    if (m_database) sqlite3_db_config(m_database.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    m_database.reset();

    std::error_code error;
    std::string aside;
    for (int number = 1; aside.empty() || fs::exists(aside, error); ++number) {
        aside = fmt::format("{}.damaged-{}", m_file.string(), number);
    }
    fs::rename(m_file, aside, error);
    if (error) return false;

    for (const char* companion : {"-wal", "-shm"}) fs::rename(m_file.string() + companion, aside + companion, error);
    log::Warning("The saved game is damaged; it has been kept as {}", aside);
    return true;
}

bool SqliteSettings::Report(int result) {
    const bool failed = result != SQLITE_OK;
    if (failed && !m_warned)
        log::Warning("Progress is not being saved: {}: {}", m_file.string(), sqlite3_errstr(result));
    if (!failed && m_warned) log::Info("Progress is being saved again");
    m_warned = failed;
    return !failed;
}

}  // namespace stone
