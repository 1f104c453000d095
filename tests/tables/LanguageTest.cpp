/*
 * Tests how the current language is chosen at start: a stored number comes first, and the device's
 * locale decides if there is none. Releasing the instance stands for a restart, because the next
 * call of instance reads the sources again.
 */
#include "engine/storage/Settings.h"
#include "tables/ConfigLanguageSetting.h"

#include <gtest/gtest.h>

namespace vellora {
namespace {

TEST(LanguageTest, FollowsTheDeviceAndWritesNothing) {
    Device::setLocale("zh_CN.UTF-8");
    ConfigLanguageSetting::release();
    EXPECT_EQ(ConfigLanguageSetting::instance()->getCurLanguage(), LanguageType::Chinese);
    EXPECT_FALSE(Settings::instance().contains("LanguageType"));
}

TEST(LanguageTest, AStoredNumberWinsOverTheDevice) {
    Device::setLocale("zh_CN.UTF-8");
    // The stored -1 means to follow the device, here Chinese with the number 1. A number without a
    // name is called "Default" but is itself kept, so 13 stays 13.
    const std::pair<int, const char*> cases[] = {{-1, "Chinese"}, {0, "English"},  {6, "Default"}, {7, "Russian"},
                                                 {12, "Arabic"},  {13, "Default"}, {-2, "Default"}};
    for (const auto& [stored, name] : cases) {
        Settings::instance().setInt("LanguageType", stored);
        ConfigLanguageSetting::release();
        EXPECT_EQ(ConfigLanguageSetting::instance()->getCurLanguageName(), name) << stored;
        EXPECT_EQ(static_cast<int>(ConfigLanguageSetting::instance()->getCurLanguage()), stored == -1 ? 1 : stored);
    }
}

TEST(LanguageTest, AChosenLanguageIsReadAtTheNextStart) {
    ConfigLanguageSetting::instance()->setCurLanguage(LanguageType::Korean);
    ConfigLanguageSetting::release();
    EXPECT_EQ(ConfigLanguageSetting::instance()->getCurLanguageName(), "Korean");
}

} // namespace
} // namespace vellora
