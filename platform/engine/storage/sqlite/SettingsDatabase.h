#pragma once

#include "engine/storage/Settings.h"

struct sqlite3;

namespace vellora {

/// The SQLite file behind `Settings`.
class SettingsDatabase {
public:
    using Values = std::map<std::string, Settings::Stored>;
    enum class Outcome { Loaded, Damaged, Unavailable };

    explicit SettingsDatabase(std::string file);
    SettingsDatabase(const SettingsDatabase&) = delete;
    SettingsDatabase& operator=(const SettingsDatabase&) = delete;
    ~SettingsDatabase();

    /// Opens or creates the file and reads all of it; logs the reason unless it is loaded.
    Outcome load(Values& values);
    /// Closes the file and moves it to a name that is not yet taken.
    bool setAside();
    /// Stores the values of these keys, and deletes the keys that have none, in one transaction.
    bool commit(const std::set<std::string>& keys, const Values& values);

private:
    class Statement;

    int run(const char* sql);
    int checkIntegrity();
    int readAll(Values& values);
    bool store(const std::string& key, const Values& values);
    void close();

    std::string m_file;
    sqlite3* m_connection = nullptr;
};

} // namespace vellora
