/*
 * Closes the workshop and presents the finished necklace on the princess. The next button starts a
 * two-second flourish, after which initShowScene brings the gems to rest, gathers chain and
 * strands in one layer, swaps the layouts and dresses her in a picture of that layer. The layer
 * itself stays with the new layout as its user object, from which saveNodeIntoAtlas takes it for
 * the album.
 */
#include "common/Common.h"
#include "common/characters/PrincessModel.h"
#include "common/rewards/ProgressBar.h"
#include "engine/actions/Actions.h"
#include "engine/render/RenderTarget.h"
#include "framework/nodes/QVButton.h"
#include "framework/skeleton/QVSkeletonAnimation.h"
#include "game/necklace/Gem.h"
#include "game/necklace/Necklace.h"
#include "game/necklace/NecklaceMenuLayer.h"
#include "game/necklace/P006_Necklace.h"

#include <algorithm>

namespace vellora {
namespace {

constexpr const char* kFinishSound = "Common:0033";
constexpr float kSecondsToShow = 2;
constexpr float kWorkshopLingerSeconds = 0.5f;
constexpr int kSavedChainZ = 10;
constexpr int kSavedStrandZ = 20;
constexpr int kConfettiZ = 100;
constexpr int kTapSparkleZ = 999;

constexpr float kZoomSeconds = 0.5f;
constexpr float kZoom = 1.3f;
constexpr Vec2 kStepDown{0, -100};
constexpr float kCheerSeconds = 1.5f;
constexpr float kAlbumMargin = 1.6f;

// The handle keeps the node alive between the two parents, when nothing else may hold it.
void moveInto(Node* parent, Node* node, int z) {
    const Handle<Node> held = node;
    node->removeFromParent(false);
    parent->addChild(node, z);
}

} // namespace

void P006_Necklace::onClickNextButton(Node*, QVTouchEvent*) {
    // The flag is set by the first click, so further clicks cannot start a second show.
    if (std::exchange(m_designFinished, true))
        return;
    Common::sound.play(kFinishSound);
    playParticleTwinkle02(this, m_winSize.center());
    Common::sound.play("Common:button");
    m_nextButton->setEnabled(false, true);
    enableItemsInGame(false);
    runActionDelay(kSecondsToShow, [this] { initShowScene(); });
}

// The order is fixed. Moves must end before the necklace is gathered, and it must be gathered
// before the swap, because getNecklaceSprite searches the old layout.
void P006_Necklace::initShowScene() {
    finishEveryMove();
    QVLayer* necklace = createNecklaceLayerToSave();
    swapWorkshopForShow();
    // The layer gets no parent here; this is where saveNodeIntoAtlas will look for it.
    m_sceneLayout->setUserObject(necklace);
    m_sceneLayout->noClickMoveEffect();
    m_sceneLayout->setOnClick(std::bind_front(&P006_Necklace::onShowSceneJsonClick, this));
    m_nextButton->setEnabled(true, true);
    // The same button now leads out of the show instead of into it.
    m_nextButton->setOnClick(std::bind_front(&P006_Necklace::onClickNextButtonInShowScene, this));
    presentPrincess(drawNecklace(necklace));
}

void P006_Necklace::finishEveryMove() {
    removeNodeInHand();
    if (m_finger)
        hideFingerTips(m_finger);
    for (Necklace* necklace : strands()) {
        // Works on a copy of the list, since removing a child changes the original.
        for (Node* child : std::vector(necklace->getChildren())) {
            // A gem that was pulled off remains a child of its strand but is missing from its
            // gems. It is dropped here and does not reach the picture.
            if (std::ranges::count(necklace->getGems(), child) == 0)
                child->removeFromParent();
        }
        for (Gem* gem : necklace->getGems())
            necklace->settleGem(gem);
    }
    refreshGemVisibility();
}

QVLayer* P006_Necklace::createNecklaceLayerToSave() {
    QVSprite* chain = getNecklaceSprite();
    // Heights are read in world terms before the nodes move, because changing parents changes what
    // their positions mean.
    const float chainY = chain->getPositionWorld().y;
    const Vec2 middle = chain->getContentSize().center();
    QVLayer* layer = QVLayer::create();
    layer->setContentSize(chain->getContentSize());
    // The sparkles of a late change are no part of the necklace.
    chain->removeAllChildren();
    moveInto(layer, chain, kSavedChainZ);
    chain->setPosition(middle);
    for (Necklace* necklace : strands()) {
        // Keeps each strand's height relative to the chain. With the chain at 400, a strand at 420
        // and a layer 300 by 200, the strand goes to 150, 120.
        const float above = necklace->getPositionWorld().y - chainY;
        moveInto(layer, necklace, kSavedStrandZ);
        necklace->setPosition(middle + Vec2(0, above));
    }
    return layer;
}

// Paints the layer into a target of its own size, cut to whole pixels. If no target can be made,
// the result is an empty image.
Image P006_Necklace::drawNecklace(QVLayer* layer) {
    const Size size = layer->getContentSize();
    RenderTarget* target = RenderTarget::create(static_cast<int>(size.width), static_cast<int>(size.height));
    if (!target)
        return {};
    layer->setPosition(0, 0);
    target->beginWithClear();
    target->paint(*layer);
    target->end();
    return target->readImage();
}

void P006_Necklace::swapWorkshopForShow() {
    // Both are hidden at once but removed only half a second later.
    for (QVLayer* old : std::initializer_list<QVLayer*>{m_sceneLayout, m_menu}) {
        old->setVisible(false);
        old->runActionDelayRemoveSelf(kWorkshopLingerSeconds);
    }
    // onNecklaceItemTouchEnded tests this pointer, so a touch that is released after the swap is
    // ignored.
    m_menu = nullptr;
    // The base loads a layout only while it has none.
    m_sceneLayout = nullptr;
    PBase::initSceneJson("game/json/DIYShow.json");
    m_progressBar->setVisible(false);
    // The bar stays hidden but moves along, so m_progressBar does not depend on the old layout.
    moveInto(m_sceneLayout, m_progressBar, m_progressBar->getLocalZOrder());
}

// The accessory slot is emptied before the necklace is put on. She must then take the place of the
// layout's role node before her z order is read for the particles behind her.
void P006_Necklace::presentPrincess(const Image& necklace) {
    PrincessModel* princess = PrincessModel::create(true);
    princess->getSkeleton()->clearSlotTexture("acc");
    // Worn as in the bedroom: only its strand, fitted to her collar.
    princess->getSkeleton()->setSlotTexturePart("diyneck", necklace, necklace.paintedPart());
    m_sceneLayout->replaceSubNode("role", princess);
    princess->playNormalSkeletonAniTimer();
    princess->setPrincessModelClickEvent();

    Common::sound.play("Common:0009");
    playParticle("particles/show02.plist", m_sceneLayout, m_winSize.center(), kConfettiZ);
    playParticle("particles/p011back.plist", m_sceneLayout, m_winSize.center(), princess->getLocalZOrder() - 1);
    m_sceneLayout->runAction(scaleTo(kZoomSeconds, kZoom));
    // Runs as long as the zoom. The step is measured in the layout's units, so at full zoom 100 of
    // them look like 130.
    princess->runAction(moveBy(kZoomSeconds, kStepDown));
    playDiyShowPrincessAni(princess, kCheerSeconds);
}

void P006_Necklace::onShowSceneJsonClick(Node* node, QVTouchEvent* event) {
    playParticle("particles/show.plist", node, event->touch->location, kTapSparkleZ);
}

void P006_Necklace::onClickNextButtonInShowScene(Node* node, QVTouchEvent* event) {
    Common::sound.play(kFinishSound);
    playParticleTwinkle02(m_sceneLayout, m_winSize.center());
    PBase::onClickNextButton(node, event);
}

// Works only once initShowScene has stored the layer. The strands worn decide the album type, with
// anything but a single strand counted as a plain necklace. The margin turns a layer of 300 by 200
// into a picture of 480 by 320.
void P006_Necklace::saveNodeIntoAtlas() {
    auto* necklace = static_cast<Node*>(m_sceneLayout->getUserObject());
    necklace->setScale(1);
    const AtlasType type = m_status == kLargeStrand   ? AtlasType::LongNecklace
                           : m_status == kSmallStrand ? AtlasType::ShortNecklace
                                                      : AtlasType::Necklace;
    const Size size = necklace->getContentSize() * kAlbumMargin;
    setNodeIntoAtlas(necklace, type, static_cast<int>(size.width), static_cast<int>(size.height));
}

} // namespace vellora
