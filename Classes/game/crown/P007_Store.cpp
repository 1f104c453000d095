/*
 * Writes a crown to the settings as file names and numbers, under keys made of a name, a place and
 * a slot, and builds sprites from them again. Saving, loading and moving entries down a place
 * share these keys, so a change to one of them has to be made in the others.
 */
#include "game/crown/P007.h"

#include "engine/storage/Numbers.h"
#include "engine/storage/Settings.h"

#include <algorithm>

// Crowns kept as descriptions in the settings. The album keeps pictures instead, so the game itself stores none.

namespace vellora {
namespace {

constexpr int kPlaces = 15;
constexpr const char* kStoneKeys[] = {"stone", "stone_posx", "stone_posy", "stone_scale"};

std::string keyOf(const char* name, int place) {
    return name + std::to_string(place);
}

// Place 1, slot 2 gives stone12, and place 11, slot 2 gives stone112. The last digit is the slot
// as long as a crown has at most ten.
std::string keyOf(const char* name, int place, int slot) {
    return keyOf(name, place) + std::to_string(slot);
}

int storedSlotCount(int place) {
    // A damaged count cannot send the loops below zero or past seven stones.
    return std::clamp(Settings::instance().getInt(keyOf("stone_num", place)), 0, P007::kStoneKinds);
}

void storeNumber(const std::string& key, float number) {
    Settings::instance().setString(key, std::to_string(number));
}

float storedNumber(const std::string& key) {
    // Text that is not a number counts as 0.
    return saturatedFloat(parseNumber(Settings::instance().getString(key)).value_or(0));
}

} // namespace

void P007::saveDIYCrown(QVSprite* crown, int place) {
    Settings& settings = Settings::instance();
    settings.setString(keyOf("crown", place), crown->getSpriteFileName());
    int index = 0;
    for (const QVSprite* slot : slotsOf(crown)) {
        settings.setString(keyOf("stone", place, index), slot->getSpriteFileName());
        storeNumber(keyOf("stone_posx", place, index), slot->getPositionX());
        storeNumber(keyOf("stone_posy", place, index), slot->getPositionY());
        storeNumber(keyOf("stone_scale", place, index), slot->getScale());
        ++index;
    }
    settings.setInt(keyOf("stone_num", place), index);
}

QVSprite* P007::creatDIYCrown(int place) {
    const Settings& settings = Settings::instance();
    const std::string file = settings.getString(keyOf("crown", place));
    QVSprite* crown = file.empty() ? nullptr : QVSprite::create(file);
    // A crown that could not be created ends the loop before it starts; a stone that could not is
    // left out, and the rest still follow.
    for (int index = 0; crown && index < storedSlotCount(place); ++index) {
        QVSprite* stone = QVSprite::create(settings.getString(keyOf("stone", place, index)));
        if (!stone)
            continue;
        stone->setPosition(storedNumber(keyOf("stone_posx", place, index)),
                           storedNumber(keyOf("stone_posy", place, index)));
        stone->setScale(storedNumber(keyOf("stone_scale", place, index)));
        crown->addChild(stone);
    }
    return crown;
}

void P007::coverFirstWhenOverflow() {
    Settings& settings = Settings::instance();
    // Going upwards copies each place down before it is overwritten: 1 to 0, then 2 to 1, up to 14
    // to 13. The crown in place 0 is lost, and 14 keeps its entry until another is saved there.
    for (int place = 1; place < kPlaces; ++place) {
        settings.setString(keyOf("crown", place - 1), settings.getString(keyOf("crown", place)));
        settings.setInt(keyOf("stone_num", place - 1), storedSlotCount(place));
        for (int index = 0; index < storedSlotCount(place); ++index) {
            for (const char* name : kStoneKeys)
                settings.setString(keyOf(name, place - 1, index), settings.getString(keyOf(name, place, index)));
        }
    }
}

} // namespace vellora
