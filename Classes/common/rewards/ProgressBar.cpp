/*
 * Shows a game's progress as a fill that grows sideways and as three stars. The fill node holds
 * the percentage; `m_starNum` is derived from it by `resetProgressStar`, which both ways of
 * raising the bar end in. The other methods use the fill node without a test, so
 * `initFromJsonFile` has to succeed first.
 */
#include "common/rewards/ProgressBar.h"

#include "common/Common.h"
#include "common/scene/Staging.h"
#include "engine/actions/Action.h"
#include "engine/nodes/ProgressNode.h"
#include "framework/nodes/QVSprite.h"

namespace vellora {

namespace {

constexpr ProgressStar kMostStars = 3;
constexpr float kPercentPerStar = 33;
// Three stars of 33 make 99, so the last star is reached just short of 100.
constexpr float kCompleted = kMostStars * kPercentPerStar;
constexpr float kFillSeconds = 0.5f;
constexpr int kSparkleZ = 10;

float snapped(float percent) {
    // From 99 upwards the bar counts as full: 98 stays 98, 99 and 120 become 100, and -5 becomes
    // 0.
    return percent >= kCompleted ? 100 : std::max(percent, 0.0f);
}

std::string starName(ProgressStar star) {
    return "star" + std::to_string(star);
}

} // namespace

ProgressBar* ProgressBar::create(const std::string& file) {
    ProgressBar* bar = autoNew<ProgressBar>();
    return bar->initFromJsonFile(file) ? bar : nullptr;
}

bool ProgressBar::initFromJsonFile(const std::string& file) {
    // Null covers both a layout that failed and one that lacks the bar's picture.
    QVSprite* picture = QVLayerJson1x::initFromJsonFile(file) ? getSubSprite("bar_002") : nullptr;
    if (!picture)
        return false;
    setName("progress");
    centreAt(this, windowCentre());

    // The layout's picture is only a pattern: it is hidden, and the fill node made from it takes
    // over its place, parent and z order.
    picture->setVisible(false);
    m_fillBar = ProgressNode::create(picture);
    m_fillBar->setPosition(picture->getSavedPosition());
    // A midpoint at x 0 and a change in x alone make the fill grow from left to right.
    m_fillBar->setMidpoint({0, 1});
    m_fillBar->setChangeRate({1, 0});
    m_fillBar->setVisible(false);
    picture->getParent()->addChild(m_fillBar, picture->getLocalZOrder());
    return true;
}

void ProgressBar::setProgressVisible() {
    m_fillBar->setVisible(true);
}

float ProgressBar::getPercentage() const {
    return m_fillBar->getPercentage();
}

bool ProgressBar::isCompleted() const {
    return getPercentage() >= kCompleted;
}

void ProgressBar::addProgress(float percent) {
    if (percent > 0)
        updateProgress(percent);
}

void ProgressBar::updateProgress(float delta) {
    const float target = snapped(getPercentage() + delta);
    if (m_fillBar->isVisible()) {
        // Two running animations would both write the percentage, so the old one has to stop
        // first.
        m_fillBar->stopAllActions();
        m_fillBar->runAction(progressFromTo(kFillSeconds, getPercentage(), target));
    } else {
        // There is no animation to see while the fill is hidden, so the value jumps.
        m_fillBar->setPercentage(target);
    }
    // The stars follow the target at once, while `isCompleted` reads the moving fill and may turn
    // true up to half a second later.
    resetProgressStar(target);
}

void ProgressBar::setProgressStarNum(ProgressStar stars) {
    stars = std::min(stars, kMostStars);
    if (stars <= m_starNum)
        return;
    m_fillBar->stopAllActions();
    // Two stars give 66; three give 99, which becomes 100.
    m_fillBar->setPercentage(snapped(static_cast<float>(stars) * kPercentPerStar));
    resetProgressStar(getPercentage());
    creatParticleFromStar(stars);
}

void ProgressBar::resetProgressStar(float percent) {
    // The cast cuts off the fraction: 65 / 33 gives 1 star, 66 / 33 gives 2, and 100 / 33 gives 3.
    m_starNum = static_cast<ProgressStar>(percent / kPercentPerStar);
    for (ProgressStar star = 1; star <= kMostStars; ++star)
        loadStarSpriteTexture(starName(star), star <= m_starNum);
}

void ProgressBar::loadStarSpriteTexture(const std::string& name, bool lit) {
    getSubSprite(name)->loadSpriteTexture(lit ? "game/03_minigame/01_common/ui/diybarStar.png"
                                              : "game/03_minigame/01_common/ui/diybarStar01.png");
}

void ProgressBar::creatParticleFromStar(ProgressStar reached) {
    creatParticleFromKey(starName(reached));
}

void ProgressBar::creatParticleFromKey(const std::string& name) {
    Common::sound.play("Common:0039");
    const Node* star = getSubSprite(name);
    addParticles("particles/starRank001.plist", star->getParent(), star->getPosition(), kSparkleZ);
}

} // namespace vellora
