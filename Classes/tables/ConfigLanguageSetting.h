#pragma once

#include "engine/core/Device.h"

#include <string>

namespace vellora {

/// The language that the game runs in: the setting "LanguageType", or else the device's.
class ConfigLanguageSetting {
public:
    /// The one instance, which reads the setting when it is first asked for.
    static ConfigLanguageSetting* instance();
    /// Deletes the instance; the next one reads the setting again.
    static void release();
    /// "English", "Chinese" and so on, or "Default" for a language without a name of its own.
    static std::string calcLanguageName(LanguageType language);
    /// The folder of the pictures and sounds made for a language, to be searched before the others; "" for none.
    static std::string contentFolderOf(LanguageType language);

    /// Reads the setting again and returns the language now in use.
    LanguageType queryUsedLanguage();
    /// Saves the language and switches to it; each table follows at its next lookup.
    void setCurLanguage(LanguageType language);
    LanguageType getCurLanguage() const { return m_curLanguage; }
    std::string getCurLanguageName() const { return m_languageName; }

private:
    ConfigLanguageSetting() = default;
    void useLanguage(LanguageType language);

    static ConfigLanguageSetting* s_pInstance;

    std::string m_languageName;
    LanguageType m_curLanguage{};
};

} // namespace vellora
