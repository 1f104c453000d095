#pragma once

#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <variant>

namespace vellora {

class SettingsDatabase;

/// The player's saved booleans, integers and texts under case-sensitive keys; game thread only.
///
/// Booleans and integers read as each other; a text read as a number, or the reverse, gives the fallback. Until `open`
/// is called the values live in memory only.
class Settings {
public:
    static Settings& instance();
    Settings();
    ~Settings();

    /// Loads or creates the file, setting a damaged one aside first; false when nothing can be saved there.
    bool open(const std::string& file);
    /// Commits what is pending, closes the file and forgets all values.
    void close();

    bool getBool(const std::string& key, bool fallback = false) const;
    int getInt(const std::string& key, int fallback = 0) const;
    std::string getString(const std::string& key, const std::string& fallback = {}) const;
    /// Whether anything is stored under the key.
    bool contains(const std::string& key) const;

    void setBool(const std::string& key, bool value);
    void setInt(const std::string& key, int value);
    void setString(const std::string& key, const std::string& value);
    /// Forgets a key.
    void remove(const std::string& key);

    /// Commits every change so far, durably and all or nothing; on failure logs, keeps them pending and gives false.
    bool flush();
    /// Commits what `changes` writes as one step, whatever it flushes itself; on failure undoes it and gives false.
    bool transact(const std::function<void()>& changes);
    /// The end-of-frame commit of changes that nobody flushed; costs nothing when there are none.
    void commitPending();

    using Stored = std::variant<int, std::string>;

private:
    template <typename T>
    T get(const std::string& key, const T& fallback) const;
    void set(const std::string& key, Stored value);

    std::unique_ptr<SettingsDatabase> m_database;
    std::map<std::string, Stored> m_values;
    std::set<std::string> m_changedKeys;
    int m_framesUntilRetry = 0;
    bool m_transacting = false;
};

} // namespace vellora
