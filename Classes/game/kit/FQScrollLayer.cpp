/*
 * Builds a list of framed pictures on a background and moves it as a whole: folding in and out, a
 * first entry from the side, and a glide through its content. Each slide runs from beginSlide
 * through one tagged action on this node to showDone or hideDone, which call endSlide and then
 * report. In between, m_able is empty and its former value waits in m_ableAfterSlide, so the items
 * do not react. m_disabled is separate from this and is not cleared again here.
 */
#include "game/kit/FQScrollLayer.h"

#include "common/Common.h"
#include "common/scene/PBase.h"
#include "engine/actions/Actions.h"
#include "game/kit/UTLocation.h"
#include "game/kit/UTSprite.h"

namespace vellora {
namespace {

// Shared by show, hide and showScrollLayer1, so that beginSlide can stop whichever of them is
// running.
constexpr int kSlideActionTag = 6101;
constexpr float kSlideSeconds = 0.3f;
constexpr float kEntrySeconds = 0.5714286f;
constexpr float kFoldedScale = 0.25f;
constexpr float kGlideSpeed = 600;

QVSprite* addCentred(QVSprite& frame, const std::string& file) {
    QVSprite* sprite = QVSprite::create(file);
    if (sprite) {
        sprite->setPosition(UTLocation::CenterToNode(&frame));
        frame.addChild(sprite);
    }
    return sprite;
}

// The slot paths must not be empty, as the first is read unchecked; initWithDef rules that out. An
// extra frame that fails to load is skipped, but without the first frame or the picture the result
// is null, which makes the whole list fail.
QVSprite* createFrame(const std::vector<std::string>& slotPaths, const std::string& pictureFile) {
    QVSprite* frame = QVSprite::create(slotPaths.front());
    if (!frame)
        return nullptr;
    for (size_t extra = 1; extra < slotPaths.size(); ++extra) {
        if (QVSprite* extraFrame = addCentred(*frame, slotPaths[extra]))
            extraFrame->setVisible(false);
    }
    QVSprite* picture = addCentred(*frame, pictureFile);
    if (!picture)
        return nullptr;
    picture->setTag(FQScrollLayer::kPictureTag);
    return frame;
}

} // namespace

FQScrollLayer* FQScrollLayer::create(const fqScrollLayerDef& def) {
    auto* layer = autoNew<FQScrollLayer>();
    return layer->initWithDef(def) ? layer : nullptr;
}

bool FQScrollLayer::initWithDef(const fqScrollLayerDef& def) {
    return Node::init() && !def.slotPaths.empty() && createScrollLayer(def);
}

bool FQScrollLayer::createScrollLayer(const fqScrollLayerDef& def) {
    const QVScrollItems items = createScrollItemVector(def);
    m_background = QVSprite::create(def.bgFramePath);
    // createScrollItemVector stops at the first item it cannot build, so 2 items for 5 paths mean
    // that the third failed. No paths at all give an empty list, which is accepted.
    if (!m_background || items.size() != def.contentPaths.size())
        return false;
    m_itemCount = static_cast<int>(items.size());
    m_able = {def.itemClickAble, def.itemSelectAble, def.itemMoveAble};
    m_allowScroll = def.allowScroll;
    m_itemEffect = def.itemEffect;

    m_list = def.horizontal ? static_cast<QVScrollLayer*>(QVHScrollLayer::create()) : QVVScrollLayer::create();
    m_list->setPosition(def.viewRect.midX(), 0);
    m_list->initWithItems(items, def.viewRect, nullptr, def.lazyLoad, 255, kWhite, m_able.click, true, def.clip,
                          def.itemSpace);
    // onItemClick looks at m_able.click again each time, so a slide or a later
    // setItemClickAble(false) still silences the list.
    if (m_able.click)
        m_list->setOnItemClick(std::bind_front(&FQScrollLayer::onItemClick, this));
    if (!m_allowScroll)
        m_list->pauseScroll();
    registerItemEvent();

    m_background->addChild(m_list);
    addChild(m_background);
    setContentSize(m_background->getContentSize());
    setVisible(false);
    return true;
}

QVScrollItems FQScrollLayer::createScrollItemVector(const fqScrollLayerDef& def) {
    QVScrollItems items;
    for (const std::string& picture : def.contentPaths) {
        QVSprite* frame = createFrame(def.slotPaths, picture);
        if (!frame)
            break;
        // The scale must be set before the size is read: a frame 100 wide at scale 0.5 with 10
        // extra gets a cell 60 wide.
        frame->setScale(def.itemScale);
        const Vec2 cell = frame->getContentScaleSize().toVec2() + def.itemExtraSize.toVec2();
        items.emplace_back(QVScrollItem::create(frame, cell.x, cell.y));
    }
    return items;
}

Node* FQScrollLayer::getFirstItem() const {
    const QVScrollItem* first = m_list->getItem(0);
    return first ? first->getContentNode() : nullptr;
}

bool FQScrollLayer::isItemInScrollRect(const QVScrollItem* item) const {
    const Vec2 corner = item->getContentBase()->getPositionInNode(m_background);
    const Size size = item->getContentNode()->getContentSize();
    return Rect(corner - size.toVec2(), size).intersects(m_list->getScrollRect());
}

void FQScrollLayer::bounce(Node* node) {
    if (!node || node->getActionByTag(kBounceActionTag))
        return;
    // Each step is a multiple of the scale read here, so a node at 0.5 goes through 0.4, 0.6, 0.45
    // and 0.55 back to 0.5. A second wobble begun halfway would take a distorted scale as its
    // base, hence the check of the tag.
    const float scale = node->getScale();
    node->runAction(tagged(kBounceActionTag,
                           sequence(scaleTo(0.15f, 0.8f * scale), scaleTo(0.2f, 1.2f * scale),
                                    scaleTo(0.15f, 0.9f * scale), scaleTo(0.15f, 1.1f * scale), scaleTo(0.1f, scale))));
}

// A slide that cuts another short keeps the saved abilities and m_home, because by then m_able is
// empty and the position lies somewhere on the way. The slide that was stopped never reports.
void FQScrollLayer::beginSlide() {
    m_list->pauseScroll();
    if (m_ableAfterSlide) {
        // The slide that this one cuts short has noted what to come back to.
        stopActionByTag(kSlideActionTag);
        return;
    }
    m_ableAfterSlide = std::exchange(m_able, {});
    m_home = getPosition();
}

void FQScrollLayer::endSlide() {
    // Needs a beginSlide before it, as the optional is read unchecked. Emptying it marks the list
    // as resting, and abilities set during the slide are overwritten.
    m_able = *std::exchange(m_ableAfterSlide, std::nullopt);
}

void FQScrollLayer::show() {
    Common::sound.play("Common:0002");
    setVisible(true);
    beginSlide();
    // Comes after beginSlide, which sets m_home. With home at x 500 and a width of 400, the list
    // starts at x 300.
    setPosition(m_home - Vec2(getContentSize().width / 2, 0));
    setScale(kFoldedScale);
    m_background->stopAllActions();
    m_background->setOpacity(0);
    m_background->runAction(fadeIn(kSlideSeconds));
    for (const QVScrollItem* item : m_list->getItems())
        UTSprite::fadeInExcept(kSlideSeconds, item->getContentNode());
    runAction(tagged(kSlideActionTag, sequence(spawn(moveTo(kSlideSeconds, m_home), scaleTo(kSlideSeconds, 1)),
                                               call([this] { showDone(); }))));
}

void FQScrollLayer::showScrollLayer1() {
    Common::sound.play("Common:0002");
    setVisible(true);
    beginSlide();
    for (const QVScrollItem* item : m_list->getItems()) {
        if (isItemInScrollRect(item))
            UTSprite::fadeInExcept(kEntrySeconds, item->getContentNode());
    }
    // Moves by a distance and not to m_home, so the list comes to rest 200 further right, and the
    // next beginSlide takes that place as its home.
    runAction(
        tagged(kSlideActionTag, sequence(moveBy(kEntrySeconds, {kEntryDistance, 0}), call([this] { showDone(); }))));
}

void FQScrollLayer::showDone() {
    if (m_allowScroll && !m_disabled)
        m_list->resumeScroll();
    // Before the callback, so that a slide started from there finds the list at rest with its
    // abilities restored.
    endSlide();
    if (m_on.scrollLayerShowed)
        m_on.scrollLayerShowed(this);
}

void FQScrollLayer::hide() {
    beginSlide();
    m_background->stopAllActions();
    m_background->runAction(fadeOut(kSlideSeconds));
    for (const QVScrollItem* item : m_list->getItems()) {
        if (isItemInScrollRect(item))
            UTSprite::fadeOutExcept(kSlideSeconds, item->getContentNode());
    }
    const Vec2 folded = m_home - Vec2(getContentSize().width / 2, 0);
    // placeAt is needed because the next show reads its home from the present position; without it
    // the list would wander half its width to the left each time.
    runAction(
        tagged(kSlideActionTag, sequence(spawn(moveTo(kSlideSeconds, folded), scaleTo(kSlideSeconds, kFoldedScale)),
                                         placeAt(m_home), call([this] { hideDone(); }))));
}

void FQScrollLayer::hideDone() {
    setVisible(false);
    endSlide();
    if (m_on.scrollLayerHided)
        m_on.scrollLayerHided(this);
}

void FQScrollLayer::jumpToEnd() {
    m_list->setPosition(m_list->getLastPagePosition());
}

void FQScrollLayer::glideToStart() {
    // Only the coordinate along the scroll direction differs between the two ends; the other is
    // taken from the last page.
    const Vec2 end = m_list->getLastPagePosition();
    const Vec2 start =
        m_list->isHScrollbox() ? Vec2(m_list->getMaxPosition(), end.y) : Vec2(end.x, m_list->getMinPosition());
    PBase::runActionScrollLayer(m_list, end, start, kGlideSpeed);
}

// Called after a delay or an animation, during which the list may have been disabled, so the flags
// are tested only now.
void FQScrollLayer::resumeScrolling() {
    if (!m_allowScroll || m_disabled)
        return;
    m_list->resumeScroll();
    m_list->updateScrollPosition(0, 0);
}

void FQScrollLayer::disable() {
    // Clearing m_able would not be enough, as a slide under way restores it when it ends.
    m_disabled = true;
    m_list->pauseScroll();
    destorySelectCloneItem(0);
}

} // namespace vellora
