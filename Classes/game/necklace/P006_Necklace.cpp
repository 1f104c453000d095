/*
 * Sets up the necklace workshop: the layout, the two strands, the particles and, once the talk is
 * over, the menu that slides in from the left. It also holds the switch that puts the lists and
 * the strung gems to rest and wakes them, by way of m_busy and isAtLeisure. The menu is missing
 * for part of the scene's life, so the methods that may run then check for it.
 */
#include "game/necklace/P006_Necklace.h"

#include "common/Common.h"
#include "common/rewards/ProgressBar.h"
#include "common/scene/PLoader.h"
#include "engine/actions/Actions.h"
#include "framework/touch/QVActions.h"
#include "framework/widgets/QVScrollLayer.h"
#include "game/necklace/Gem.h"
#include "game/necklace/Necklace.h"
#include "game/necklace/NecklaceMenuLayer.h"

namespace vellora {
namespace {

const PLoader kLoader(GameNumber::Necklace, &P006_Necklace::createScene);

const EllipseConfig kSmallEllipse(154, 145, 75);
const EllipseConfig kLargeEllipse(263, 188, 89.2f);
constexpr float kSmallLowestY = 433;
constexpr float kLargeLowestY = 271;

constexpr int kMenuZ = 10;
constexpr float kMenuWaitSeconds = 0.5f;
constexpr float kMenuSlideSeconds = 0.5f;

} // namespace

bool P006_Necklace::init() {
    if (!PBase::init())
        return false;
    // Comes first, as the strands and the particles take their places from the layout.
    initSceneJson("game/json/p006.json");
    if (!m_sceneLayout)
        return false;
    initNecklace();
    initPlayNpcAni();
    initDiyParticle();
    return true;
}

void P006_Necklace::initSceneJson(const std::string& file) {
    PBase::initSceneJson(file);
    if (!m_sceneLayout)
        return;
    // The two scroll bar pictures are only patterns, from which the menu makes its own panels. The
    // chosen chain is shown after this loop, so that it stays visible even if it is one of the
    // hidden nodes.
    for (const char* name : {"scrollBar_bg_level_1", "scrollBar_bg_level_2", "necklace_5"})
        m_sceneLayout->getSubNode(name)->setVisible(false);
    getNecklaceSprite()->setVisible(true);
}

void P006_Necklace::initNecklace() {
    const float x = m_sceneLayout->getSubSprite("necklace_5")->getPositionWorld().x;
    const auto hang = [&](const EllipseConfig& ellipse, float y) {
        Necklace* necklace = Necklace::create(ellipse);
        // The anchor has to count for the position, so that the bottom middle of the strand, and
        // not its corner, lands on the given point.
        necklace->setAnchorIgnoredForPosition(false);
        necklace->setAnchorPoint({0.5f, 0});
        necklace->setPosition(x, y);
        addChild(necklace, kStrandZ);
        return necklace;
    };
    m_smallNecklace = hang(kSmallEllipse, kSmallLowestY);
    m_largeNecklace = hang(kLargeEllipse, kLargeLowestY);
}

void P006_Necklace::initDiyParticle() {
    const Node* bust = m_sceneLayout->getSubSprite("bg03");
    // One step below bg03 under the same parent, so the particles play behind it.
    playParticle("particles/diyback.plist", bust->getParent(), m_winSize.center(), bust->getLocalZOrder() - 1);
}

void P006_Necklace::onNpcTalkEndCallBack() {
    PBase::onNpcTalkEndCallBack();
    initNecklaceMenu();
    initProgressBar();
    m_progressBar->saveCurrentPosition();
    Common::sound.play("P006:0003_princess");
}

void P006_Necklace::initNecklaceMenu() {
    m_menu = NecklaceMenuLayer::create(this);
    const Vec2 slide{m_menu->getChildByTag(NecklaceMenuLayer::kCategoryPanelTag)->getContentSize().width, 0};
    m_menu->setAnchorPoint({0, 0});
    // Starts one panel width outside the left edge, and this hidden place is the one that is
    // saved. The menu arrives and is enabled after about a second: half of it waiting, half
    // sliding.
    m_menu->setPosition(m_visibleOrigin - slide);
    m_menu->saveCurrentPosition();
    addChild(m_menu, kMenuZ);
    m_menu->getCategoryScroll()->pauseScroll();
    m_menu->setEnabled(false, true);
    m_menu->runAction(sequence(delay(kMenuWaitSeconds), call([] { Common::sound.play("Common:0002"); }),
                               moveBy(kMenuSlideSeconds, slide), QVActionSetEnabled::create(true, true)));
}

void P006_Necklace::enableItemsInGame(bool enable, QVBase* node) {
    if (!m_menu)
        return;
    // Has to be set before isAtLeisure reads it. Once the design is finished, a call with true
    // clears m_busy, but awake is still false and everything stays at rest.
    m_busy = !enable;
    // A move that ends after the press on next must not wake the workshop again.
    const bool awake = isAtLeisure();
    for (QVScrollLayer* list : {m_menu->getCategoryScroll(), m_menu->getItemScroll()}) {
        if (awake) {
            list->resumeScroll();
            list->updateScrollPosition(0, 0);
        } else {
            list->pauseScroll();
        }
        list->setEnabled(awake, true);
    }
    // Covers both strands, whichever of them the style uses.
    for (const Necklace* necklace : strands()) {
        for (Gem* gem : necklace->getGems())
            gem->setEnabled(awake, true);
    }
    // Follows the request and not awake, so a call with true disables the node even when the
    // design is finished. During a rest the node is the one thing that still answers.
    if (node)
        node->setEnabled(!enable, true);
}

// Keeps the menu out of the picture. Hiding changes neither its place nor the state of its lists,
// so onSnapshotClosed only has to show it again.
void P006_Necklace::onSnapshotBefore() {
    PBase::onSnapshotBefore();
    if (m_menu)
        m_menu->setVisible(false);
}

void P006_Necklace::onSnapshotClosed() {
    PBase::onSnapshotClosed();
    if (m_menu)
        m_menu->setVisible(true);
}

} // namespace vellora
