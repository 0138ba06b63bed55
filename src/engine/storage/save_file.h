#pragma once

#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Statement.h>

#include <map>
#include <stdexcept>
#include <string>

// One SQLite file with the two tables of a save, each of JSON texts by key. Every failure throws.
class SaveFile {
public:
    using Table = std::map<std::string, std::string>;

    struct Contents {
        Table store, preferences;
    };

    // The file itself is at fault, not the disk or another program.
    struct Damaged : std::runtime_error {
        using std::runtime_error::runtime_error;
    };

    // Leaves the file as it is, damaged or not.
    static Contents Read(const std::string& path);
    // Whenever the process dies, the path holds either what it held before or all of the new file.
    static void Replace(const std::string& path, const Contents& contents);
    // Moves the file and its write-ahead log to a name that is not yet taken, and returns that.
    static std::string SetAside(const std::string& path);

    // Opens an existing save for many small writes.
    explicit SaveFile(const std::string& path);

    // Adds or overwrites these rows in one transaction.
    void Write(const Contents& rows);

private:
    SQLite::Database database;
    SQLite::Statement putStored, putPreference;
};
