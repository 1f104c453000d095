#pragma once

#include "tables/ConfigLanguageSetting.h"

#include <map>
#include <string>
#include <utility>
#include <vector>

namespace vellora {

/// Holds the table whose rows are of type `T`, and remembers the language they were built for.
///
/// `T` has a `key` and a static `InitData()`, which is called before each lookup or walk (`findRow` does so). The
/// table is made on first use, so other statics may rely on it. A row lives until the language changes.
template <typename T>
class ConfigDataTemplate {
public:
    ConfigDataTemplate() = delete;

    /// The rows in key order.
    static const std::map<std::string, T>& mapdata() { return state().mapdata; }
    /// The result of the last `Lis`.
    static const std::vector<const T*>& arr() { return state().arr; }
    /// Whether the rows are built.
    static bool isInstance() { return state().isInstance; }
    /// The language name of the last build, "None" before the first.
    static const std::string& lastLoadLanguage() { return state().lastLoadLanguage; }

    /// Deletes every row, so that the next `InitData()` builds the table again.
    static void Release() {
        state().mapdata.clear();
        state().arr.clear();
        state().isInstance = false;
    }

    /// Lists the rows of a key group ("Home", or one whole key) in key order; the next call refills the list.
    static const std::vector<const T*>& Lis(std::string group) {
        T::InitData();
        state().arr.clear();
        if (!group.ends_with(':')) {
            group += ':';
        }
        for (const auto& [key, row] : state().mapdata) {
            if ((key + ':').starts_with(group)) {
                state().arr.push_back(&row);
            }
        }
        return state().arr;
    }

private:
    friend T;

    struct State {
        std::map<std::string, T> mapdata;
        std::vector<const T*> arr;
        bool isInstance = false;
        std::string lastLoadLanguage = "None";
    };

    static State& state() {
        static State instance;
        return instance;
    }

    /// Empties a table that is stale or not yet built and answers true: the caller must then add its rows.
    static bool beginBuild() {
        std::string language = ConfigLanguageSetting::instance()->getCurLanguageName();
        if (state().isInstance && language == state().lastLoadLanguage) {
            return false;
        }
        Release();
        state().lastLoadLanguage = std::move(language);
        state().isInstance = true;
        return true;
    }

    static bool isChinese() { return state().lastLoadLanguage == "Chinese"; }

    /// Adds a row, unless an earlier one has its key.
    static void add(T row) {
        const std::string key = row.key;
        state().mapdata.try_emplace(key, std::move(row));
    }
};

/// The holder of a table whose rows come from an XML file.
template <typename T>
using ConfigDataTemplateXml = ConfigDataTemplate<T>;

/// The row with that key in the current language, or null: `findRow<ModelTemplate>("model1")`.
template <typename T>
const T* findRow(const std::string& key) {
    T::InitData();
    const auto& rows = ConfigDataTemplate<T>::mapdata();
    const auto found = rows.find(key);
    return found == rows.end() ? nullptr : &found->second;
}

} // namespace vellora
