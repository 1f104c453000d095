/*
 * Covers the washing itself: foam goes on, the shower rinses it off and wets the pony, and the
 * towel takes the drops away. Foam and towel are handled as the finger moves, but water and
 * rubbing time are counted per frame, so they go on while the finger rests. m_foamSpots ties the
 * steps together: while it holds any spot the other tools stay disabled, and washing is done when
 * both it and the pony's dirty spots are empty.
 */
#include "game/pony/P009_Clean.h"

#include "common/Common.h"
#include "common/characters/HorseModel.h"
#include "common/scene/Staging.h"
#include "engine/actions/Actions.h"
#include "framework/nodes/QVSprite.h"
#include "framework/utils/QVUtils.h"

#include <algorithm>
#include <cmath>

namespace vellora {
namespace {

constexpr size_t kMostFoamSpots = 201;
constexpr size_t kFoamSpotsPerClip = 50;
constexpr float kFoamSpacing = 40.8f;
constexpr float kSmallestFoam = 0.25f;
constexpr int kFoamZ = 10;

constexpr Vec2 kNozzle{79, 35};
constexpr float kWaterRotation = 305;
constexpr float kTapOpensAt = 50; // From the list.
// In fractions of the pony's rectangle, starting at its corner: a pony of 200 by 100 gives a zone
// of 300 by 150.
constexpr Rect kShowerZone{0, 0, 1.5f, 1.5f};
constexpr float kDropsAfterSeconds = 0.5f;
constexpr float kWetAfterSeconds = 1;

constexpr const char* kRubbingSound = "P009:0004";
constexpr float kRubbingStroke = 50;
constexpr int kRubbingSpread = 16;
constexpr float kTowelClipAfterSeconds = 0.5f;

/// The water runs down to the left at 45 degrees, and widens as it goes.
bool isUnderWater(Vec2 point, Vec2 nozzle) {
    constexpr float kReach = 750;
    const Vec2 way = point - nozzle;
    // Turns the offset into distances across and along the diagonal; 1.414 is the square root of
    // 2. An offset of (-100, -100) is 0 across and about 141 along.
    const float across = std::abs(way.x - way.y) / 1.414f;
    const float along = std::abs(way.x + way.y) / 1.414f;
    // At 200 along, the jet reaches 200 * 0.125 + 25 = 50 to either side. `along` has no sign, so
    // the limit on way.y is what shuts out points above and behind the nozzle.
    return along < kReach && way.y < 20 && across < along * 0.125f + 25;
}

} // namespace

// The tool must be out of the list, or toolOf gives null.
void P009_Clean::handleFoamMovement(QVSprite* icon) {
    const Vec2 point = toolOf(icon)->getPositionWorld();
    if (!m_horse->isPointInBoundingBox(point, false) || m_foamSpots.size() >= kMostFoamSpots ||
        !isSprayPointFarEnough(point))
        return;

    QVSprite* spot = QVSprite::create(std::string(kPictures) + "/foam01.png");
    m_sceneLayout->addChild(spot, kFoamZ);
    spot->setPositionWorld(point);
    spot->runAction(sequence(scaleTo(0.25f, 0.8f), scaleTo(0.25f, 1), scaleTo(0.25f, 0.9f), scaleTo(0.25f, 1)));
    m_foamSpots.push_back(spot);

    // Happens on the first spot; rinseFoam turns the tools on again when the last one goes.
    if (m_foamSpots.size() == 1)
        enableNonFoamTools(false);
    if (m_foamSpots.size() % kFoamSpotsPerClip == 0)
        m_horse->playIdleAnimationInCleanGame();
    Common::sound.play("P009:0001");
}

bool P009_Clean::isSprayPointFarEnough(Vec2 point) const {
    return std::ranges::none_of(
        m_foamSpots, [&](QVSprite* spot) { return distanceBetween(spot->getPositionWorld(), point) < kFoamSpacing; });
}

void P009_Clean::handleShowerMovement(QVSprite* icon) {
    QVSprite* shower = toolOf(icon);
    // The shower's user object is its water, and doubles as the sign that the tap is open. If the
    // particles cannot be made it stays null, and the next movement tries again.
    if (shower->getUserObject() || distanceBetween(icon->getPosition(), icon->getSavedPosition()) <= kTapOpensAt)
        return;
    ParticleSystem* water = addParticles("particles/showerWater.plist", shower, kNozzle, 0);
    if (!water)
        return;
    water->setAnchorPoint({0.5f, 1});
    water->setRotation(kWaterRotation);
    shower->setUserObject(water);
    Common::sound.play(kShowerSound);
}

void P009_Clean::onShowerUpdate(float seconds) {
    QVSprite* shower = heldTool(kShower);
    const auto* water = shower ? static_cast<Node*>(shower->getUserObject()) : nullptr;
    if (!water || !water->isVisible())
        return;
    if (partOfHorse(kShowerZone).contains(shower->getPositionWorld()))
        soakHorse(seconds);
    // Foam is rinsed wherever the jet meets it, even with the shower outside the zone that wets
    // the pony.
    rinseFoam(shower->convertToWorldSpace(kNozzle), seconds);
}

void P009_Clean::soakHorse(float seconds) {
    const float before = std::exchange(m_showerSeconds, m_showerSeconds + seconds);
    // True in the one frame that crosses the mark, such as from 0.49 to 0.51 for the drops.
    const auto reaches = [&](float mark) { return before <= mark && mark < m_showerSeconds; };
    if (reaches(kDropsAfterSeconds)) {
        m_horse->initWaterDrop();
        // Chore values rise from NotYet to Done, so taking the larger one never reopens a task
        // that is done.
        m_towelState = std::max(m_towelState, Chore::Waiting);
    }
    if (passesMark(before, m_showerSeconds, kWetAfterSeconds))
        m_horse->playShowerAnimationInCleanGame();
    if (reaches(kWetAfterSeconds)) {
        m_dryerState = std::max(m_dryerState, Chore::Waiting);
        enableCombTool(false);
    }
}

void P009_Clean::rinseFoam(Vec2 nozzle, float seconds) {
    const size_t rinsed = std::erase_if(m_foamSpots, [&](QVSprite* spot) {
        if (!isUnderWater(spot->getPositionWorld(), nozzle))
            return false;
        // The rate is drawn anew for each spot in each frame, so spots vanish unevenly. At a rate
        // of 1, a spot shrinks from 1 to 0.25 in 0.75 seconds.
        const float scale = spot->getScale() - (static_cast<float>(QVUtils::randomInt(11)) / 10 + 1) * seconds;
        if (scale >= kSmallestFoam) {
            spot->setScale(scale);
            return false;
        }
        // The spot has left m_foamSpots by now but lives on for its fade. Its dirt is dealt with
        // before removeSelf, while the spot still exists, and washing is checked again because
        // that may have been the last dirt.
        const auto takeDirtAlong = [this, spot] {
            m_horse->updateDirtySpotStatus(spot);
            checkWashed();
        };
        spot->runAction(sequence(fadeOut(0.25f), call(takeDirtAlong), removeSelf()));
        return true;
    });
    if (rinsed > 0 && m_foamSpots.empty()) {
        enableNonFoamTools(true);
        checkWashed();
    }
}

void P009_Clean::checkWashed() {
    // Called both when the foam runs out and after each fade, as either may come last; m_washDone
    // lets the reward through once.
    if (m_washDone || !m_foamSpots.empty() || !m_horse->getDirtySpots().empty())
        return;
    playCleanParticle();
    m_washDone = true;
    checkGameFinished();
}

void P009_Clean::handleTowelMovement(QVSprite* icon) {
    QVSprite* towel = toolOf(icon);
    const int dried = m_horse->updateWaterDropStatus(towel, towel->getContentRectInNode(), kRubbingSpread);
    // Without the check on `dried`, a towel moved over a pony that was never wet would count as a
    // finished task.
    if (dried == 0 || !m_horse->getWaterDrops().empty())
        return;
    playCleanParticle();
    m_towelState = Chore::Done;
    checkGameFinished();
}

void P009_Clean::onTowelUpdate(float seconds) {
    const QVSprite* towel = heldTool(kTowel);
    if (!towel)
        return;
    const Vec2 point = towel->getPositionWorld();
    // Off the pony the sound stops and the rubbing time stands still.
    if (!m_horse->getContentRectInWorld().contains(point)) {
        Common::sound.stop(kRubbingSound);
        return;
    }
    if (distanceBetween(point, m_lastTowelSoundPoint) > kRubbingStroke) {
        Common::sound.play(kRubbingSound);
        m_lastTowelSoundPoint = point;
    }
    // The clip plays after 0.5, 3.5 and 6.5 seconds over the pony, and so on.
    if (passesMark(m_towelSeconds, m_towelSeconds + seconds, kTowelClipAfterSeconds))
        m_horse->playTowelAnimationInCleanGame();
    m_towelSeconds += seconds;
}

} // namespace vellora
