#pragma once

#include <string>

namespace vellora {

/// What the pony can change. Its body is a dress with wings.
enum class HorseMakeupCategory { Hair, Head, Body, Shoe };

/// The pony's looks in the settings: the one being made (the buffer), and a ring of those kept in the album.
class HorseMakeupHelper {
public:
    static constexpr int kCategoryCount = 4;
    /// Look number n lies in slot n modulo this.
    static constexpr int kRingSize = 15;
    static constexpr int kNoItem = -1;

    HorseMakeupHelper() = delete;

    /// The category's word in settings keys and icon names, such as "horseHair_"; empty for an unknown category.
    static std::string getItemPrefix(HorseMakeupCategory category);
    /// The plain pony has the first mane and nothing else.
    static int getDefaultItem(HorseMakeupCategory category);

    static int getSelectedItemInBufferModel(HorseMakeupCategory category);
    static void saveSelectedItemInBufferModel(HorseMakeupCategory category, int item);
    /// Makes the buffer the plain pony.
    static void clearBufferModel();
    /// Makes the buffer the latest kept look, or without one the plain pony.
    static void syncBufferModel();
    /// Keeps the buffer as the next look and clears it; false, with nothing changed, when that cannot be written.
    static bool saveBufferModel();

    /// How many looks were ever kept, less one.
    static int getLatestModelNo();
    static void saveLatestModelNo(int number);
    static int getSelectedItemInSavedModel(int slot, HorseMakeupCategory category);
};

} // namespace vellora
