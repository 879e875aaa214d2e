#pragma once

#include <filesystem>
#include <memory>

#include "engine/base/settings.h"

struct sqlite3;

namespace stone {

/// The settings store in an SQLite file; a flush is one transaction.
///
/// A damaged file is renamed to "<file>.damaged-N" and a new one begun. When the file cannot be opened or written
/// (an unwritable folder, a full disk) the store runs on in memory, logs a warning, and `IsSaving` is false.
class SqliteSettings final : public Settings {
public:
    explicit SqliteSettings(std::filesystem::path file);

private:
    bool Write(const Changes& changes) override;

    // These return an SQLite result code.
    int Open(Table& values);
    int ReadAll(Table& values);
    int WriteAll(const Changes& changes);
    int Execute(const char* sql);

    void ReadWithoutLocks(Table& values);
    bool MoveAside();
    /// Warns when saving stops, once however many flushes fail. Returns whether `result` is a success.
    bool Report(int result);

    std::filesystem::path m_file;
    std::unique_ptr<sqlite3, int (*)(sqlite3*)> m_database;
    bool m_warned = false;
};

}  // namespace stone
