/*
 * Turns a tapped or dragged ingredient into a choice for the brew. A category button raises its
 * panel, and an item from it arrives at setPushMaterial either by onPotionChick or by the drag
 * handlers. Potions are poured by a flask animation and the rest sink into the pan; both paths end
 * in setMedicinePush, which records the choice, updates the stars and sets off the effects. A
 * button's height shows whether its category has been used, and m_pushCount how long the player
 * has stayed with one panel.
 */
#include "game/potion/P003_001.h"

#include "common/Common.h"
#include "common/characters/Acting.h"
#include "common/characters/PrincessModel.h"
#include "common/menus/ListPull.h"
#include "common/rewards/ProgressBar.h"
#include "engine/actions/Actions.h"
#include "framework/nodes/QVSprite.h"
#include "framework/widgets/QVScrollLayer.h"
#include "game/potion/PotionRoom.h"

namespace vellora {

using potion::numbered2;
using potion::numbered3;

namespace {

constexpr Vec2 kButtonShift{-57, -200};
constexpr float kCopyScale = 0.9f;
constexpr int kTappedZ = 10;
constexpr int kDraggedZ = 21;
constexpr float kToPanSeconds = 0.15f;
/// From the pouring skeletons' parent to their flask.
constexpr Vec2 kFlaskOffset{76, 122};
constexpr Vec2 kPanMouth{800, 400};
constexpr int kMixZ = 21;
constexpr int kSteamZ = 400;
/// After more ingredients than this from one panel, another category asks for its turn.
constexpr int kPatience = 3;

// The user data is the category number itself cast to a pointer, not an address, so it must never
// be dereferenced. Only the icons get it in initMaterialTouch, not their frames.
int categoryOf(const Node* item) {
    return static_cast<int>(reinterpret_cast<intptr_t>(item->getUserData()));
}

} // namespace

// The bar's place is saved before it is lifted out of view, and shlefDownCallBack brings it back
// there. The buttons are shifted before they are saved, because isInPlace compares with the saved
// height: a button at (100, 300) is saved at (43, 100).
void P003_001::initCategoryButtons() {
    QVLayer* bar = m_sceneLayout->getSubLayer("potionLayer");
    bar->saveCurrentPosition();
    bar->setPositionY(m_winSize.height + 20);
    for (int category = kCrystal; category <= kPotion; ++category) {
        QVLayer* button = m_sceneLayout->getSubLayer(shelf(category).button);
        button->setPosition(button->getPosition() + kButtonShift);
        button->saveCurrentPosition();
        button->setTag(category);
        button->setOnClick([this](Node* node, QVTouchEvent*) { onSetMixedChick(node); });
    }
}

// The parent frame gets the same tag as its icon, because a purchase hands the frame to
// onPotionChick, which reads the number from it. The user tag repeats the number for
// onScrollItemTouchEnded, which reads it from the dragged copy.
void P003_001::initMaterialTouch() {
    for (int category = kCrystal; category <= kPotion; ++category) {
        for (int number = 1; number <= kItemsPerList; ++number) {
            QVSprite* item = m_sceneLayout->getSubSprite(numbered2(shelf(category).items, number));
            item->setUserData(reinterpret_cast<void*>(static_cast<intptr_t>(category)));
            item->setUserTag(static_cast<float>(number));
            item->setTag(number);
            item->getParent()->setTag(number);
            item->saveCurrentScale();
            item->setOnTouchAble(std::bind_front(&P003_001::onScrollItemTouchAble, this));
            item->setOnWillMoveTo(std::bind_front(&P003_001::onScrollItemWillMoveTo, this));
            item->setOnTouchEnded([this](Node* node, QVTouchEvent*) { onScrollItemTouchEnded(node); });
            item->setOnClick([this](Node* node, QVTouchEvent*) { onPotionChick(node); });
        }
    }
}

QVScrollLayer* P003_001::listOf(const Node* item) const {
    return m_sceneLayout->getSubScrollLayer(shelf(categoryOf(item)).list);
}

// Tapping the category that is already up still refreshes the locks and starts the count of
// ingredients afresh, but moves no panel.
void P003_001::onSetMixedChick(const Node* button) {
    initLock();
    Common::sound.play("P003:0010");
    for (int category = kCrystal; category <= kPotion; ++category) {
        // Only buttons still in place are stopped, since they may be breathing and need their
        // scale reset. A button on its way to the top edge has to finish that move.
        if (QVLayer* each = m_sceneLayout->getSubLayer(shelf(category).button); isInPlace(each)) {
            each->stopAllActions();
            each->setScale(1);
        }
    }
    m_pushCount = 0;

    const int category = button->getTag();
    if (category == m_currentShelf)
        return;
    Common::sound.play("Common:0002");
    const auto raise = [this, category] { popAnimation(shelf(category).panel); };
    // The old panel sinks before the new one rises. getCurUI must be called before m_currentShelf
    // changes, or the new panel would be the one to sink.
    if (m_currentShelf == kNoCategory)
        raise();
    else
        getCurUI()->runAction(sequence(moveBy(kPanelSeconds, -kPanelRise), call(raise)));
    m_currentShelf = category;
}

void P003_001::popAnimation(const std::string& panelName) {
    QVLayer* panel = m_sceneLayout->getSubLayer(panelName);
    panel->setEnabled(false);
    // A potion that is being poured keeps everything disabled until it is done.
    panel->runAction(
        sequence(moveBy(kPanelSeconds, kPanelRise), call([this, panel] { panel->setEnabled(isEnabled()); })));
}

bool P003_001::onScrollItemTouchAble(Node* item, QVTouchEvent* event) {
    return mayTake(item, event, listOf(item), getLockCa(categoryOf(item)),
                   [this](Node* frame, QVTouchEvent*) { onPotionChick(frame); });
}

// Returns false on both paths, since the copy follows the finger and not the item itself.
bool P003_001::onScrollItemWillMoveTo(Node* item, QVTouchEvent* event) {
    if (startsPull(*event, *listOf(item))) {
        pullItemOut(static_cast<QVSprite*>(item), listOf(item), m_sceneLayout, kDraggedZ)
            ->runAction(scaleTo(0.2f, kCopyScale));
    }
    followFinger(item, *event, "allowLayer");
    return false;
}

void P003_001::onScrollItemTouchEnded(Node* item) {
    if (QVSprite* copy = dropCopy(item, listOf(item))) {
        // First, because pouring disables the whole scene.
        listOf(item)->setEnabled(true);
        setPushMaterial(copy, categoryOf(item), static_cast<int>(copy->getUserTag()), false);
    }
}

// Accepts the icon or its frame. Both carry the same tag, so a frame tagged 3 finds its child
// tagged 3, while an icon without such a child stands for itself. The category must then be read
// from the icon, as the frame has none.
void P003_001::onPotionChick(Node* item) {
    const int ingredient = item->getTag();
    Node* child = item->getChildByTag(ingredient);
    auto* icon = static_cast<QVSprite*>(child ? child : item);
    playItemBounceEffect(icon, 0.15f);
    QVSprite* copy = copyItemTo(icon, m_sceneLayout, kTappedZ);
    copy->setScale(kCopyScale);
    setPushMaterial(copy, categoryOf(icon), ingredient, true);
}

void P003_001::setPushMaterial(QVSprite* copy, int category, int ingredient, bool tapped) {
    if (category == kPotion)
        pour(copy, ingredient, tapped);
    else
        sink(copy, category, ingredient, tapped);
}

// The choice is recorded only when the copy has reached the brew, so the stars and bubbles come
// with the splash. For a mouth from (700, 300) to (900, 500) the copy starts at (800, 545) and
// sinks to (800, 420). A tapped copy is put at the start directly, a dragged one glides there
// first.
void P003_001::sink(QVSprite* copy, int category, int ingredient, bool tapped) {
    const bool crystal = category == kCrystal;
    const float seconds = crystal ? 0.4f : 0.5f;
    Common::sound.play(crystal ? "P003:0008" : "P003:0009");

    const Rect mouth = m_sceneLayout->getSubNode("allowLayer")->getBoundingBox();
    const Vec2 above{mouth.midX(), mouth.maxY() + 45};
    const Vec2 brew{mouth.midX(), mouth.minY() + 120};
    copy->setEnabled(false);
    if (tapped)
        copy->setPosition(above);
    copy->runAction(sequence(tapped ? nullptr : moveTo(kToPanSeconds, above),
                             spawn(moveTo(seconds, brew), fadeOut(seconds), rotateBy(seconds, crystal ? 360 : 0)),
                             call([this, category, ingredient] {
                                 setMedicinePush(category, ingredient);
                                 playEnterWaterSound(category);
                             }),
                             removeSelf()));
}

// The whole scene is disabled until the flask's animation completes, so no second ingredient can
// come in while one is being poured. The listener is set before the animation starts, and it alone
// enables the scene again.
void P003_001::pour(QVSprite* copy, int ingredient, bool tapped) {
    Common::sound.play("P003:0004");
    QVSkeletonAnimation* flask = m_sceneLayout->getSubSkeleton(numbered3("pour", ingredient));
    flask->runActionDelay(1.2f, [] { Common::sound.play("P003:0005"); });
    setEnabled(false);
    flask->setCompleteListener([this, flask, ingredient](int, int) {
        flask->setVisible(false);
        setMedicinePush(kPotion, ingredient);
        setEnabled(true);
        playEnterWaterSound(kPotion);
    });

    const auto tip = [flask] {
        flask->setVisible(true);
        flask->playAnimation("animation");
    };
    // A tap needs no travelling copy, so the flask tips at once. A dragged copy first glides to
    // the flask's place, and is removed as the flask appears there.
    if (tapped) {
        copy->removeFromParent();
        tip();
    } else {
        const Vec2 start = flask->getParent()->getPosition() + kFlaskOffset;
        copy->runAction(sequence(moveTo(kToPanSeconds, start), call(tip), removeSelf()));
    }
}

// A later ingredient of the same category replaces the earlier one: herb 2 and then herb 4 leave 4
// in slot 1. The count still grows by two, as it measures pushes and not filled slots.
void P003_001::setMedicinePush(int category, int ingredient) {
    ++m_pushCount;
    m_choices[static_cast<size_t>(category - kCrystal)] = ingredient;
    setNextButton();
    bubbleUp(category, ingredient);

    if (!isActing(*m_princess->getSkeleton())) {
        m_princess->playAnimation("aniWow", false, kActionTrack);
        runActionDelay(0.5f, [] { Common::sound.play("P003:0030_princesss"); });
    }

    // Rising to the top edge is what marks the category as used, because isInPlace then fails for
    // its button. The check for running actions keeps a move under way from being started twice.
    QVLayer* used = m_sceneLayout->getSubLayer(shelf(category).button);
    if (used->getNumberOfRunningActions() == 0)
        used->runAction(moveTo(1, {used->getSavedPosition().x, m_winSize.height}));
    // With a patience of 3, the fourth ingredient since the last category tap is the first to set
    // off the pulse.
    if (m_pushCount > kPatience)
        pulseUnusedCategory();

    if (category != kPotion)
        Common::sound.play(category == kCrystal ? "P003:0003" : "P003:0009");
}

// The steam is made once and kept. A mix effect lasts two seconds, and an ingredient that lands
// meanwhile gets none of its own. Odd ingredients take the "_002" file and even ones "_001".
void P003_001::bubbleUp(int category, int ingredient) {
    if (!m_smokeParticle)
        m_smokeParticle = addParticles("particles/003smoke.plist", m_sceneLayout, kPanMouth, kSteamZ);
    if (m_mixParticle)
        return;
    const std::string file = numbered3("particles/mix", category) + (ingredient % 2 ? "_002.plist" : "_001.plist");
    m_mixParticle = addParticles(file, m_sceneLayout, kPanMouth, kMixZ);
    if (m_mixParticle)
        m_mixParticle->runAction(sequence(delay(2), removeSelf()));
}

// The search ends at the first button still in place, even if it is already moving, so a single
// call never pulses two. If no button is left in place, nothing happens.
void P003_001::pulseUnusedCategory() {
    for (int category = kCrystal; category <= kPotion; ++category) {
        QVLayer* button = m_sceneLayout->getSubLayer(shelf(category).button);
        if (!isInPlace(button))
            continue;
        if (button->getNumberOfRunningActions() == 0)
            button->runAction(potion::breathe(1, 0.5f, 2));
        return;
    }
}

void P003_001::playEnterWaterSound(int category) {
    Common::sound.play("P003:0011");
    if (category != kPotion)
        Common::sound.play(category == kCrystal ? "P003:0006" : "P003:0007");
}

// The next button is shown once, with the first ingredient, so the player may go on before all
// four categories are filled. The stars are worked out anew from the whole set of choices, since a
// replaced ingredient can change the result.
void P003_001::setNextButton() {
    if (!std::exchange(m_nextShown, true))
        showNextButton();
    m_progressBar->setProgressStarNum(Potion::starsFor(m_choices));
}

} // namespace vellora
