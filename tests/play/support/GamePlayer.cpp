/*
 * Drives the whole game through touches, keys and frames, as a player at the screen would. Moves
 * between rooms start from the home map: reachHomeMap gets there from the title, openRoom drags
 * the map and taps, and enterRoom waits out the loading. Taps wait until their target is shown,
 * enabled and nearly still, and list items are scrolled into view before they are pulled out.
 * Waits have a time limit and carry the caller's place, so that a failure can point to the test.
 */
#include "play/GamePlayer.h"

#include "common/album/SavePhoto.h"
#include "common/rewards/Star.h"
#include "common/saves/GameManager.h"
#include "common/scene/Loading.h"
#include "engine/input/TouchInput.h"
#include "engine/scene/Director.h"
#include "framework/layout/QVLayerJsonPreload.h"
#include "framework/widgets/QVScrollLayer.h"
#include "game/opening/Welcome.h"
#include "rig/Folders.h"

#include <algorithm>
#include <set>

namespace vellora {
namespace {

// Longer than any touch that a list or the map takes for a fling.
constexpr float kSlowDrag = 0.5f;
// Limits both the map and the lists, so that something that never comes into view ends in giveUp,
// not in an endless loop.
constexpr int kMostDrags = 40;

Rect screen() {
    return {{0, 0}, Director::instance().winSize()};
}

// A node that is no QVBase has no such state and counts as enabled, so plain nodes can be tapped
// too.
bool isEnabled(const Node* node) {
    const auto* base = dynamic_cast<const QVBase*>(node);
    return !base || const_cast<QVBase*>(base)->isEnabled();
}

// Climbs from the item itself towards the root and gives the nearest list, or null if there is
// none.
const QVScrollLayer* listOf(const Node* item) {
    while (item && !dynamic_cast<const QVScrollLayer*>(item))
        item = item->getParent();
    return dynamic_cast<const QVScrollLayer*>(item);
}

Vec2 nearestIn(const Rect& rect, Vec2 point) {
    return {std::clamp(point.x, rect.minX(), rect.maxX()), std::clamp(point.y, rect.minY(), rect.maxY())};
}

} // namespace

// The stars are added before launch, so the game starts with them. Pictures carry the width and,
// for Chinese, the language: width 1024 gives "-1024" or "-1024-zh".
GamePlayer::GamePlayer(const Options& options)
    : Player({options.width, options.locale, options.seed}),
      m_snapSuffix(formatText("-%.0f%s", options.width, options.locale.starts_with("zh") ? "-zh" : "")),
      m_host({.data = dataFolder(), .photos = photosFolder()}) {
    beforeFrame = [this] {
        // Background loading is finished before each frame, so what a frame shows does not depend
        // on how fast the threads are.
        QVLayerJsonPreload::getInstance()->waitForWorkers();
        m_host.serve();
    };
    if (options.stars > 0)
        Star::addStar(options.stars);
    if (!m_application.onLaunch())
        giveUp("the game did not launch");
    frame();
}

GamePlayer::~GamePlayer() {
    const std::vector<std::string> missing = logLines(Log::Level::Missing);
    // The set reports each missing piece once, however often the game asked for it. Every test
    // thus fails on missing content without checking for it.
    for (const std::string& line : std::set(missing.begin(), missing.end()))
        ADD_FAILURE() << "the content lacks " << line;
    EXPECT_FALSE(logged("assert: ")) << "see the log";
}

void GamePlayer::snap(const std::string& name) {
    screenshot(name + m_snapSuffix);
}

PBase* GamePlayer::game() const {
    for (Node* child : scene().getChildren()) {
        if (auto* game = dynamic_cast<PBase*>(child))
            return game;
    }
    return nullptr;
}

// A game already in the scene does not count while loading or fading goes on, as touches could
// still be lost then.
bool GamePlayer::isIn(GameNumber number) const {
    return game() && game()->getGameNumber() == number && !Loading::s_isLoading && !Director::instance().isFading();
}

PBase* GamePlayer::waitForGame(GameNumber number, Place place) {
    waitUntil([&] { return isIn(number); }, 30, place);
    return game();
}

bool GamePlayer::isHomeMapReady() const {
    if (!isIn(GameNumber::Home) || !game()->isEnabled() || !GameManager::sharedGameManager()->getCommands().empty())
        return false;
    // The rooms fade in once the carriage has arrived.
    const Node* room = game()->getSceneJson()->getSubNode("princep");
    return isEnabled(room) && room->isVisible() && room->getNumberOfRunningActions() == 0;
}

void GamePlayer::reachHomeMap(Place place) {
    // Once play is pressed, the title disables itself and opens its doors onto the map.
    const Welcome* title = find<Welcome>();
    const bool onTheWay = title && !isEnabled(title);
    // If a game is there, is loading or is about to open from the title, only the wait below is
    // needed. Otherwise the title still has to be played through, with a tap on the paper first if
    // play is not showing yet.
    if (!game() && !Loading::s_isLoading && !onTheWay) {
        if (!find("play")) {
            waitFor("paper", place);
            tap(screen().center());
        }
        waitUntil([&] { return find("play") && !Director::instance().isFading(); }, 30, place);
        tapWhenReady("play", place);
    }
    waitUntil([&] { return isHomeMapReady(); }, 60, place);
}

void GamePlayer::dragMapTo(const Node& room, Place place) {
    // Clear of the star counter and the menu.
    const Rect comfortable{60, 40, screen().width - 120, screen().height - 160};
    for (int drags = 0; !comfortable.contains(boxOf(room).center()); ++drags) {
        if (drags == kMostDrags)
            giveUp(room.getName() + " cannot be dragged into view", place);
        // The map refuses a step that would pass an edge on either axis, so each drag keeps to one.
        const Vec2 spot = boxOf(room).center();
        // Aims 30 units inside the comfortable area, so the room does not stop right on its edge.
        // With a screen 1024 wide, the area ends at x 964; a room at 1200 is aimed at 934 and
        // needs a drag of -266. Outside the area the way is at least 30 long, so the division
        // below is never by zero.
        Vec2 way = nearestIn(comfortable.grown(-30), spot) - spot;
        (std::abs(way.x) > std::abs(way.y) ? way.y : way.x) = 0;
        drag(screen().center(), screen().center() + way * (std::min(lengthOf(way), 300.0f) / lengthOf(way)), kSlowDrag);
        wait(0.6f);
    }
}

void GamePlayer::openRoom(std::string_view room, Place place) {
    reachHomeMap(place);
    const Node* node = waitFor(room, place);
    dragMapTo(*node, place);
    tap(node, place);
    // Waits for the loading to begin. Without this, enterRoom could find that nothing is loading
    // yet and return the old scene.
    waitUntil([] { return Loading::s_isLoading; }, 1, place);
}

PBase* GamePlayer::enterRoom(std::string_view room, Place place) {
    openRoom(room, place);
    waitUntil([] { return !Loading::s_isLoading; }, 30, place);
    return game();
}

void GamePlayer::skipTalk(Place place) {
    tapWhenReady("skip", place);
    waitUntil([&] { return !find("talk"); }, 5, place);
}

void GamePlayer::goHome(Place place) {
    // The key is ignored for a moment after its last use.
    wait(0.9f);
    pressKey(Key::Back);
    waitUntil([&] { return isHomeMapReady(); }, 30, place);
}

void GamePlayer::collectRewards(bool keepCreation, const std::string& snapName, Place place) {
    waitForGame(GameNumber::Home, place);
    // Either the map is ready at once or a page lies over it; the page is only answered in the
    // second case.
    waitUntil([&] { return isHomeMapReady() || find<SavePhoto>(); }, 30, place);
    if (!isHomeMapReady()) {
        wait(1);
        if (!snapName.empty())
            snap(snapName);
        // A pet's page asks nothing, and closes by itself.
        if (const Node* answer = find(keepCreation ? "yes" : "no"))
            tapWhenReady(answer, place);
    }
    waitUntil([&] { return isHomeMapReady() && !find<SavePhoto>(); }, 30, place);
}

void GamePlayer::confirmPurchase(Place place) {
    // Held weakly, since closing the dialog may destroy the button; a button that is gone or off
    // the stage both mean that the dialog has closed.
    const Weak<Node> yes = waitFor("yes", place);
    tapWhenReady(yes, place);
    // The dialog's mask outlasts its buttons, and takes touches meanwhile.
    waitUntil([&] { return !yes || !yes->isRunning(); }, 5, place);
}

void GamePlayer::visitBackground(float seconds) {
    // Fingers are lifted before the game leaves the foreground, so no touch is still held when it
    // returns.
    Director::instance().touches().cancelAll();
    m_application.onEnterBackground();
    frame(seconds);
    m_application.onEnterForeground();
    frame();
}

void GamePlayer::tapWhenReady(const Node* node, Place place) {
    // Pulsing and bobbing never stop, so "at rest" only means slower than a slide.
    constexpr float kRestingStep = 1.5f;
    constexpr int kRestingFrames = 4;
    const Weak<const Node> watched = node;
    // Starts far off the screen, so the first frame never counts as rest; the target has to be
    // watched for at least five frames. A node that slides 10 units a frame sets the count back to
    // 0 each time.
    Vec2 before{-1e6f, -1e6f};
    int resting = 0;
    waitUntil(
        [&] {
            if (!isShown(watched) || !isEnabled(watched))
                return false;
            const Rect box = boxOf(*watched);
            resting =
                distanceBetween(std::exchange(before, box.center()), box.center()) < kRestingStep ? resting + 1 : 0;
            return resting >= kRestingFrames && box.width > 0 && screen().contains(box.center());
        },
        30, place);
    tap(node, place);
}

void GamePlayer::scrollTo(const Node* item, Place place) {
    const QVScrollLayer* list = listOf(item);
    if (!isShown(list))
        giveUp("the item is in no list that is shown", place);
    // A list with prices always runs the action that refreshes them, so its actions do not tell whether it moves.
    Vec2 before{-1e6f, -1e6f};
    const auto isAtRest = [&] { return std::exchange(before, list->getPosition()) == list->getPosition(); };
    // The position is compared first, so that it is recorded at every poll even when one of the
    // other conditions fails.
    waitUntil([&] { return isAtRest() && isEnabled(list) && !list->isScrollPaused() && isEnabled(item); }, 10, place);
    const Vec2 axis = list->isHScrollbox() ? Vec2(1, 0) : Vec2(0, 1);
    for (int drags = 0; drags < kMostDrags; ++drags) {
        // Only the part of the list that is on the screen, since a drag has to start and end
        // there.
        const Rect window =
            transformRect(list->getParent()->getNodeToWorldTransform(), list->getScrollRect()).intersection(screen());
        const Vec2 spot = boxOf(*item).center();
        if (window.grown(-20).contains(spot))
            return;
        const Vec2 reach = axis * window.size().toVec2() * 0.35f;
        // The finger goes from one side of the centre to the other and so covers twice this way;
        // hence the half. In a window 800 wide, an item 300 right of the centre gives -150, a drag
        // of -300. The reach of 280 limits one drag to 560, and is zero across the list, which
        // keeps the drag on its axis.
        const Vec2 way = nearestIn({-reach, Size(2 * reach.x, 2 * reach.y)}, (window.center() - spot) / 2.0f);
        drag(window.center() - way, window.center() + way, kSlowDrag);
        waitUntil([&] { return !list->getActionByTag(QVScrollLayer::kScrollActionTag); }, 5, place);
        wait(0.15f);
    }
    giveUp("the item cannot be scrolled into view", place);
}

void GamePlayer::pullOut(const Node* item, Vec2 to, Place place) {
    constexpr float kPull = 70;
    scrollTo(item, place);
    const Vec2 from = spotOf(item, place);
    // The first pull goes across the list's scrolling direction, so that it takes the item out and
    // does not scroll. From a horizontal list to a point 200 higher, it goes 70 straight up before
    // heading for the target. The lower bound of 1 avoids dividing by zero when the target is
    // level with the item.
    const Vec2 across = listOf(item)->isHScrollbox() ? Vec2(0, to.y - from.y) : Vec2(to.x - from.x, 0);
    press(from);
    slideTo(from + across * (kPull / std::max(lengthOf(across), 1.0f)), 0.15f);
    slideTo(to);
    lift();
}

// The game's own widgets are measured by their content, so taps and drags aim at the middle of
// what they show; other nodes keep the box of Player.
Rect GamePlayer::boxOf(const Node& node) const {
    auto* base = dynamic_cast<QVBase*>(const_cast<Node*>(&node));
    return base ? base->getContentRectInWorld() : Player::boxOf(node);
}

std::string GamePlayer::photosFolder() {
    return scratchFolder() + "Pictures/Vellora/";
}

std::string widthName(const testing::TestParamInfo<float>& info) {
    return formatText("%.0f", info.param);
}

} // namespace vellora
