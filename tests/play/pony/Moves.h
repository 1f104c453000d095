#pragma once

#include "common/saves/HorseMakeupHelper.h"
#include "game/pony/P009_Clean.h"

namespace vellora {
class GamePlayer;
class HorseMakeupMenuItem;
class P009_Makeup;
} // namespace vellora

namespace vellora::pony {

/// From the home map: washes and dresses the pony for three stars, keeps her look, and is home again.
void playPony(GamePlayer& player);

/// A child at the pony's bath. Each task leaves the tool back in the list.
class Groom {
public:
    /// Enters from the home map, skips the talk and waits for the tools.
    explicit Groom(GamePlayer& player);

    P009_Clean& scene() const { return *m_scene; }
    HorseModel& horse() const { return *m_scene->getHorse(); }
    /// A point of the pony's rectangle, in fractions of it.
    Vec2 onHorse(float across, float up) const;

    /// Drags a tool out of the list and keeps hold of it.
    void take(P009_Clean::Tool tool);
    /// Moves the finger so that the tool in hand comes to a world point.
    void carryTo(Vec2 world, float seconds = 0.2f);
    void putBack();

    /// These three leave the tool in hand.
    void lather();
    void rinse();
    void rubDry();
    void wash();
    void towel();
    void blowDry();
    /// One cut takes three tufts.
    void snip();
    void cutMane();
    void comb();
    /// Brings the toothbrush to her mouth, and waits until the big one can be taken.
    void openMouth();
    /// Brushes until the last tooth is clean, and lifts the finger.
    void scrubTeeth();
    void brushTeeth();
    void waitForMouthToClose();

    /// When set, each task saves a screenshot while its tool is at work.
    bool takesPictures = false;

private:
    void snap(const char* stage);
    Vec2 spotOnCoat(int tag) const;

    GamePlayer& m_player;
    P009_Clean* m_scene = nullptr;
    Vec2 m_grip{0, 0}; ///< From the tool to the finger.
};

/// Taps the bath's next button, and waits until the make-up menu can be used.
P009_Makeup& goToMakeup(GamePlayer& player);
/// Taps a category, and waits until its panel has come to rest, open or shut.
void tapCategory(GamePlayer& player, HorseMakeupCategory category);
/// An item of the open category.
HorseMakeupMenuItem* menuItem(GamePlayer& player, int index);
/// Scrolls to an item of the open category and taps it, late enough for the tap to count.
void tapItem(GamePlayer& player, int index);

} // namespace vellora::pony
