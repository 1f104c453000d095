/*
 * Lets the wide bedroom be dragged sideways, and slides it when a piece of furniture or the makeup
 * menu needs the view. A drag that ends runs on a little and then comes to rest in
 * onSceneJsonToBoundary, which also finishes the longer glides. These moves work on the layer's x
 * position and measure it against Travel, read afresh from the layer's movable rect, so
 * initSceneJsonDrag has to set that rect first.
 */
#include "engine/actions/Actions.h"
#include "framework/touch/QVActions.h"
#include "game/bedroom/DecorMenuLayer.h"
#include "game/bedroom/MakeupMenuLayer.h"
#include "game/bedroom/P001_P002.h"

#include <algorithm>
#include <cmath>

namespace vellora {
namespace {

/// Ahead of the furniture, which swallows its touches.
constexpr int kRoomTouchPriority = -200;
/// The room can be pulled this far beyond where it comes to rest.
constexpr float kGive = 30;
constexpr float kSamePlace = 0.5f;
constexpr float kLongestCoast = 50;
constexpr float kCoastSeconds = 0.5f;
constexpr float kReturnSeconds = 0.75f;
constexpr int kGlideTag = 4008;
constexpr float kGlideSpeed = 300; // Units a second.
constexpr float kPauseAtEnd = 0.8f;
/// How far left of the middle the princess stands while the dress-up menu is out.
constexpr float kStepAside = 100;
constexpr float kStepAsideSpeed = 150;

/// The x positions between which the room covers the screen.
struct Travel {
    float left;
    float right;

    explicit Travel(const QVBase& room) : left(room.getMoveAbleRect().minX()), right(room.getMoveAbleRect().maxX()) {}
    // With a travel from 200 to 800 the room rests between 230 and 770. The two rests keep their
    // order as long as the travel is at least 60 wide.
    float leftRest() const { return left + kGive; }
    float rightRest() const { return right - kGive; }
};

bool isAt(float x, float place) {
    return std::abs(x - place) < kSamePlace;
}

// Touches are off during the move, so a finger cannot pull at a position that an action is
// changing. Stopping the sequence early also drops the step that turns them on again.
TimedAction* untouchable(TimedAction* move) {
    return sequence(QVActionSetEnabled::create(false, false), move, QVActionSetEnabled::create(true, false));
}

} // namespace

void P001_P002::initSceneJsonDrag() {
    QVLayer* room = m_sceneLayout;
    const Size size = room->getContentSize();
    const float spare = size.width - m_visibleSize.width;
    // A listener's priority cannot be changed once there is one.
    room->setTouchPriority(kRoomTouchPriority);
    room->setTouchSwallowsTouches(false);
    room->setMoveAble(true);
    room->setVerticalMove(false);
    room->noClickMoveEffect();
    // The rect is centred on where the room stands now, so this has to run before the room has
    // moved. A room 1600 wide on a screen of 1000 has 600 to spare, and from x 500 it may go from
    // 200 to 800.
    room->setMoveAbleRect({room->getPositionX() - spare / 2, 0, spare, size.height});
    room->setOnTouchAble(std::bind_front(&P001_P002::onSceneJsonTouchAble, this));
    room->setOnTouchEnded(std::bind_front(&P001_P002::onSceneJsonTouchEnded, this));
}

bool P001_P002::onSceneJsonTouchAble(Node*, QVTouchEvent* event) {
    const Touch& touch = *event->touch;
    return !(m_decorationMenuShown && isTouchOnMenu(m_decorationMenu, touch)) && !isTouchOnMenu(m_makeupMenu, touch);
}

void P001_P002::onSceneJsonTouchEnded(Node*, QVTouchEvent* event) {
    if (event->isClick())
        return;
    const Travel travel(*m_sceneLayout);
    const float x = m_sceneLayout->getPositionX();
    const bool leftwards = event->worldOffsetFromTurn.x < 0;
    if (leftwards ? x <= travel.leftRest() : x >= travel.rightRest())
        return onSceneJsonToBoundary();

    // Heading left from 500 with the edge at 200, the -300 to go is cut to -50; from 240 it is
    // -40, which ends on the edge.
    const float coast = std::clamp((leftwards ? travel.left : travel.right) - x, -kLongestCoast, kLongestCoast);
    m_sceneLayout->runAction(
        untouchable(sequence(sineOut(moveBy(kCoastSeconds, {coast, 0})), call([this] { onSceneJsonToBoundary(); }))));
}

void P001_P002::onSceneJsonToBoundary() {
    const Travel travel(*m_sceneLayout);
    const Vec2 place = m_sceneLayout->getPosition();
    const float rest = place.x < travel.leftRest() ? travel.leftRest() : std::min(place.x, travel.rightRest());
    if (!isAt(place.x, rest))
        m_sceneLayout->runAction(untouchable(sineOut(moveTo(kReturnSeconds, {rest, place.y}))));
}

void P001_P002::moveSceneJsonOnItemChange(const Node* piece) {
    const Travel travel(*m_sceneLayout);
    const float x = m_sceneLayout->getPositionX();
    // The x that brings the piece to mid-screen, for a room anchored at its middle: window 1000,
    // room 1600 and piece at 700 give 1300 - 700 = 600.
    const float centred = (m_winSize.width + m_sceneLayout->getContentSize().width) / 2 - piece->getPositionX();
    const float target = std::min(std::max(centred, travel.left), travel.right);
    const bool nearLeft = target < travel.leftRest();
    const bool nearRight = target > travel.rightRest();
    // A target inside the give ends at the rest, so from there a glide would go out and come
    // straight back.
    if ((nearLeft && isAt(x, travel.leftRest())) || (nearRight && isAt(x, travel.rightRest())) || isAt(x, target))
        return;

    TimedAction* glide = moveBy(std::abs(target - x) / kGlideSpeed, {target - x, 0});
    // The return is an action of its own and takes 0.75 seconds; the pause of 0.8 keeps the menus
    // disabled until it is over.
    if (nearLeft || nearRight)
        glide = sequence(glide, call([this] { onSceneJsonToBoundary(); }), delay(kPauseAtEnd));
    m_sceneLayout->runAction(tagged(kGlideTag, sequence(call([this] { setRoomAndMenusEnabled(false); }), glide,
                                                        call([this] { setRoomAndMenusEnabled(true); }))));
}

void P001_P002::moveSceneJsonBesideMakeupMenu() {
    // The rest of a glide would add to this move, and carry the princess behind the menu or the room off the screen.
    if (m_sceneLayout->getActionByTag(kGlideTag)) {
        // The return that a glide starts does not carry the tag, so stopping by tag would miss it.
        // The glide's last step is lost too, which is why the room and menus are enabled here.
        m_sceneLayout->stopAllActions();
        setRoomAndMenusEnabled(true);
    }
    const float way = m_winSize.width / 2 - kStepAside - m_sceneLayout->getPositionX();
    m_sceneLayout->runAction(sequence(backOut(moveBy(std::abs(way) / kStepAsideSpeed, {way, 0})),
                                      call([this] { onSceneJsonToBoundary(); })));
}

void P001_P002::setRoomAndMenusEnabled(bool enabled) {
    for (QVLayer* layer : std::initializer_list<QVLayer*>{m_sceneLayout, m_decorationMenu, m_makeupMenu}) {
        if (layer)
            layer->setEnabled(enabled);
    }
}

} // namespace vellora
