#include "engine/storage/save_file.h"

#include <SQLiteCpp/Transaction.h>
#include <sqlite3.h>

#include <filesystem>

namespace fs = std::filesystem;

namespace {

constexpr int OPENING_PATIENCE_MS = 500;
// SQLite keeps the latest commits and their index beside the file.
constexpr const char* FILE_SUFFIXES[] = {"", "-wal", "-shm"};

std::string PutInto(const std::string& table) {
    return "INSERT INTO " + table + " VALUES (?, ?) ON CONFLICT (key) DO UPDATE SET value = excluded.value";
}

void PutRows(SQLite::Statement& put, const SaveFile::Table& rows) {
    for (const auto& [key, text] : rows) {
        put.tryReset();
        put.bind(1, key);
        put.bind(2, text);
        put.exec();
    }
}

SaveFile::Table ReadTable(const SQLite::Database& database, const std::string& table) {
    SaveFile::Table rows;
    SQLite::Statement query(database, "SELECT key, value FROM " + table);
    while (query.executeStep()) rows[query.getColumn(0).getString()] = query.getColumn(1).getString();
    return rows;
}

bool MeansDamage(int errorCode) {
    // The plain error is what a missing table gives.
    return errorCode == SQLITE_CORRUPT || errorCode == SQLITE_NOTADB || errorCode == SQLITE_ERROR;
}

void RemoveLogOf(const std::string& path) {
    fs::remove(path + "-wal");
    fs::remove(path + "-shm");
}

void CreateTables(const std::string& path) {
    SQLite::Database(path, SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE)
        .exec(
            "PRAGMA journal_mode = OFF; PRAGMA synchronous = OFF;"
            "CREATE TABLE store(key TEXT PRIMARY KEY, value TEXT);"
            "CREATE TABLE preferences(key TEXT PRIMARY KEY, value TEXT);");
}

} // namespace

SaveFile::Contents SaveFile::Read(const std::string& path) {
    // SQLite would take an empty file for a new database and delete its log.
    if (fs::file_size(path) == 0) throw Damaged("the file is empty");
    try {
        SQLite::Database database(path, SQLite::OPEN_READWRITE, OPENING_PATIENCE_MS);
        sqlite3_db_config(database.getHandle(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
        if (database.execAndGet("PRAGMA integrity_check").getString() != "ok") {
            throw Damaged("its pages do not fit together");
        }
        return {ReadTable(database, "store"), ReadTable(database, "preferences")};
    } catch (const SQLite::Exception& error) {
        if (MeansDamage(error.getErrorCode())) throw Damaged(error.what());
        throw;
    }
}

void SaveFile::Replace(const std::string& path, const Contents& contents) {
    const std::string draft = path + ".new";
    fs::remove(draft);
    RemoveLogOf(draft);
    CreateTables(draft);
    {
        SaveFile file(draft);
        file.Write(contents);
        // Folds the log into the file and waits for the disk, so that the one file is all of it.
        file.database.exec("PRAGMA journal_mode = DELETE");
    }
    RemoveLogOf(path);
    fs::rename(draft, path);
}

std::string SaveFile::SetAside(const std::string& path) {
    std::string aside;
    int number = 0;
    do {
        aside = path + ".unreadable-" + std::to_string(++number);
    } while (fs::exists(aside));

    for (const char* suffix : FILE_SUFFIXES) {
        if (fs::exists(path + suffix)) fs::rename(path + suffix, aside + suffix);
    }
    return aside;
}

SaveFile::SaveFile(const std::string& path)
    : database(path, SQLite::OPEN_READWRITE, OPENING_PATIENCE_MS),
      putStored(database, PutInto("store")),
      putPreference(database, PutInto("preferences")) {
    // The game saves several times a second, so a commit does not wait for the disk. It still outlives
    // the process; a power cut can cost the latest commits, but never the file.
    database.exec("PRAGMA journal_mode = WAL; PRAGMA synchronous = NORMAL");
    // Play never stalls for another program's lock: the next save tries again.
    database.setBusyTimeout(0);
}

void SaveFile::Write(const Contents& rows) {
    SQLite::Transaction transaction(database);
    try {
        PutRows(putStored, rows.store);
        PutRows(putPreference, rows.preferences);
    } catch (const SQLite::Exception&) {
        // A statement that met a lock stays under way, and would stand in the way of later commits.
        putStored.tryReset();
        putPreference.tryReset();
        throw;
    }
    transaction.commit();
}
