/*
 * Builds the vase scene around the basket from the garden and closes it with stars and an album
 * picture. init takes over the basket and prepares the list, the buttons and the flowers; onEnter
 * then slides the basket in, with m_idle false until it has come to rest. Each check of the placed
 * flowers may raise the stars, and a full vase brings up the next button. For the album, the vase
 * and its flowers are moved into one layer.
 */
#include "game/garden/P010_002.h"

#include "common/Common.h"
#include "common/characters/PrincessModel.h"
#include "common/rewards/ProgressBar.h"
#include "common/scene/PLoader.h"
#include "common/scene/Staging.h"
#include "engine/actions/Actions.h"
#include "framework/nodes/QVButton.h"

#include <set>

namespace vellora {

namespace {

const PLoader kLoader(GameNumber::Vase, &P010_002::createScene);

constexpr float kListLowering = 100;
constexpr Vec2 kSparklesAbovePrincess{0, 400};
constexpr int kAlbumFlowersBelowZ = 40;

} // namespace

bool P010_002::init() {
    // Adopts the reference that handToVase retained, without adding another. Clearing m_sceneData
    // leaves this handle as its one owner here. Without a basket the scene fails to start.
    m_basket = Handle<QVLayer>::adopt(static_cast<QVLayer*>(std::exchange(m_sceneData, nullptr)));
    if (!m_basket || !PBase::init())
        return false;
    // The basket may still be a child of the garden. The handle keeps it alive while it has no
    // parent.
    m_basket->removeFromParent();
    initSceneJson("game/json/p010vase.json");
    if (!m_sceneLayout)
        return false;
    m_basketPlace = m_sceneLayout->getSubSprite("bask");
    m_vase = m_sceneLayout->getSubSprite("vase");
    m_vaseBack = m_sceneLayout->getSubSprite("vasel");
    initProgressBar();
    initScroll();
    initFowerEvent();
    return true;
}

void P010_002::initScroll() {
    initList("ListView", LockCategory::Vase, kVases);
    placeList(kListX, kListLowering);
    setSelectbgSprite(m_sceneLayout->getSubSprite("iconl01"));
    initHistory(m_undo, "chexiao", [this] { onClickRevocatButton(); });
    initHistory(m_redo, "huifu", [this] { onClickRecoverButton(); });
    resetButtonEnableAndColor();
    initPrincess();
}

void P010_002::initPrincess() {
    m_princess = PrincessModel::create();
    m_princess->playNormalSkeletonAniTimer(true);
    m_princess->setPrincessModelClickEvent();
    m_sceneLayout->replaceSubNode("zobrik", m_princess);
    addParticlesBeside("particles/p011back.plist", *m_princess, kSparklesAbovePrincess, -1);
}

void P010_002::onEnter() {
    PBase::onEnter();
    // The scene can be entered more than once, and a basket that has a parent is already in place.
    if (m_basket->getParent())
        return;
    const Vec2 place = m_basketPlace->getPosition();
    m_basketPlace->setVisible(false);
    m_basket->setAnchorIgnoredForPosition(false);
    // Starts one screen width to the right of its place.
    m_basket->setPosition(place + Vec2(m_winSize.width, 0));
    // The garden left the basket enlarged to 1.7.
    m_basket->setScale(1);
    m_basketPlace->getParent()->addChild(m_basket, m_basketPlace->getLocalZOrder());
    // A flower put into the vase now would slide on with the basket.
    m_idle = false;
    // The flowers become free after 2.2 seconds: 0.7 of waiting and 1.5 of sliding.
    m_basket->runAction(sequence(delay(0.7f), backOut(moveTo(1.5f, place)), call([this] { onVasePlayAni(); })));
}

void P010_002::onVasePlayAni() {
    m_idle = true;
    playItemBounceEffect(m_vase, kBounceStep);
    playItemBounceEffect(m_vaseBack, kBounceStep);
    m_sceneLayout->getSubNode("bask_shadow")->setVisible(true);
}

void P010_002::onEnterTransitionDidFinish() {
    PBase::onEnterTransitionDidFinish();
    beginPlayTipsTimer(kTipDelay);
    startButterfly("p010vase.plist");
    Common::sound.play("P010:0005_princess");
}

void P010_002::onPlayTipsTimer() {
    pointTheWay(m_basketPlace, m_vase);
}

// Hides the undo and redo buttons so that they don't show in the picture; onSnapshotClosed brings
// them back.
void P010_002::onSnapshotBefore() {
    GardenScene::onSnapshotBefore();
    m_undo.button->setVisible(false);
    m_redo.button->setVisible(false);
}

void P010_002::onSnapshotClosed() {
    GardenScene::onSnapshotClosed();
    m_undo.button->setVisible(true);
    m_redo.button->setVisible(true);
}

// The first flower earns one star and a full vase two. The third needs as many different pictures
// as flowers: five flowers with one pair alike give four names and stay at two stars.
void P010_002::resetStarNum() {
    if (m_placedFlowers.size() == 1)
        m_progressBar->setProgressStarNum(1);
    if (m_placedFlowers.size() < kFlowers)
        return;
    showNextButton();
    m_progressBar->setProgressStarNum(2);
    playPrincessCompletedAni();

    std::set<std::string> pictures;
    for (const QVSprite* flower : m_placedFlowers)
        pictures.insert(flower->getSpriteFileName());
    if (pictures.size() == m_placedFlowers.size())
        m_progressBar->setProgressStarNum(3);
}

void P010_002::playPrincessCompletedAni() {
    // Leaves a clip that is already playing on track 1 to finish instead of starting it over.
    if (m_princess->getSkeleton()->getPlayingAnimationName(1) != "aniWow")
        m_princess->playAnimation("aniWow", false, 1);
}

void P010_002::onClickNextButton(Node* node, QVTouchEvent* event) {
    PBase::onClickNextButton(node, event);
    stopPlayTipsTimer();
}

// This takes the scene apart: the vase and the flowers in it leave their parents for the new
// layer.
void P010_002::saveNodeIntoAtlas() {
    QVLayer* bouquet = QVLayer::create();
    bouquet->setContentSize(m_vase->getContentSize());
    centreAt(bouquet, m_vase->getPosition());
    // The layer must be in the tree before the children move, because their positions and scales
    // are measured against it.
    m_vase->getParent()->addChild(bouquet, m_vase->getLocalZOrder());

    for (QVSprite* side : {m_vaseBack, m_vase})
        addChildIntoVaseLayer(bouquet, side, bouquet->getContentSize().center(), side->getLocalZOrder());
    for (int number = 1; number <= kFlowers; ++number) {
        if (QVSprite* flower = getFlower(number); isInVase(flower))
            addChildIntoVaseLayer(bouquet, flower, flower->getPositionInNode(bouquet), kAlbumFlowersBelowZ - number);
    }
    setNodeIntoAtlas(bouquet, AtlasType::Vase);
}

void P010_002::addChildIntoVaseLayer(QVLayer* layer, QVSprite* child, Vec2 position, int z) {
    // Removal from the parent could free the child, so this handle holds it until the layer has
    // it.
    const Handle<Node> held = child;
    // Measured while the child still hangs under its old parents, whose scales count towards its
    // size on screen. The caller works out `position` before the removal for the same reason.
    const Vec2 scale = child->getScaleInNode(layer);
    child->removeFromParent();
    child->setPosition(position);
    child->setScale(scale.x, scale.y);
    layer->addChild(child, z);
}

} // namespace vellora
