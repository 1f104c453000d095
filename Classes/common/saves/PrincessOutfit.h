#pragma once

#include <string>

namespace vellora {

/// What the princess can change. A cappa is a cape, and her accessory is a necklace.
enum class PrincessMakeupKind { Hair, Crown, Dress, Glove, Cappa, Acc };

/// The outfit that the princess wears on every screen: one saved item of each kind.
class PrincessOutfit {
public:
    static constexpr int kKindCount = 6;
    /// No gloves, or no cape.
    static constexpr int kNoItem = -1;
    /// Crowns, dresses and necklaces from this item on are the player's own designs.
    static constexpr int kFirstDesign = 10;
    static constexpr int kDesignCount = 15;

    PrincessOutfit() = delete;

    /// The kind's word in settings keys and icon names, such as "hair"; empty for an unknown kind.
    static std::string getItemPrefix(PrincessMakeupKind kind);
    /// Does not flush the settings.
    static void saveMakeupItem(PrincessMakeupKind kind, int item);
    /// To begin with she wears the first item of each kind, but no gloves and no cape.
    static int getSavedMakeupItem(PrincessMakeupKind kind);
};

} // namespace vellora
