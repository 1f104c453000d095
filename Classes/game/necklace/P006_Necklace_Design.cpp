/*
 * Turns a tap on a menu item into a change of the necklace and keeps the score. A gem goes through
 * addGemInCenter onto a strand, while a style or colour goes through applyStyleOrColor to
 * showChange. Both paths end in checkGameProgress, which judges by the gems recorded, the kinds
 * used and whether the look has changed. Drags out of the menu join the same paths at
 * applyStyleOrColor and recordGem.
 */
#include "common/Common.h"
#include "common/rewards/ProgressBar.h"
#include "framework/utils/QVUtils.h"
#include "game/necklace/Gem.h"
#include "game/necklace/Necklace.h"
#include "game/necklace/NecklaceMenuLayer.h"
#include "game/necklace/P006_Necklace.h"

namespace vellora {
namespace {

using enum P006_Necklace::Status;

// Indexed by style, which is also the item's index in the menu: 0 and 1 have the large strand, 2
// and 3 both, 4 and 5 the small one.
constexpr P006_Necklace::Status kStatusOfStyle[P006_Necklace::kStyleCount] = {kLargeStrand, kLargeStrand, kBothStrands,
                                                                              kBothStrands, kSmallStrand, kSmallStrand};

constexpr int kPraisePercent = 10;
constexpr int64_t kPraiseGapMilliseconds = 3000;
constexpr int kChangeSparkleZ = 2000;
/// Clicks give the large strand so many gems for each on the small one.
constexpr float kLargeShare = 1.75f;

constexpr float kPercentPerStar = 33;
constexpr size_t kGemsForSecondStar = 5;
constexpr size_t kKindsForThirdStar = 5;

} // namespace

// A style outside the table gives kNoStrand instead of a read past its end.
P006_Necklace::Status P006_Necklace::getNecklaceStatus(int style) {
    return style >= 0 && style < kStyleCount ? kStatusOfStyle[style] : kNoStrand;
}

// The draw comes first, so a lost draw does not reach canClick and leaves the pause between two
// praises untouched.
void P006_Necklace::praiseNowAndThen() {
    if (QVUtils::randomInt(100) < kPraisePercent && QVUtils::canClick("playsound", kPraiseGapMilliseconds))
        Common::sound.play("P006:0001_princess");
}

QVSprite* P006_Necklace::getNecklaceSprite() const {
    return m_sceneLayout->getSubSprite(QVUtils::stringAddInt("necklace_", m_style, 1));
}

void P006_Necklace::onNecklaceItemClick(Node* node, QVTouchEvent*) {
    const auto* item = static_cast<TwoDimMenuItem*>(node);
    if (item->getCategory() != NecklaceMenuLayer::kGems) {
        applyStyleOrColor(item->getCategory(), item->getIndex());
        return;
    }
    // Gem items stay locked while the new gem is being strung; a style or colour is applied at
    // once and needs no lock.
    enableItemsInGame(false);
    addGemInCenter(item->getIndex());
    m_menu->runActionDelay(kStringingSeconds, [this] { enableItemsInGame(true); });
}

void P006_Necklace::applyStyleOrColor(int category, int index) {
    if (category == NecklaceMenuLayer::kStyles)
        changeNecklaceStyle(index);
    else
        changeNecklaceColor(index);
}

// The old chain must be hidden before m_style changes, because getNecklaceSprite looks the chain
// up by m_style and would find the new one. Likewise m_status must be set before
// refreshGemVisibility reads it.
void P006_Necklace::changeNecklaceStyle(int style) {
    getNecklaceSprite()->setVisible(false);
    m_style = style;
    m_status = getNecklaceStatus(style);
    refreshGemVisibility();
    getNecklaceSprite()->setVisible(true);
    showChange();
}

void P006_Necklace::changeNecklaceColor(int color) {
    m_color = color;
    showChange();
}

void P006_Necklace::showChange() {
    Common::sound.play("Common:0010");
    praiseNowAndThen();
    // Built from m_style and m_color together, so a colour chosen earlier carries over to a new
    // style.
    loadNecklaceTexture();
    QVSprite* chain = getNecklaceSprite();
    playParticle("particles/twinkle04.plist", chain, chain->getPositionWorld(), kChangeSparkleZ);
    // Set before the check, which needs it for the next button and the third star.
    m_changed = true;
    checkGameProgress();
}

void P006_Necklace::loadNecklaceTexture() {
    // Colour 0 adds no number to the file name. Styles count from 0 but their files from 1, so
    // style 0 loads file number 1.
    const std::string ending = m_color > 0 ? QVUtils::createFileName("_", m_color, 2) : ".png";
    getNecklaceSprite()->loadSpriteTexture(
        QVUtils::createFileName("game/03_minigame/P006/diyneck", m_style + 1, 2, ending));
}

void P006_Necklace::refreshGemVisibility() {
    m_smallNecklace->showGemOnNecklace(m_status & kSmallStrand);
    m_largeNecklace->showGemOnNecklace(m_status & kLargeStrand);
}

Necklace* P006_Necklace::getNecklaceToInsertOnGemClick() const {
    // With 3 small and 5 large gems, 5.25 is not below 5 and the large strand is next; with 3 and
    // 6 it is the small one's turn. Two empty strands start with the large one.
    const bool smallIsBehind = static_cast<float>(m_smallNecklace->getGemCount()) * kLargeShare <
                               static_cast<float>(m_largeNecklace->getGemCount());
    return m_status == kSmallStrand || (m_status == kBothStrands && smallIsBehind) ? m_smallNecklace : m_largeNecklace;
}

void P006_Necklace::addGemInCenter(int kind) {
    Gem* gem = Gem::create(kind);
    if (!gem)
        return;
    Necklace* necklace = getNecklaceToInsertOnGemClick();
    // Index and angle are worked out before the gem joins the strand, so it does not count itself.
    const int index = necklace->getBalanceIndex();
    const float angle = necklace->getInsertAngle(index);
    // The sparkle appears where the gem is, before its glide has begun.
    gem->setPosition(necklace->convertToWorldSpace(necklace->getConfig().pointAt(angle)));
    stringGem(gem, {necklace, index, angle});
    Common::sound.play("Common:0041");
    praiseNowAndThen();
    recordGem(kind);
}

// Taps and drags both end here. The angle is set before the strand receives the gem, and the
// sparkle is placed afterwards, where the gem then is.
void P006_Necklace::stringGem(Gem* gem, const Insertion& insertion) {
    gem->setAngle(insertion.angle);
    insertion.necklace->addGem(gem, insertion.index);
    Common::sound.play("Common:0017");
    playParticleTwinkle01(this, gem->getPositionWorld());
}

// The list stops growing at six entries. The sixth is needed to move its size past five, so that
// the test for exactly five gems no longer holds.
void P006_Necklace::recordGem(int kind) {
    if (m_addedGems.size() <= kGemsForSecondStar)
        m_addedGems.push_back(kind);
    m_kindsUsed.insert(kind);
    checkGameProgress();
}

void P006_Necklace::checkGameProgress() {
    // A change of style or colour alone earns nothing; it counts from the first gem on.
    if (m_addedGems.empty())
        return;
    if (m_changed)
        showNextButton();
    // Entry 0 is the first star. An entry takes effect only while the bar stands at that number of
    // stars, so the third star cannot come before the second, even with five kinds in use.
    const bool earnsNextStar[] = {true, m_addedGems.size() == kGemsForSecondStar,
                                  m_changed && m_kindsUsed.size() >= kKindsForThirdStar};
    for (int stars = 0; stars < std::ssize(earnsNextStar); ++stars) {
        if (earnsNextStar[stars] && m_progressBar->getStarNum() == stars)
            m_progressBar->addProgress(kPercentPerStar);
    }
}

} // namespace vellora
