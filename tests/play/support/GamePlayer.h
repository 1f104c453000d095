#pragma once

#include "AppDelegate.h"
#include "common/scene/PBase.h"
#include "desktop/DesktopHost.h"
#include "rig/Player.h"

#include <gtest/gtest.h>

namespace vellora {

/// A child in front of the whole game, which it launches on the desktop host with the saves of `dataFolder`.
/// One game at a time: each launch starts as a fresh process would (see tests/fresh/), so the tests of a program can
/// follow one another in any order. `inOwnProcess` gives a launch a process of its own, as for a restart.
///
/// The test fails if the game has asked for anything that the content lacks, or a non-fatal assertion has fired.
class GamePlayer : public Player {
public:
    struct Options {
        float width = 1366;
        std::string locale = "en";
        unsigned seed = 1;
        int stars = 0; ///< Added to the profile before the launch.
    };

    GamePlayer() : GamePlayer(Options{}) {}
    explicit GamePlayer(const Options& options);
    ~GamePlayer() override;

    /// Saves the screen as build/screens/<name>-<width>.png, with "-zh" in Chinese.
    void snap(const std::string& name);

    // Getting about

    /// The game on the stage; null on the opening screens and behind the loading screen.
    PBase* game() const;
    bool isIn(GameNumber number) const;
    /// Waits until that game is on the stage and the loading screen has left it.
    PBase* waitForGame(GameNumber number, Place place = Place::current());
    template <class Game>
    Game* waitForGame(GameNumber number, Place place = Place::current()) {
        return dynamic_cast<Game*>(waitForGame(number, place));
    }
    /// From the launch: through letter and title, until the home map can be touched. At home it only waits for that.
    void reachHomeMap(Place place = Place::current());
    /// Reaches the home map, drags the room ("petp") into view, taps it, and waits for the loading screen to leave.
    PBase* enterRoom(std::string_view room, Place place = Place::current());
    /// As `enterRoom`, but returns as soon as the loading screen has started to come in.
    void openRoom(std::string_view room, Place place = Place::current());
    /// Taps the skip button, and waits until the talk has gone.
    void skipTalk(Place place = Place::current());
    /// Presses the back key, and waits until the home map can be touched.
    void goHome(Place place = Place::current());
    /// Waits out fireworks, star dialog and flying stars, and answers the album's question, if it is asked, until the
    /// home map can be touched. With a name, the question is snapped.
    void collectRewards(bool keepCreation = true, const std::string& snapName = {}, Place place = Place::current());
    /// Says yes to the purchase dialog that is opening, and waits until it has gone.
    void confirmPurchase(Place place = Place::current());
    void visitBackground(float seconds);

    // Touching

    /// Waits until the node is shown, enabled, on the screen and at rest, and taps it.
    void tapWhenReady(const Node* node, Place place = Place::current());
    void tapWhenReady(std::string_view name, Place place = Place::current()) {
        tapWhenReady(waitFor(name, place), place);
    }
    /// Drags the list that holds the node, slowly, until the node is in its window.
    void scrollTo(const Node* item, Place place = Place::current());
    /// Pulls an item out of its list, across the list's direction, and lets go of it at a world point.
    void pullOut(const Node* item, Vec2 to, Place place = Place::current());
    /// A framework node's box is its touch area.
    Rect boxOf(const Node& node) const override;

    static std::string photosFolder();
    /// Whether the home map is on the stage, at rest, with nothing pending, and its rooms can be touched.
    bool isHomeMapReady() const;

private:
    void dragMapTo(const Node& room, Place place);

    std::string m_snapSuffix;
    DesktopHost m_host;
    AppDelegate m_application;
};

/// A test that runs at both ends of the range of design widths: `TEST_P(Pet, ...) { GamePlayer player({.width =
/// GetParam()}); }`, with `using Pet = AtBothWidths;` and `INSTANTIATE_TEST_SUITE_P(, Pet, kBothWidths, widthName);`.
using AtBothWidths = testing::TestWithParam<float>;
inline const auto kBothWidths = testing::Values(1366.0f, 1024.0f);
std::string widthName(const testing::TestParamInfo<float>& info);

} // namespace vellora
