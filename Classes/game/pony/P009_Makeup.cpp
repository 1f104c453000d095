/*
 * Dresses the pony from a sliding menu. An icon dragged to the right leaves a copy under the
 * finger, and where the copy is dropped decides whether the item is put on. A hit ends in
 * onHorseMakeupChanged, which stores the choice in the buffer, updates the pony and adds progress.
 * The lists are paused from the moment the copy appears until it has landed, so that the item it
 * came from stays in place.
 */
#include "game/pony/P009_Makeup.h"

#include "common/Common.h"
#include "common/characters/HorseModel.h"
#include "common/rewards/ProgressBar.h"
#include "common/scene/PLoader.h"
#include "engine/actions/Actions.h"
#include "framework/nodes/QVSprite.h"
#include "framework/widgets/QVScrollLayer.h"
#include "game/pony/HorseMakeupMenuButtons.h"
#include "game/pony/HorseMakeupMenuLayer.h"

namespace vellora {
namespace {

const PLoader kLoader(GameNumber::PonyMakeup, &P009_Makeup::createScene);

constexpr int kMenuZ = 10;
constexpr int kHorseZ = 100;
constexpr int kStarsZ = 2000;
constexpr float kMenuLift = 65;
constexpr float kBarLift = 15;
constexpr float kScrollHintSpeed = 350;
// Headwear, outfit and shoes together bring 3 x 33 = 99.
constexpr float kPercentPerStar = 33;
/// The album reads the pony's look from the buffer, so any number but 0 will do.
constexpr int kLookInBuffer = 9999;

constexpr Vec2 kCopyOffset{30, 0};
// Fractions of the pony's rectangle.
constexpr Rect kHeadTarget{0.1f, 0.55f, 0.4f, 0.4f};
constexpr Rect kBodyTarget{0.3f, 0, 0.5f, 0.6f};

HorseMakeupMenuItem& itemOf(const Node* icon) {
    // Holds only for an icon that is a direct child of its menu item, as the cast isn't checked.
    return *static_cast<HorseMakeupMenuItem*>(icon->getParent());
}

} // namespace

bool P009_Makeup::init() {
    if (!PBase::init())
        return false;
    initSceneJson("game/json/p009dress.json");
    // The pony comes first: she fills the buffer, from which the menu marks what she wears.
    if (!initHorseModel())
        return false;
    initMakeupMenu();
    initProgressBar();
    m_sceneLayout->playAllAnimation();
    return true;
}

void P009_Makeup::initSceneJson(const std::string& file) {
    P009_Base::initSceneJson(file);
    // These panels of the layout aren't used here, since the scene adds a menu of its own.
    for (const char* pattern : {"CategoryFrame", "ItemFrame"})
        m_sceneLayout->getSubNode(pattern)->setVisible(false);
}

bool P009_Makeup::initHorseModel() {
    return placeHorse(HorseModel::createForMakeupGame(), kHorseZ);
}

void P009_Makeup::initMakeupMenu() {
    m_makeupMenu = HorseMakeupMenuLayer::create(this, 0);
    const float width = m_makeupMenu->getChildByTag(HorseMakeupMenuLayer::kCategoryPanelTag)->getContentSize().width;
    m_makeupMenu->setAnchorPoint({0, 0});
    m_makeupMenu->setAnchorIgnoredForPosition(false);
    // The menu starts one panel width to the left and later slides in by the same width, so it
    // ends exactly at the left edge of the visible area.
    m_makeupMenu->setPosition(m_visibleOrigin + Vec2(-width, kMenuLift));
    m_makeupMenu->setEnabled(false, true);
    addChild(m_makeupMenu, kMenuZ);

    const auto showOffList = [list = m_makeupMenu->getCategoryScroll()] {
        const float x = list->getPositionX();
        runActionScrollLayer(list, {x, list->getMaxPosition()}, {x, list->getMinPosition()}, kScrollHintSpeed);
    };
    // The menu waits half a second, slides in for another half and then shows off its list. It
    // accepts touches 0.3 seconds later, about 1.3 seconds after the start.
    m_makeupMenu->runAction(sequence(delay(0.5f), call([] { Common::sound.play("Common:0002"); }),
                                     moveBy(0.5f, {width, 0}), call(showOffList), delay(0.3f),
                                     call([this] { m_makeupMenu->setEnabled(true, true); })));
}

void P009_Makeup::initProgressBar() {
    for (const char* star : {"star", "star01", "star02", "star03"})
        m_sceneLayout->getSubNode(star)->setVisible(false);
    // The class name is needed, because a plain call would find this method again and never end.
    PBase::initProgressBar();
    m_progressBar->setPositionY(m_progressBar->getPositionY() + kBarLift);
}

void P009_Makeup::onEnterTransitionDidFinish() {
    // Idle counting and the updates start here and not in init, so the time spent on the
    // transition doesn't count.
    m_idleCounting = true;
    scheduleUpdate();
    m_horse->scheduleUpdate();
    PBase::onEnterTransitionDidFinish();
}

void P009_Makeup::playIdleClip() {
    m_horse->playAnimation("aniIdle01", false, 1);
}

void P009_Makeup::playHintVoice() {
    m_horse->playMakeupSound(kHintVoice);
}

// Used for putting on and for taking off, where the item is kNoItem. The buffer is written before
// the pony is told of the change.
void P009_Makeup::wear(HorseMakeupCategory category, int item) {
    HorseMakeupHelper::saveSelectedItemInBufferModel(category, item);
    m_horse->onMakeupChanged(category, item, true);
}

void P009_Makeup::onHorseMakeupChanged(Node* node, QVTouchEvent*) {
    const auto* item = static_cast<HorseMakeupMenuItem*>(node);
    wear(item->getMakeupCategory(), item->getIndex());
    // Hair is sorted out first and never touches the flags. For the others the exchange marks the
    // category and returns the old mark, so a second hat adds no progress.
    if (item->getMakeupCategory() != HorseMakeupCategory::Hair &&
        !std::exchange(m_starGiven[item->getCategory()], true))
        m_progressBar->addProgress(kPercentPerStar);
    // Hair alone adds no progress, so it doesn't bring up the button by itself.
    if (m_progressBar->getStarNum() > 0)
        showNextButton();
    playParticle("particles/yellowstar.plist", m_horse, m_horse->getPositionWorld(), kStarsZ);
}

void P009_Makeup::onHorseMakeupCancelled(Node* node, QVTouchEvent*) {
    // Progress that has been earned stays when the item is taken off.
    wear(static_cast<HorseMakeupMenuItem*>(node)->getMakeupCategory(), HorseMakeupHelper::kNoItem);
}

bool P009_Makeup::onHorseMakeupItemTouchAble(Node* icon, QVTouchEvent* event) {
    // The categories are disabled while the item list is about to be replaced, and while a copy is out.
    if (!m_makeupMenu->getCategoryScroll()->isEnabled() ||
        !m_makeupMenu->getItemScroll()->containsTouchLocation(*event->touch))
        return false;
    // The way back of a missed copy ends at this position and at the scale saved below.
    convertToQVBase(icon)->saveCurrentPosition();
    // Halfway through a bounce the scale is not the icon's own.
    if (icon->getNumberOfRunningActions() == 0)
        convertToQVBase(icon)->saveCurrentScale();
    return true;
}

bool P009_Makeup::onHorseMakeupItemTouchMoved(Node* node, QVTouchEvent* event) {
    auto* icon = static_cast<QVSprite*>(node);
    // A copy as user object means that the drag has begun. Before that, the touch may still turn
    // into scrolling.
    if (auto* copy = static_cast<QVSprite*>(icon->getUserObject())) {
        copy->setPositionWorld(event->touch->location + kCopyOffset);
    } else if (event->isDragOutRight(20, 20, 10)) {
        if (m_makeupMenu->isItemAvailable(&itemOf(icon), event))
            pullOutCopy(icon, itemOf(icon));
        else
            icon->endThisTouch(event->touch);
    }
    // The icon itself must stay in the list, so its own move is refused in every case.
    return false;
}

void P009_Makeup::pullOutCopy(QVSprite* icon, const HorseMakeupMenuItem& item) {
    m_makeupMenu->setListsPaused(true);
    QVSprite* copy = QVSprite::create(HorseMakeupMenuItem::getIconFileName(item.getCategory(), item.getIndex()));
    // Added to the scene and not to the list, one level above the menu, so that it can leave the
    // list and still be seen over it.
    addChild(copy, kMenuZ + 1);
    copy->setPositionWorld(icon->getPositionWorld());
    copy->runAction(spawn(scaleBy(0.2f, 1.5f), moveBy(0.2f, kCopyOffset)));
    icon->setUserObject(copy);
}

void P009_Makeup::onHorseMakeupItemTouchEnded(Node* node, QVTouchEvent*) {
    // The icon and the item are captured by value further down, as the landing runs after this
    // method has returned.
    const Handle<QVSprite> icon = static_cast<QVSprite*>(node);
    auto* copy = static_cast<QVSprite*>(icon->getUserObject());
    if (!copy)
        return;
    const Handle<HorseMakeupMenuItem> item = &itemOf(icon);
    // Depends on the order of the categories: those up to Head go to the head, and the later ones
    // to the body.
    const Rect target = partOfHorse(item->getMakeupCategory() <= HorseMakeupCategory::Head ? kHeadTarget : kBodyTarget);
    const bool hit = copy->getContentRectInWorld().intersects(target);

    // The saved position is in the item's space, while the copy lives in the scene's, so it is
    // converted by way of world coordinates.
    const Vec2 home = convertToNodeSpace(item->convertToWorldSpace(icon->getSavedPosition()));
    TimedAction* flight = hit ? moveTo(0.25f, convertToNodeSpace(target.center()))
                              : spawn(moveTo(0.35f, home), scaleTo(0.35f, icon->getSavedScale()));
    const auto land = [=, this] {
        if (hit) {
            // The event may be null, because onHorseMakeupChanged doesn't use it.
            onHorseMakeupChanged(item, nullptr);
            m_makeupMenu->setItemSelectStatus(item->getIndex());
        }
        // Done before the copy removes itself. Until then the icon still counts as being dragged,
        // and the lists remain paused.
        icon->setUserObject(nullptr);
        m_makeupMenu->setListsPaused(false);
    };
    copy->runAction(sequence(flight, call(land), removeSelf()));
}

void P009_Makeup::onClickNextButton(Node* node, QVTouchEvent* event) {
    PBase::onClickNextButton(node, event);
    clearIdleStatus();
}

void P009_Makeup::saveNodeIntoAtlas() {
    setNodeIntoAtlas(AtlasType::Pony, kLookInBuffer);
}

void P009_Makeup::onSnapshotBefore() {
    P009_Base::onSnapshotBefore();
    // Keeps the menu out of the picture. onSnapshotClosed brings it back.
    m_makeupMenu->setVisible(false);
}

void P009_Makeup::onSnapshotClosed() {
    P009_Base::onSnapshotClosed();
    m_makeupMenu->setVisible(true);
}

} // namespace vellora
