#pragma once

namespace vellora {

/// The families of items that may cost stars. The names are those in the price table's keys.
enum class LockCategory {
    Bed = 1,
    Carpet,
    Chest,
    Decorate,
    Mirror,
    Window,
    Cappa,
    Dress,
    Gloves,
    Hair,
    Necklace,
    Tiara,
    Bottle,
    Crystal,
    Herb,
    MagicFlower,
    Pan,
    Potion,
    Texture,
    WandBody,
    WandDeco,
    WandHead,
    WandHandle,
    MagicFood,
    MagicPotion,
    NecklaceColor,
    NecklaceStyle,
    Gem,
    TiaraDeco,
    TiaraStyle,
    DressDeco,
    DressColor,
    DressStyle,
    Stamp,
    HorseHair,
    HorseShoe,
    HorseBody,
    HorseHead,
    Blossom,
    Vase,
    Chara,
    Chair,
    RoomDeco,
    TableCloth,
    Dessert,
};

enum class LockStatus { Available = 1, Price = 2 };

} // namespace vellora
