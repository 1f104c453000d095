/*
 * Builds the decorations behind the panel's list and turns a touch on an item into the use of its
 * decoration. An item's index alone yields its decoration, its group and its lock category, so
 * m_decos, kGroups and the list must keep the same order. A touch begins as a scroll; an upward
 * drag pauses the list and pulls out a copy, which follows the finger and on release is applied or
 * flies back, while a tap applies the item directly. The paused scroll is what tells the later
 * callbacks that a pull has begun.
 */
#include "game/tea/P011.h"

#include "common/menus/LockHelper.h"
#include "engine/actions/Actions.h"
#include "framework/nodes/QVSprite.h"
#include "framework/utils/QVUtils.h"
#include "framework/widgets/QVScrollLayer.h"

namespace vellora {
namespace {

constexpr int kGroupSize = 5;
constexpr float kCarriedScale = 1.5f;

/// In the order of the list.
constexpr struct {
    P011DecoType type;
    const char* stem;
    LockCategory category;
    int refreshTag;
} kGroups[] = {
    {P011DecoType::ChairCover, "chair", LockCategory::Chair, 67561},
    {P011DecoType::Tablecloth, "tablecloth", LockCategory::TableCloth, 67565},
    {P011DecoType::TableDecoration, "decoration", LockCategory::RoomDeco, 67568},
};

// Integer division picks the group: item 7 gives 7 / 5 = 1, the tablecloths, and 7 % 5 = 2 makes
// it the third of them. An index of 15 or more would read past kGroups.
LockCategory categoryOf(int itemIndex) {
    return kGroups[itemIndex / kGroupSize].category;
}

} // namespace

void P011::initDecos() {
    // The item number runs on through the groups while the number within a group starts again at
    // 1: tablecloth03 is item 8 and takes dimage08 and light08.
    for (int item = 1; const auto& group : kGroups) {
        for (int number = 1; number <= kGroupSize; ++number, ++item) {
            m_decos.emplace_back(P011Deco::create(QVUtils::stringAddInt(group.stem, number, 2), group.type,
                                                  m_sceneLayout->getSubSprite(QVUtils::stringAddInt("dimage", item, 2)),
                                                  m_sceneLayout->getSubSprite(QVUtils::stringAddInt("light", item, 2)),
                                                  LockStatus::Available));
        }
    }
}

void P011::initDecoOfBottomPanel() {
    m_decoList->setVisible(false);
    for (const QVScrollItem* item : m_decoList->getItems())
        makeDraggable(item->getContentBase(), &P011::onDecoScrollItemTouchAble, &P011::onDecoScrollItemWillMoveTo,
                      &P011::onDecoScrollItemTouchEnded);
    markDecoLocks();
}

// Replaces the Available that initDecos gave every decoration, so it has to run after it.
void P011::initLockedItems() {
    for (int index = 0; P011Deco * deco : m_decos) {
        deco->setLockStatus(LockHelper::getItemLockStatus(categoryOf(index), index % kGroupSize + 1));
        ++index;
    }
    markCharaLocks();
    markDecoLocks();
}

void P011::markCharaLocks() {
    LockHelper::initLockOnScrollLayerWithUserTag(LockCategory::Chara, m_charaList);
}

void P011::markDecoLocks() {
    for (int first = 0; const auto& group : kGroups) {
        LockHelper::initLockOnScrollLayer(group.category, m_decoList, first, first + kGroupSize, 1, group.refreshTag);
        first += kGroupSize;
    }
}

P011Deco* P011::decoOf(const Node* item) const {
    return m_decos[static_cast<size_t>(m_decoList->getItemIndex(item))];
}

bool P011::isDecoUnlocked(Node* item, QVTouchEvent* event) {
    const int index = m_decoList->getItemIndex(item);
    return LockHelper::onLockItemClick(item, event, categoryOf(index), index % kGroupSize, this, true,
                                       std::bind_front(&P011::onDecoClick, this));
}

bool P011::onDecoScrollItemTouchAble(Node*, QVTouchEvent* event) {
    // The copy counts as dragged until it has faded or flown back, so no second one can be pulled
    // out before then.
    return !m_draggingDeco && m_decoList->containsTouchLocation(*event->touch);
}

bool P011::onDecoScrollItemWillMoveTo(Node* item, QVTouchEvent* event) {
    if (m_decoList->isScrollPaused()) {
        if (m_draggingDeco)
            m_draggingDeco->setPosition(m_draggingDeco->getPosition() + event->worldOffsetFromPrevious);
    } else if (event->isDragOutUp(20, 20, 10)) {
        // Pausing comes before the question about the lock: further moves of this touch then take
        // the branch above, and the question is not asked again. For a locked item there is no
        // copy, and the touch ends here.
        m_decoList->pauseScroll();
        m_decoList->updateScrollPosition(0, 0);
        if (isDecoUnlocked(item, event))
            pullDecoOut(item, event->touch->location);
        else
            convertToQVBase(item)->endThisTouch();
    }
    // The item itself stays in the list; what moves is the copy.
    return false;
}

void P011::onDecoScrollItemTouchEnded(Node* item, QVTouchEvent* event) {
    if (m_decoList->isScrollPaused()) {
        m_decoList->resumeScroll();
        if (m_draggingDeco)
            dropDeco(item, event->touch->location);
    } else if (m_decoList->isClick()) {
        onDecoClick(item, event);
    }
}

void P011::onDecoClick(Node* item, QVTouchEvent* event) {
    if (!isDecoUnlocked(item, event))
        return;
    P011Deco* deco = decoOf(item);
    pulseUnlessPulsing(deco->getContent());
    switch (deco->getType()) {
    case P011DecoType::ChairCover:
        // A tap points at no chair, so a random number from 0 to 2 is handed over.
        return changeChairTextureByClick(deco, static_cast<P011ChairNo>(QVUtils::randomInt(kChairCount)));
    case P011DecoType::Tablecloth:
        return changeTableCloth(deco, false);
    case P011DecoType::TableDecoration:
        return changeDecoration(deco, false);
    }
}

void P011::pullDecoOut(Node* item, Vec2 finger) {
    const QVBase* content = convertToQVBase(item);
    const Vec2 scale = content->getScaleInNode(m_sceneLayout) / 2.0f;
    QVSprite* copy = decoOf(item)->getContent()->clone(false, false);
    copy->setName("carried");
    copy->setPosition(content->getPositionInNode(m_sceneLayout));
    // Must happen before the actions below move the copy, as a missed drop flies it back to this
    // point.
    copy->saveCurrentPosition();
    copy->setScale(scale.x, scale.y);
    m_sceneLayout->addChild(copy);
    setDraggingObjectZorder(copy);
    copy->runAction(
        spawn(moveTo(0.1f, m_sceneLayout->convertToNodeSpace(finger) + kAboveFinger), scaleTo(0.3f, kCarriedScale)));
    m_draggingDeco = copy;
}

void P011::dropDeco(Node* item, Vec2 finger) {
    Node* copy = m_draggingDeco;
    QVBase* content = convertToQVBase(item);
    // What counts is the finger's position, not that of the copy, which was placed 30 above it.
    const bool hit = applyDecoAt(decoOf(item), finger);
    // After a miss the item takes no touch until the copy is back; the sequence below enables it
    // again.
    if (!hit)
        content->setEnabled(false, false);
    copy->runAction(sequence(hit ? fadeOut(0.1f) : moveTo(kFlyBackSeconds, convertToQVBase(copy)->getSavedPosition()),
                             call([this, content] {
                                 // Opens the list to the next touch, which
                                 // onDecoScrollItemTouchAble refuses as long as a copy is set.
                                 m_draggingDeco.reset();
                                 content->setEnabled(true, false);
                             }),
                             removeSelf()));
}

} // namespace vellora
