/*
 * Plays the wand workshop and the tracing of the spell by finger. The way leads from enterWorkshop
 * through chosen pieces and Next to the terrace, where a Hand carries the wand along the numbered
 * points until a pet comes. Fixed waits stand between the steps, because lists, buttons and wand
 * need time before they can be touched.
 */
#include "Moves.h"

#include "common/characters/Pet.h"
#include "game/wand/P004_002.h"

namespace vellora::wand {

namespace {

// From the wand's tip to the finger: with the tip at (500, 600) the finger is at (510, 450).
constexpr Vec2 kGrip{10, -150};

Vec2 worldPositionOf(const Node* node) {
    return node->getParent()->convertToWorldSpace(node->getPosition());
}

} // namespace

void enterWorkshop(GamePlayer& player) {
    player.enterRoom("petsp");
    player.skipTalk();
    player.wait(1.3f);
}

void tapCategory(GamePlayer& player, int category) {
    player.tap(formatText("ImageChoiseIma_%02d", category));
    player.wait(0.7f);
}

Node* item(GamePlayer& player, int category, int number) {
    return player.waitFor(formatText("itemImage_%02d_%02d", category, number));
}

void tapPiece(GamePlayer& player, int category, int number) {
    const Node* piece = item(player, category, number);
    player.scrollTo(piece);
    player.wait(0.45f);
    player.tap(piece);
}

void decorate(GamePlayer& player, int categories) {
    for (int category = P004_001::kHead; category <= categories; ++category) {
        tapCategory(player, category);
        tapPiece(player, category, 2);
    }
}

void pressNext(GamePlayer& player) {
    player.waitFor("next");
    // The camera has to make way first.
    player.wait(0.6f);
    player.tapWhenReady("next");
}

void goToTerrace(GamePlayer& player) {
    pressNext(player);
    player.waitForGame(GameNumber::SpellTracing);
    player.wait(0.9f);
}

// The first point of a pattern is enough to tell it apart. Gives 0 if none is found.
int patternOf(const GamePlayer& player) {
    for (int pattern = 1; pattern <= P004_002::kPatternCount; ++pattern) {
        if (player.find(formatText("line00%d_pt001", pattern)))
            return pattern;
    }
    return 0;
}

Vec2 pointAt(GamePlayer& player, int number) {
    return worldPositionOf(player.waitFor(formatText("line00%d_pt%03d", patternOf(player), number)));
}

Vec2 wandTip(GamePlayer& player) {
    return worldPositionOf(player.waitFor("wand"));
}

Hand::Hand(GamePlayer& player, float tremble) : m_player(player), m_tremble(tremble), m_tip(wandTip(player)) {
    player.press(m_tip + kGrip);
}

// Goes in four steps that swing to alternate sides by the tremble. For a way of (100, 0) and a
// tremble of 45 the tip passes (25, -45), (50, 45), (75, -45) and (100, 45). The target must
// differ from the present tip, as the length of the way is a divisor. The target itself is then
// stored as the tip, so the swings do not add up.
void Hand::moveTipTo(Vec2 world) {
    const Vec2 way = world - m_tip;
    const Vec2 aside = Vec2(-way.y, way.x) * (m_tremble / lengthOf(way));
    for (int step = 1; step <= 4; ++step) {
        const float side = step % 2 == 0 ? 1 : -1;
        m_player.slideTo(m_tip + way * (static_cast<float>(step) / 4) + side * aside + kGrip, 0.07f);
    }
    m_tip = world;
}

void Hand::trace(int firstPoint, int lastPoint) {
    for (int number = firstPoint; number <= lastPoint; ++number)
        moveTipTo(pointAt(m_player, number));
}

int summon(GamePlayer& player, float tremble) {
    Hand hand(player, tremble);
    hand.trace(1, P004_002::kPointCount);
    hand.letGo();
    return player.waitFor<Pet>()->getPetNo();
}

void playWand(GamePlayer& player) {
    enterWorkshop(player);
    decorate(player, P004_001::kCategoryCount);
    goToTerrace(player);
    summon(player);
    pressNext(player);
    player.collectRewards();
}

} // namespace vellora::wand
