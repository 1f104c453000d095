/*
 * Holds the game's language and derives it from a locale name by looking up the leading language
 * code, whose place in the table is the enum's number.
 */
#include "engine/core/Device.h"

#include <algorithm>
#include <array>

namespace vellora {
namespace {

// In the order of LanguageType.
constexpr std::array<std::string_view, 13> kLanguageCodes = {"en", "zh", "fr", "it", "de", "es", "nl",
                                                             "ru", "ko", "ja", "hu", "pt", "ar"};

LanguageType s_language = LanguageType::English;

} // namespace

LanguageType Device::language() {
    return s_language;
}

void Device::setLocale(std::string_view locale) {
    // "pt_BR.UTF-8" is cut to "pt", entry 11, which is Portuguese. A name without a separator is
    // compared whole, and case matters.
    const auto found = std::ranges::find(kLanguageCodes, locale.substr(0, locale.find_first_of("_-.@:")));
    s_language = found == kLanguageCodes.end() ? LanguageType::English
                                               : static_cast<LanguageType>(found - kLanguageCodes.begin());
}

} // namespace vellora
