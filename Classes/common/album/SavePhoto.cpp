/*
 * Builds the page that shows a finished creation, and stores the creation when the player agrees.
 * One way in paints a given node into a picture at once; the other shows a live pet, pony or
 * dress, and only the dress is painted later, when it is kept. Either way the album entry and
 * layout are loaded first, since sizes and the placeholder come from them. Agreeing saves and then
 * closes, declining just closes, and a pet's page closes by itself or at a tap. All these paths
 * meet in `closeAs`, which lets the first one through and reports the result to the callback.
 */
#include "common/album/SavePhoto.h"

#include "common/Common.h"
#include "common/album/AlbumPage.h"
#include "common/album/ZBModalDialogEx.h"
#include "common/characters/Acting.h"
#include "common/characters/HorseModel.h"
#include "common/characters/Pet.h"
#include "common/characters/PrincessModel.h"
#include "common/saves/AlbumPictures.h"
#include "common/saves/GameManager.h"
#include "common/scene/Staging.h"
#include "engine/actions/Actions.h"
#include "framework/canvas/QVGraphics.h"
#include "framework/utils/QVUtils.h"
#include "framework/widgets/ZBToolbar.h"
#include "tables/AtlasTemplate.h"

namespace vellora {

namespace {

constexpr float kPetPageSeconds = 3;
constexpr const char* kPetPageTimer = "close";
constexpr float kPonyScale = 0.4f;
constexpr float kDressScale = 0.55f;
constexpr Vec2 kDressOffset{15, 25};
constexpr float kSparklesScale = 0.4f;
constexpr float kDressIconScale = 0.25f;
constexpr int kWinglessIconHeight = 100;
constexpr const char* kDressFormSlot = "diy";

struct Preview {
    AtlasType type;
    float scale;
    float rise;
    bool ownSize; ///< The picture is as large as the node, whatever size was asked for.
};

// A type without a row is shown at full size with no shift, by the fallback in `previewOf`.
constexpr Preview kPreviews[] = {
    {AtlasType::Crown, 0.7f, 0, true},         {AtlasType::Vase, 0.5f, 0, false},
    {AtlasType::LongNecklace, 0.7f, 25, true}, {AtlasType::ShortNecklace, 1, -30, true},
    {AtlasType::Necklace, 0.7f, 25, true},
};

Preview previewOf(AtlasType type) {
    for (const Preview& preview : kPreviews)
        if (preview.type == type)
            return preview;
    return {type, 1, 0, false};
}

/// A picture of the node with its middle at `point`; null when there can be none of that size.
RenderTarget* capture(Node& node, int width, int height, Vec2 point) {
    // Tested before the node is touched, so a failure leaves the node as it was.
    RenderTarget* target = RenderTarget::create(width, height);
    if (!target)
        return nullptr;
    // The node is moved only for the painting. Putting both values back leaves it where its own
    // scene had it.
    const Vec2 anchor = node.getAnchorPoint();
    const Vec2 position = node.getPosition();
    centreAt(&node, point);
    target->beginWithClear();
    target->paint(node);
    target->end();
    node.setAnchorPoint(anchor);
    node.setPosition(position);
    return target;
}

} // namespace

SavePhoto* SavePhoto::create(Node* node, AtlasType type, int width, int height) {
    auto* page = autoNew<SavePhoto>();
    if (!node || !page->initPage(type))
        return nullptr;
    // Reads the type and the album entry that `initPage` has stored, so it cannot come earlier.
    page->initRenderSize(*node, width, height);
    return page->initSaveNodeRender(*node) ? page : nullptr;
}

SavePhoto* SavePhoto::create(AtlasType type, int index) {
    auto* page = autoNew<SavePhoto>();
    return page->initPage(type) && page->initSkeleton(index) ? page : nullptr;
}

bool SavePhoto::initPage(AtlasType type) {
    m_atlasType = type;
    m_album = GameManager::sharedGameManager()->getAtlasFromType(type);
    if (!m_album || !initFromJsonFile(m_album->saveJson))
        return false;
    initProperty();
    // The placeholder is required: every creation takes its position, parent and order from it.
    m_photo = getSubNode("photo");
    return m_photo != nullptr;
}

void SavePhoto::initProperty() {
    centreInWindow(*this);
    initEvent();
}

void SavePhoto::initEvent() {
    setSubNodeOnClick("yes", [this](Node*, QVTouchEvent*) { onClickSavePhotoButton(); });
    if (QVBase* no = setSubNodeOnClick("no", [this](Node*, QVTouchEvent*) { onClickNotSaveButton(); }))
        no->nodeInstance()->setTag(ZBToolbar::kCloseTag);
}

void SavePhoto::initRenderSize(const Node& node, int width, int height) {
    // Each direction falls back by itself: a width of 300 with a height of 0 gives 300 by the
    // album's own height.
    Size size(width != 0 ? static_cast<float>(width) : m_album->saveWidth,
              height != 0 ? static_cast<float>(height) : m_album->saveHeight);
    // For these types the node's size overrides even a size that the caller asked for.
    if (previewOf(m_atlasType).ownSize)
        size = node.getContentSize();
    // Fractions are cut off, so 120.7 becomes 120 pixels.
    m_renderWidth = static_cast<int>(size.width);
    m_renderHeight = static_cast<int>(size.height);
}

bool SavePhoto::initSaveNodeRender(Node& node) {
    m_renderTarget = capture(node, m_renderWidth, m_renderHeight, Vec2(m_renderWidth / 2, m_renderHeight / 2));
    if (!m_renderTarget)
        return false;
    standInFor(*m_photo, m_renderTarget);
    setRenderScale();
    return true;
}

void SavePhoto::setRenderScale() {
    const Preview preview = previewOf(m_atlasType);
    m_renderTarget->setScale(preview.scale);
    // Adds to the position that `standInFor` has just copied, so it must run after that and only
    // once. A short necklace ends 30 units lower, a long one 25 higher.
    m_renderTarget->setPositionY(m_renderTarget->getPositionY() + preview.rise);
}

// A type without a case has no live form, and returning false makes `create` return null.
bool SavePhoto::initSkeleton(int index) {
    switch (m_atlasType) {
    case AtlasType::Pet:
        return initPet(index);
    case AtlasType::Pony:
        return initPony();
    case AtlasType::Dress:
        return initDress();
    default:
        return false;
    }
}

bool SavePhoto::initPet(int number) {
    Pet* pet = Pet::create(number);
    if (!pet)
        return false;
    pet->setScale(kPagePetScale);
    standInFor(*m_photo, pet);
    // The glow is optional in the layout. It fades down to 75 and up to 200 once, then stays
    // there.
    if (Node* glow = getSubNode("book02"))
        glow->runAction(sequence(fadeTo(1.3f, 75), fadeTo(1.3f, 200)));
    setOnClick([this](Node*, QVTouchEvent*) { onClickSavePhotoPet(); });
    return true;
}

bool SavePhoto::initPony() {
    HorseModel* pony = HorseModel::createForSavePage(HorseModel::kBufferLook);
    if (!pony)
        return false;
    pony->setScale(kPonyScale);
    standInFor(*m_photo, pony);
    pony->repeatRandomAnimation(kPagePonySeconds);
    return true;
}

bool SavePhoto::initDress() {
    m_diyPrincess = PrincessModel::createBareSkeleton();
    if (!m_diyPrincess)
        return false;
    // She is dressed before she is added to the page, so she does not appear there without the
    // design.
    GameManager::sharedGameManager()->takeOnTempDIYDress(m_diyPrincess);
    standInFor(*m_photo, m_diyPrincess);
    const Vec2 place = m_photo->getPosition();
    // Replaces the position from `standInFor`. With a placeholder 400 high, she stands 15 to the
    // right and 25 - 200 = -175 vertically from its place.
    m_diyPrincess->setPosition(place + kDressOffset - Vec2(0, m_photo->getContentSize().height / 2));
    m_diyPrincess->setScale(kDressScale);
    m_diyPrincess->playAnimation(kDressFormClip, true, kActionTrack);
    // Until the clip has been applied she is the princess, without her hair.
    m_diyPrincess->update(0);
    // One order below the placeholder's, which she has taken over, so the sparkles lie behind her.
    // The page works without them.
    if (Node* sparkles =
            addParticles("particles/diyback.plist", m_photo->getParent(), place, m_photo->getLocalZOrder() - 1))
        sparkles->setScale(kSparklesScale);
    return true;
}

void SavePhoto::initSkeletonRender(bool hasWings) {
    m_renderWidth = static_cast<int>(m_album->saveWidth);
    // Wings need the album's full height; without them the icon is only 100 pixels high.
    m_renderHeight = hasWings ? static_cast<int>(m_album->saveHeight) : kWinglessIconHeight;
    initSaveSkeletonRender();
}

void SavePhoto::initSaveSkeletonRender() {
    // She is still on the page while the icon is taken, so her scale and this slot's opacity are
    // changed for the capture alone and restored right after it.
    const int formOpacity = m_diyPrincess->getSlotOpacity(kDressFormSlot);
    m_diyPrincess->setScale(kDressIconScale);
    m_diyPrincess->setSlotOpacity(kDressFormSlot, 0);
    // Her middle is put on the edge at y = 0, so only one half of her falls within the icon.
    m_renderTarget = capture(*m_diyPrincess, m_renderWidth, m_renderHeight, Vec2(m_renderWidth / 2, 0));
    m_diyPrincess->setScale(kDressScale);
    m_diyPrincess->setSlotOpacity(kDressFormSlot, formOpacity);
}

void SavePhoto::show(Node* parent, int z) {
    Common::sound.play("Common:0024");
    ZBModalDialogEx* dialog = ZBModalDialogEx::create(this);
    parent->addChild(dialog, z);
    dialog->show(kDialogEaseBack);
}

void SavePhoto::onEnterTransitionDidFinish() {
    QVLayerJson1x::onEnterTransitionDidFinish();
    // Counting starts when the transition has ended, so the pet is fully on show for the whole
    // three seconds.
    if (m_atlasType == AtlasType::Pet)
        closePhoto();
}

void SavePhoto::closePhoto() {
    scheduleOnce(kPetPageTimer, kPetPageSeconds, [this](float) { onClosePhotoTimer(); });
}

void SavePhoto::onClickSavePhotoPet() {
    // The tap closes the page itself, so the pending timer has nothing left to do.
    unschedule(kPetPageTimer);
    onClickSaveButton();
}

void SavePhoto::onClickSavePhotoButton() {
    // Without this test a second tap, while the page is closing, would store the creation again.
    if (m_closed)
        return;
    if (keepCreation())
        onClickSaveButton();
    else
        QVUtils::showMessage("save photo failed!");
}

bool SavePhoto::keepCreation() {
    switch (m_atlasType) {
    case AtlasType::Pet:
        // There is nothing to store from this page, so keeping a pet cannot fail.
        return true;
    case AtlasType::Pony:
        return HorseMakeupHelper::saveBufferModel();
    case AtlasType::Dress:
        return keepDress();
    default:
        return saveDiyIntoAtlas();
    }
}

bool SavePhoto::keepDress() {
    GameManager* manager = GameManager::sharedGameManager();
    // Must come before the saving below, which reads the picture captured here.
    initSkeletonRender(manager->tempDIYDressHasWings());
    // The design and its icon lie in two rings, which must never get out of step.
    const bool kept = saveDiyIntoAtlas([manager] { manager->saveDIY(); });
    releaseClothAtlasRender();
    return kept;
}

bool SavePhoto::saveDiyIntoAtlas(const std::function<void()>& alongside) {
    // Reached when the dress's capture has failed. `alongside` is not run then, so the design is
    // not saved without its icon.
    if (!m_renderTarget)
        return false;
    Image picture = m_renderTarget->readImage();
    // Painting has mixed the colours with their alpha. This has to be undone before the picture is
    // stored.
    QVGraphics::unblendAlpha(picture);
    return AlbumPictures::add(m_atlasType, picture, alongside);
}

void SavePhoto::closeAs(bool saved) {
    // The exchange sets the flag and tests its old value in one step, so a timer and a tap cannot
    // both close the page.
    if (std::exchange(m_closed, true))
        return;
    // Closing the dialog may release the page. The handle keeps it alive until the callback below
    // has been read from it and run.
    const Handle<Node> self = this;
    // A dialog does not close while its content is disabled.
    setEnabled(true, true);
    Common::sound.play("Common:close");
    closeDialogOf(*this);
    doEventCloseEndCallBack(saved);
}

void SavePhoto::doEventCloseEndCallBack(bool saved) {
    // The callback is taken out of the member before it runs, so it is called at most once.
    if (const CloseEndCallBack callback = std::exchange(m_closeEndCallBack, nullptr))
        callback(saved);
}

} // namespace vellora
