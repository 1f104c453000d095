#pragma once

#include <string_view>

namespace vellora {

/// The numbers are stored in the player's settings.
enum class LanguageType : int {
    English,
    Chinese,
    French,
    Italian,
    German,
    Spanish,
    Dutch,
    Russian,
    Korean,
    Japanese,
    Hungarian,
    Portuguese,
    Arabic,
};

/// Facts about the device that the game runs on.
class Device {
public:
    /// English until a locale is set.
    static LanguageType language();
    /// Takes the language from a locale name such as "zh_CN.UTF-8"; an unknown one means English.
    static void setLocale(std::string_view locale);
};

} // namespace vellora
