#pragma once

#include "framework/nodes/QVSprite.h"

#include <array>
#include <string_view>

namespace vellora {

class Action;

/// A decoration of the home map, which fidgets in a way that depends on its name.
class FurnItem : public QVSprite {
public:
    /// The nodes of the home map that are decorations.
    static constexpr std::array<std::string_view, 14> kNames{"eattable01", "eatchar", "chahu",    "petbg05", "petbg06",
                                                             "tiara",      "food",    "paper",    "yifu",    "rabbit",
                                                             "pets",       "n03",     "potionbg", "horse01"};

    static FurnItem* create() { return make<FurnItem>(); }
    /// Two little hops and a pause, for ever.
    static Action* hopping(float pause);

    /// Starts, or restarts, the idle animation of that name.
    void initPlayAni(const std::string& name);

private:
    void playItemAni();
    void playUpAndDownAni(float pause);
    void playSwingAni();
    void onPlayHorseAni();

    std::string m_itemName;
};

} // namespace vellora
