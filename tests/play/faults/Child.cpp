/*
 * Plays as a small child would, with weighted random touches, and then finds the way back to the
 * home map by touch alone. `fidget` makes one gesture and notes it in a short history, which the
 * gesture itself may add to. `findTheWayHome` looks at the game anew in each round and answers
 * whatever stands in the way with one step. When it gives up or a test fails, the descriptions
 * tell where the game is and what was done last.
 */
#include "faults/Child.h"

#include "common/album/SavePhoto.h"
#include "common/saves/GameManager.h"
#include "common/scene/Loading.h"
#include "engine/input/TouchInput.h"
#include "engine/scene/Director.h"
#include "framework/layout/QVLayerJsonPreload.h"
#include "framework/touch/QVBase.h"
#include "framework/widgets/ZBModalDialog.h"
#include "framework/widgets/ZBPopupMenu.h"
#include "framework/widgets/ZBSnapshotLayer.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

namespace vellora::faults {
namespace {

enum class Gesture { Tap, TapSomething, Drag, PullSomething, TwoFingers, BackKey, Background, Pause };

// One row of the gesture table; the weights need no fixed sum, as `fidget` adds them up.
struct Weighed {
    Gesture gesture;
    int weight; ///< How often it comes, out of the sum.
    const char* name;
};

constexpr Weighed kGestures[] = {
    {Gesture::Tap, 24, "tap"},
    {Gesture::TapSomething, 30, "tap something"},
    {Gesture::Drag, 14, "drag"},
    {Gesture::PullSomething, 12, "pull something"},
    {Gesture::TwoFingers, 8, "two fingers"},
    {Gesture::BackKey, 5, "back key"},
    {Gesture::Background, 2, "background"},
    {Gesture::Pause, 5, "pause"},
};
constexpr int kSecondFinger = 1;
/// Buttons that a parent presses to close what is open, in the order tried.
constexpr const char* kWaysOut[] = {"close", "cancel", "no", "OK", "home"};
// Each try waits at least half a second, so giving up takes 30 seconds or more.
constexpr int kMostTriesHome = 60;
constexpr int kPinchesToZoomOut = 3;
constexpr float kWideSpan = 500;
constexpr float kNarrowSpan = 100;

Rect screen() {
    return {{0, 0}, Director::instance().winSize()};
}

// Nodes that are not a QVBase take no touches here and give false, as do disabled or hidden ones.
bool isTouchable(Node& node) {
    auto* base = dynamic_cast<QVBase*>(&node);
    return base && base->isEnabled() && Player::isShown(&node);
}

} // namespace

// The seed fixes the random draws, but what they hit also depends on what the game shows at that
// moment.
Child::Child(GamePlayer& player, unsigned seed) : m_player(player), m_random(seed) {}

void Child::fidget() {
    int total = 0;
    for (const Weighed& each : kGestures)
        total += each.weight;
    int pick = std::uniform_int_distribution(0, total - 1)(m_random);
    const Weighed* chosen = std::begin(kGestures);
    // Walks along the table until the weights use up the pick. With a sum of 100, a pick of 30
    // leaves 6 after "tap", and 6 - 30 is below zero, so "tap something" is chosen. The pick is
    // below the sum, so the walk cannot run off the end.
    while ((pick -= chosen->weight) >= 0)
        ++chosen;
    // Noted before the gesture is made: `somethingToTouch` and the spot below add to this entry,
    // and it is already there if the gesture brings the game down.
    remember(chosen->name);
    switch (chosen->gesture) {
    case Gesture::Tap:
        tap();
        break;
    case Gesture::TapSomething: {
        const Vec2 spot = somethingToTouch();
        m_lastGestures.back() += formatText(" at (%.0f, %.0f)", spot.x, spot.y);
        m_player.tap(spot);
        break;
    }
    case Gesture::Drag:
        drag(anywhere());
        break;
    case Gesture::PullSomething:
        drag(somethingToTouch());
        break;
    case Gesture::TwoFingers:
        twoFingers();
        break;
    case Gesture::BackKey:
        backKey();
        break;
    case Gesture::Background:
        m_player.visitBackground(between(0.1f, 3));
        break;
    case Gesture::Pause:
        m_player.wait(between(0.05f, 1.5f));
        break;
    }
    // VELLORA_CHILD_TRACE=1 tells each gesture as it ends, for finding the one that did the damage.
    static const bool kTrace = std::getenv("VELLORA_CHILD_TRACE");
    if (kTrace)
        std::fprintf(stderr, "%s -> %s\n", m_lastGestures.back().c_str(), whereTheGameIs().c_str());
}

void Child::findTheWayHome(Place place) {
    // A dialog may open a moment after the tap that asked for it.
    constexpr int kChecksAtRest = 3;
    for (int tries = 0, atRest = 0; tries < kMostTriesHome; ++tries) {
        m_player.wait(0.5f);
        // Anything open, or a map that is not ready, starts the count again, so the three quiet
        // checks must come in a row.
        atRest = m_player.isHomeMapReady() && !isAnythingOpen() ? atRest + 1 : 0;
        if (atRest == kChecksAtRest) {
            // Zoomed in far, the rooms by the map's edge cannot be brought to the middle of the screen.
            for (int pinches = 0; pinches < kPinchesToZoomOut; ++pinches)
                m_player.pinch(screen().center(), kWideSpan, kNarrowSpan);
            m_player.wait(1);
            return;
        }
        // Quiet so far, but not for long enough: look again without touching anything.
        if (atRest > 0)
            continue;
        // Without a game the title screen is only certain when nothing is loading, fading or open;
        // otherwise a room may be about to appear.
        if (!m_player.game() && !Loading::s_isLoading && !Director::instance().isFading() && !isAnythingOpen()) {
            // Back on the title screen.
            m_player.reachHomeMap(place);
            return;
        }
        if (m_player.isIn(GameNumber::Home) && !m_player.isHomeMapReady() && !isAnythingOpen()) {
            // Rewards are on their way.
            m_player.waitUntil([&] { return m_player.isHomeMapReady() || m_player.find<SavePhoto>(); }, 30, place);
            continue;
        }
        if (dismissMessageBox(m_player))
            continue;
        if (const SavePhoto* offer = m_player.find<SavePhoto>()) {
            // A button that cannot be touched yet is left for the next round.
            if (Node* yes = m_player.find("yes", const_cast<SavePhoto*>(offer)); yes && isTouchable(*yes))
                m_player.tap(yes);
            continue;
        }
        if (const ZBPopupMenu* menu = openMenu()) {
            // The button that opened the menu also closes it.
            m_player.tap(m_player.find("menu", const_cast<ZBPopupMenu*>(menu)));
            continue;
        }
        // One press a round, as it may change the screen. "home" comes last, so that what lies on
        // top is closed before the room is left.
        for (const char* way : kWaysOut) {
            if (Node* button = m_player.find(way);
                button && isTouchable(*button) && screen().contains(m_player.boxOf(*button).center())) {
                m_player.tap(button);
                break;
            }
        }
    }
    m_player.giveUp("the home map cannot be reached by touch", place);
}

std::string Child::whereTheGameIs() const {
    PBase* game = m_player.game();
    std::string text = game ? formatText("game %d, %s", static_cast<int>(game->getGameNumber()),
                                         game->isEnabled() ? "enabled" : "disabled")
                            : "no game";
    text += formatText(", %zu commands pending", GameManager::sharedGameManager()->getCommands().size());
    if (Loading::s_isLoading)
        text += ", loading";
    if (Director::instance().isFading())
        text += ", fading";
    if (QVBase::globalMovingTouchId != QVBase::kNoTouch)
        text += formatText(", touch %d held", QVBase::globalMovingTouchId);
    if (const size_t fingers = Director::instance().touches().current().size())
        text += formatText(", %zu fingers down", fingers);
    if (const int preloads = QVLayerJsonPreload::getInstance()->getTaskCount())
        text += formatText(", %d preloads", preloads);
    // Looked for only when there is no game, where it tells whether the title screen can be used.
    if (Node* play = game ? nullptr : m_player.find("play"))
        text += formatText(", play %s%s", play->isVisible() ? "shown" : "hidden",
                           isTouchable(*play) ? " and touchable" : "");
    return text;
}

std::string Child::describeTheGame() const {
    std::string text = whereTheGameIs();
    for (const char* shown : {"talk", "messageBox", "yes", "skip", "home", "next"}) {
        if (m_player.find(shown))
            text += formatText(", \"%s\" shown", shown);
    }
    if (m_player.find<ZBModalDialog>())
        text += ", a dialog is open";
    text += "\nthe last gestures:";
    for (const std::string& gesture : m_lastGestures)
        text += "\n  " + gesture;
    return text;
}

// Keeps the last 30 gestures, dropping the oldest. Game 0 stands for no game.
void Child::remember(const std::string& gesture) {
    constexpr size_t kRemembered = 30;
    const PBase* game = m_player.game();
    m_lastGestures.push_back(formatText("%s in game %d%s", gesture.c_str(),
                                        game ? static_cast<int>(game->getGameNumber()) : 0,
                                        Loading::s_isLoading ? ", loading" : ""));
    if (m_lastGestures.size() > kRemembered)
        m_lastGestures.pop_front();
}

bool Child::isAnythingOpen() const {
    return m_player.find<ZBModalDialog>() || m_player.find<ZBSnapshotLayer>() || m_player.find("messageBox") ||
           openMenu();
}

// Gives the first menu that is open; closed ones stay in the scene and do not count.
ZBPopupMenu* Child::openMenu() const {
    for (ZBPopupMenu* menu : m_player.findAll<ZBPopupMenu>()) {
        if (menu->isOpened())
            return menu;
    }
    return nullptr;
}

Vec2 Child::anywhere() {
    return {between(0, screen().width), between(0, screen().height)};
}

// Adds the chosen node's name to the latest entry of the history, so `remember` must have been
// called first.
Vec2 Child::somethingToTouch() {
    std::vector<Node*> candidates = m_player.findAll([](Node& node) { return isTouchable(node); });
    // Leaves out nodes without width and those whose middle is off the screen, where a finger
    // could not go.
    std::erase_if(candidates, [&](Node* node) {
        const Rect box = m_player.boxOf(*node);
        return box.width <= 0 || !screen().contains(box.center());
    });
    if (candidates.empty())
        return anywhere();
    const Node* chosen = candidates[std::uniform_int_distribution<size_t>(0, candidates.size() - 1)(m_random)];
    m_lastGestures.back() += " \"" + chosen->getName() + "\"";
    const Rect box = m_player.boxOf(*chosen);
    // Small hands miss the middle, though not the screen.
    const Vec2 spot = box.center() + Vec2(between(-0.3f, 0.3f) * box.width, between(-0.3f, 0.3f) * box.height);
    // A box 200 wide with its middle at x = 10 can give 10 - 60 = -50, which becomes 0.
    return {std::clamp(spot.x, 0.0f, screen().width), std::clamp(spot.y, 0.0f, screen().height)};
}

void Child::tap() {
    // Pressed and lifted separately, to leave room for a pause with the finger down.
    const Vec2 spot = anywhere();
    m_player.press(spot);
    // Some taps linger.
    if (between(0, 1) < 0.2f)
        m_player.wait(between(0.1f, 1.2f));
    m_player.lift();
}

void Child::drag(Vec2 from) {
    m_player.press(from);
    // About three drags in ten change direction once before the finger lifts.
    m_player.slideTo(anywhere(), between(0.05f, 1));
    if (between(0, 1) < 0.3f)
        m_player.slideTo(anywhere(), between(0.05f, 0.6f));
    m_player.lift();
}

void Child::twoFingers() {
    m_player.press(somethingToTouch());
    m_player.press(anywhere(), kSecondFinger);
    m_player.moveTo(anywhere());
    m_player.moveTo(anywhere(), kSecondFinger);
    m_player.wait(between(0, 0.3f));
    // Either finger may be the first to leave, as the game must cope with both orders.
    if (between(0, 1) < 0.5f) {
        m_player.lift();
        m_player.lift(kSecondFinger);
    } else {
        m_player.lift(kSecondFinger);
        m_player.lift();
    }
}

void Child::backKey() {
    // On the home map the key leads to the title screen, and there it quits the game as it should: only the rooms
    // get it.
    if (const PBase* game = m_player.game(); game && game->getGameNumber() != GameNumber::Home)
        m_player.pressKey(Key::Back);
}

// True means that a box was there, even if it had no named button to press, so the caller should
// look at the game again.
bool dismissMessageBox(GamePlayer& player) {
    Node* box = player.find("messageBox");
    if (!box)
        return false;
    // Its buttons are named after their words, and they come first.
    for (Node* button : box->getChildren()) {
        // Only the first child with a name is tapped, and the loop ends there, since the tap may
        // take the box away.
        if (!button->getName().empty()) {
            player.tap(player.boxOf(*button).center());
            player.wait(0.5f);
            break;
        }
    }
    return true;
}

int gesturesToMake(int fallback, const char* variable) {
    const char* asked = std::getenv(variable);
    // Text that is no number reads as 0 and is raised to 1, so at least one gesture is made; the
    // fallback counts only when the variable is not set.
    return asked ? std::max(1, std::atoi(asked)) : fallback;
}

} // namespace vellora::faults
