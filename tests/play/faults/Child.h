#pragma once

#include "play/GamePlayer.h"

#include <deque>
#include <random>

namespace vellora {
class ZBPopupMenu;
}

namespace vellora::faults {

/// A small child with rough hands: taps and drags anywhere, a second finger, the back key, and the game sent to the
/// background and back, all at random but repeatable from one seed.
class Child {
public:
    using Place = GamePlayer::Place;

    Child(GamePlayer& player, unsigned seed);

    /// One gesture.
    void fidget();
    /// From wherever the game is, back to the home map by touch alone: keeps what the album offers, closes what is
    /// open, and taps the home button.
    void findTheWayHome(Place place = Place::current());

    /// What a failure report needs to know of where the game is.
    std::string describeTheGame() const;

private:
    std::string whereTheGameIs() const;
    /// Whether a dialog, a snapshot, a message of the host or an open corner menu covers the screen.
    bool isAnythingOpen() const;
    ZBPopupMenu* openMenu() const;
    Vec2 anywhere();
    /// The middle of a shown, enabled node that takes touches, or anywhere when there is none.
    Vec2 somethingToTouch();
    void tap();
    void drag(Vec2 from);
    void twoFingers();
    void backKey();

    float between(float low, float high) { return std::uniform_real_distribution(low, high)(m_random); }

    void remember(const std::string& gesture);

    GamePlayer& m_player;
    std::mt19937 m_random;
    std::deque<std::string> m_lastGestures;
};

/// Presses the first button of the host's message box, if one is shown.
bool dismissMessageBox(GamePlayer& player);

/// How many times a test does something: `fallback`, or the number in the environment variable when it is set.
int gesturesToMake(int fallback, const char* variable = "VELLORA_GESTURES");

} // namespace vellora::faults
