/*
 * Keeps the language in use in a single instance made on first demand. It comes from the stored
 * setting or, if that is missing or -1, from the device. Reading and changing it both end in
 * useLanguage, which keeps the value and its name in step.
 */
#include "tables/ConfigLanguageSetting.h"

#include "engine/storage/Settings.h"

#include <array>

namespace vellora {
namespace {

constexpr const char* kSettingKey = "LanguageType";
constexpr int kFollowDevice = -1;

constexpr const char* kChineseFolder = "zh-cn/";

constexpr const char* kUnnamed = "Default";
// Indexed by the value of LanguageType, so the order has to match that enum.
constexpr std::array kNames = {"English", "Chinese", "French",   "Italian",   "German",     "Spanish", kUnnamed,
                               "Russian", "Korean",  "Japanese", "Hungarian", "Portuguese", "Arabic"};

} // namespace

ConfigLanguageSetting* ConfigLanguageSetting::s_pInstance = nullptr;

ConfigLanguageSetting* ConfigLanguageSetting::instance() {
    if (!s_pInstance) {
        s_pInstance = new ConfigLanguageSetting;
        s_pInstance->queryUsedLanguage();
    }
    return s_pInstance;
}

// Pointers handed out by instance() are invalid afterwards. Calling this twice is harmless, since
// deleting null does nothing.
void ConfigLanguageSetting::release() {
    delete s_pInstance;
    s_pInstance = nullptr;
}

std::string ConfigLanguageSetting::calcLanguageName(LanguageType language) {
    // A negative value becomes a huge size_t, so the single comparison below sends it to "Default"
    // as well.
    const auto index = static_cast<size_t>(language);
    return index < kNames.size() ? kNames[index] : kUnnamed;
}

std::string ConfigLanguageSetting::contentFolderOf(LanguageType language) {
    return language == LanguageType::Chinese ? kChineseFolder : "";
}

LanguageType ConfigLanguageSetting::queryUsedLanguage() {
    const int stored = Settings::instance().getInt(kSettingKey, kFollowDevice);
    useLanguage(stored == kFollowDevice ? Device::language() : static_cast<LanguageType>(stored));
    return m_curLanguage;
}

void ConfigLanguageSetting::setCurLanguage(LanguageType language) {
    Settings::instance().setInt(kSettingKey, static_cast<int>(language));
    Settings::instance().flush();
    useLanguage(language);
}

void ConfigLanguageSetting::useLanguage(LanguageType language) {
    m_curLanguage = language;
    m_languageName = calcLanguageName(language);
}

} // namespace vellora
