#pragma once

namespace vellora {

/// The kinds of thing that the album keeps. The numbers are saved, and are the types of the album table.
enum class AtlasType {
    Crown = 1,
    Vase = 2,
    Dress = 3,
    Pony = 4,
    LongNecklace = 5,
    ShortNecklace = 6,
    Necklace = 7, ///< Both strands; its album holds the other two kinds as well.
    Pet = 8,
    Flower = 9,
    None = 10,
};

} // namespace vellora
