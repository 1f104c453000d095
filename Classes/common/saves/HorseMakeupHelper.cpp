/*
 * Stores the pony's looks as one integer per category in Settings, once for the buffer and once
 * for each ring slot. Edits go to the buffer; saveBufferModel copies it to the next slot and
 * clears it, and syncBufferModel copies the latest slot back. Items are read through readItem, so
 * a damaged value comes out as the plain item.
 */
#include "common/saves/HorseMakeupHelper.h"

#include "common/saves/RingCounter.h"
#include "engine/storage/Settings.h"
#include "framework/utils/QVUtils.h"

namespace vellora {

namespace {

using Category = HorseMakeupCategory;

constexpr Category kCategories[] = {Category::Hair, Category::Head, Category::Body, Category::Shoe};
// Indexed by the enum's value, so the order must match HorseMakeupCategory.
constexpr const char* kPrefixes[] = {"horseHair_", "horseHead_", "horseBody_", "horseShoe_"};
constexpr const char* kLatestKey = "P009_makeup_model_no";
/// Items are numbered with two digits, so anything beyond is damage.
constexpr int kLastItem = 98;

std::string bufferKey(Category category) {
    return "P009_makeup_" + HorseMakeupHelper::getItemPrefix(category);
}

std::string slotKey(int slot, Category category) {
    return QVUtils::stringAddInt("P009_makeup_model_", slot, 2) + "_" + HorseMakeupHelper::getItemPrefix(category);
}

// Hair alone is asked, because saveBufferModel writes the four categories of a slot together.
bool hasLook(int slot) {
    return Settings::instance().contains(slotKey(slot, Category::Hair));
}

// The lowest item allowed is the category's default: -1 is valid for Head but becomes 0 for Hair,
// and 99 becomes the default for either.
int readItem(const std::string& key, Category category) {
    const int plain = HorseMakeupHelper::getDefaultItem(category);
    const int item = Settings::instance().getInt(key, plain);
    return item < plain || item > kLastItem ? plain : item;
}

} // namespace

std::string HorseMakeupHelper::getItemPrefix(Category category) {
    const int index = static_cast<int>(category);
    return index >= 0 && index < kCategoryCount ? kPrefixes[index] : "";
}

int HorseMakeupHelper::getDefaultItem(Category category) {
    return category == Category::Hair ? 0 : kNoItem;
}

int HorseMakeupHelper::getSelectedItemInBufferModel(Category category) {
    return readItem(bufferKey(category), category);
}

void HorseMakeupHelper::saveSelectedItemInBufferModel(Category category, int item) {
    Settings::instance().setInt(bufferKey(category), item);
    Settings::instance().flush();
}

void HorseMakeupHelper::clearBufferModel() {
    for (const Category category : kCategories)
        Settings::instance().setInt(bufferKey(category), getDefaultItem(category));
    Settings::instance().flush();
}

void HorseMakeupHelper::syncBufferModel() {
    const int latest = getLatestModelNo();
    for (const Category category : kCategories) {
        // The number counts on past the ring, so 17 reads slot 2.
        const int item =
            latest < 0 ? getDefaultItem(category) : getSelectedItemInSavedModel(latest % kRingSize, category);
        saveSelectedItemInBufferModel(category, item);
    }
}

bool HorseMakeupHelper::saveBufferModel() {
    return Settings::instance().transact([] {
        // With slots 0 to 4 taken and the latest number lost, -1 + 1 gives 0, which is taken, so
        // the first free slot, 5, is used. In a full ring 14 leads to 15, which overwrites slot 0.
        const int number = trustedRingCounter(getLatestModelNo() + 1, kRingSize, hasLook);
        saveLatestModelNo(number);
        for (const Category category : kCategories)
            Settings::instance().setInt(slotKey(number % kRingSize, category), getSelectedItemInBufferModel(category));
        // Comes last, since it overwrites the buffer that the loop reads.
        clearBufferModel();
    });
}

int HorseMakeupHelper::getLatestModelNo() {
    const int number = Settings::instance().getInt(kLatestKey, -1);
    return number < 0 ? -1 : soundRingCounter(number, kRingSize);
}

void HorseMakeupHelper::saveLatestModelNo(int number) {
    Settings::instance().setInt(kLatestKey, number);
    Settings::instance().flush();
}

int HorseMakeupHelper::getSelectedItemInSavedModel(int slot, Category category) {
    return readItem(slotKey(slot, category), category);
}

} // namespace vellora
