/*
 * Serves settings from a map in memory and saves them to a database in batches. Setters change the
 * map and note the key in m_changedKeys; `flush` hands both to the database and empties the set
 * once they are saved. A noted key that is absent from the map stands for a deletion.
 * `commitPending` flushes what callers did not.
 */
#include "engine/storage/Settings.h"

#include "engine/storage/sqlite/SettingsDatabase.h"

#include <utility>

namespace vellora {

namespace {

// A full disk must not cost a failed commit and a log line in every frame.
constexpr int kFramesBetweenRetries = 300;

} // namespace

Settings& Settings::instance() {
    static Settings s_instance;
    return s_instance;
}

Settings::Settings() = default;

Settings::~Settings() {
    close();
}

bool Settings::open(const std::string& file) {
    using Outcome = SettingsDatabase::Outcome;
    close();
    auto database = std::make_unique<SettingsDatabase>(file);
    Outcome outcome = database->load(m_values);
    // Once the damaged file is moved away, the second load creates a fresh one under the same
    // name.
    if (outcome == Outcome::Damaged && database->setAside())
        outcome = database->load(m_values);
    if (outcome == Outcome::Loaded)
        m_database = std::move(database);
    return m_database != nullptr;
}

void Settings::close() {
    flush();
    m_database.reset();
    m_values.clear();
    m_changedKeys.clear();
    m_framesUntilRetry = 0;
}

template <typename T>
T Settings::get(const std::string& key, const T& fallback) const {
    const auto entry = m_values.find(key);
    // Null both for a missing key and for a value of the other type.
    const T* value = entry == m_values.end() ? nullptr : std::get_if<T>(&entry->second);
    return value ? *value : fallback;
}

bool Settings::getBool(const std::string& key, bool fallback) const {
    return getInt(key, fallback ? 1 : 0) != 0;
}

int Settings::getInt(const std::string& key, int fallback) const {
    return get(key, fallback);
}

std::string Settings::getString(const std::string& key, const std::string& fallback) const {
    return get(key, fallback);
}

bool Settings::contains(const std::string& key) const {
    return m_values.contains(key);
}

void Settings::set(const std::string& key, Stored value) {
    const auto entry = m_values.find(key);
    // Storing an equal value marks nothing, so it causes no commit.
    if (entry != m_values.end() && entry->second == value)
        return;
    m_values[key] = std::move(value);
    m_changedKeys.insert(key);
}

void Settings::setBool(const std::string& key, bool value) {
    set(key, value ? 1 : 0);
}

void Settings::setInt(const std::string& key, int value) {
    set(key, value);
}

void Settings::setString(const std::string& key, const std::string& value) {
    set(key, value);
}

void Settings::remove(const std::string& key) {
    if (m_values.erase(key) > 0)
        m_changedKeys.insert(key);
}

bool Settings::flush() {
    if (m_changedKeys.empty() || m_transacting)
        return true;
    const bool saved = m_database && m_database->commit(m_changedKeys, m_values);
    if (saved)
        m_changedKeys.clear();
    // After a failure the next 300 calls of `commitPending` only count down; a direct `flush`
    // ignores the count.
    m_framesUntilRetry = saved ? 0 : kFramesBetweenRetries;
    return saved;
}

bool Settings::transact(const std::function<void()>& changes) {
    // These copies let a failed commit put back both the values and the keys that were already
    // pending.
    auto values = m_values;
    auto changedKeys = m_changedKeys;
    // While the flag is set `flush` does nothing and reports success, so a nested call leaves the
    // commit to the outermost one.
    const bool nested = std::exchange(m_transacting, true);
    changes();
    m_transacting = nested;
    if (flush())
        return true;
    m_values = std::move(values);
    m_changedKeys = std::move(changedKeys);
    return false;
}

void Settings::commitPending() {
    if (m_framesUntilRetry > 0)
        --m_framesUntilRetry;
    else
        flush();
}

} // namespace vellora
