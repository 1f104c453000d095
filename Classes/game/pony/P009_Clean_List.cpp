/*
 * Builds the scrolling list of tools and takes a tool from its entry into the scene and back.
 * Dragging an icon out to the right hides it and creates a tool that follows it and is kept as its
 * user object. From then on the moves of the icon go to the handler of that tool. moveBackToolItem
 * flies the icon home, and onToolItemBack removes the tool and unlocks the list. m_heldToolIcon
 * remembers the touched icon in the meantime, so that a second tool can't be taken while one is
 * out.
 */
#include "game/pony/P009_Clean.h"

#include "common/Common.h"
#include "common/characters/HorseModel.h"
#include "engine/actions/Actions.h"
#include "framework/nodes/QVSprite.h"
#include "framework/utils/QVUtils.h"
#include "framework/widgets/QVScrollLayer.h"

namespace vellora {
namespace {

constexpr float kEntryScale = 0.9f;
constexpr float kEntrySpace = 25;
constexpr uint8_t kPressedOpacity = 120;
constexpr Vec2 kToolOffset{30, 0};
constexpr int kToolZ = 20;
constexpr float kReturnSeconds = 0.5f;
constexpr float kFarEndSeconds = 0.5f;
// Indexed by Tool. The scissors' entry isn't read, because createToolItem builds them separately.
constexpr float kToolRotations[P009_Clean::kToolCount] = {45, 90, 0, -30, 0, -30, -45};

QVSprite* addBlade(Node* scissors, const char* file, Vec2 pivot) {
    QVSprite* blade = QVSprite::create(std::string(P009_Base::kPictures) + file);
    // The anchor is the point the blade turns about, so it has to lie on the pivot of the scissors
    // in the picture.
    blade->setAnchorPoint(pivot);
    scissors->addChild(blade);
    return blade;
}

} // namespace

std::string P009_Clean::getItemIconFileName(int tool) {
    // Tools count from 0 and the picture files from 1.
    return QVUtils::stringAddInt(std::string(kPictures) + "/cleanui/ui01/hricon", tool + 1, 2) + ".png";
}

std::string P009_Clean::getItemSpriteFileName(int tool) {
    return QVUtils::stringAddInt(std::string(kPictures) + "/clean", tool + 1, 2) + ".png";
}

QVSprite* P009_Clean::getToolIcon(int tool) const {
    return static_cast<QVSprite*>(m_toolScroll->getItem(tool)->getContentNode()->getChildByTag(kIconTag));
}

P009_Clean::Tool P009_Clean::toolNumberOf(const Node* icon) {
    // The number is the user tag of the entry, not of the icon, so the icon must be a direct child
    // of its entry. Tags are floats, hence the step through int.
    return static_cast<Tool>(static_cast<int>(convertToQVBase(icon->getParent())->getUserTag()));
}

// Null means that no tool has been pulled out. A null icon is accepted, so m_heldToolIcon can be
// passed without a check.
QVSprite* P009_Clean::toolOf(const Node* icon) {
    return icon ? static_cast<QVSprite*>(icon->getUserObject()) : nullptr;
}

QVSprite* P009_Clean::heldTool(Tool tool) const {
    QVSprite* held = toolOf(m_heldToolIcon);
    return held && held->isVisible() && toolNumberOf(m_heldToolIcon) == tool ? held : nullptr;
}

void P009_Clean::initMenuLayer() {
    m_toolPanel = m_sceneLayout->getSubSprite("CategoryFrame");
    m_toolPanel->setAnchorPoint({0, 0.5f});
    // The anchor is at the left edge, so a panel 200 wide waits from -200 to 0, just outside the
    // left side. This hidden place is the one that is saved.
    m_toolPanel->setPositionWorld({-m_toolPanel->getContentSize().width, m_toolPanel->getPositionWorld().y});
    m_toolPanel->saveCurrentPosition();

    QVScrollItems items;
    for (int tool = 0; tool < kToolCount; ++tool) {
        QVLayer* entry = createToolEntry(tool);
        items.emplace_back(QVScrollItem::create(entry, entry->getContentSize().width, entry->getContentSize().height));
    }
    QVLayer* window = m_sceneLayout->getSubLayer("CategoryLayer");
    m_toolScroll = make<QVVScrollLayer>();
    m_toolScroll->initWithItems(std::move(items), window->getSelfRectInNode(), nullptr, false, kPressedOpacity, kGray,
                                false, false, true, kEntrySpace);
    window->addChild(m_toolScroll);

    if (m_showItemsInScroll) {
        m_toolScroll->setPositionY(m_toolScroll->getMaxPosition());
        m_toolScroll->updateScrollPosition(m_toolScroll->getMaxPosition() - m_toolScroll->getMinPosition(), 100);
    }
}

QVLayer* P009_Clean::createToolEntry(int tool) {
    QVSprite* background = QVSprite::create("game/03_minigame/01_common/ui/iconButton.png");
    background->setAnchorPoint({0, 0});
    background->setScale(kEntryScale);

    QVLayer* entry = QVLayer::create();
    entry->setContentSize(background->getContentScaleSize());
    entry->setAnchorPoint({0, 0});
    entry->setAnchorIgnoredForPosition(false);
    entry->setUserTag(static_cast<float>(tool));
    entry->addChild(background, 10, kIconBackgroundTag);

    QVSprite* icon = QVSprite::create(getItemIconFileName(tool));
    icon->setPosition(entry->getContentSize().center());
    icon->setScale(kEntryScale);
    // Makes the whole entry react to touches and not just the picture. The rectangle is converted
    // with the icon's own transform, so position and scale must be set before this.
    icon->setCustomizeTouchRect(transformRect(inverted(icon->getNodeToParentTransform()), entry->getSelfRectInNode()));
    icon->noClickMoveEffect();
    // The touch has to reach the list as well, or it couldn't be scrolled by dragging on an icon.
    icon->setTouchSwallowsTouches(false);
    icon->setOnTouchAble(std::bind_front(&P009_Clean::onToolItemTouchAble, this));
    icon->setOnWillMoveTo(std::bind_front(&P009_Clean::onToolItemTouchMoved, this));
    icon->setOnTouchEnded(std::bind_front(&P009_Clean::onToolItemTouchEnded, this));
    entry->addChild(icon, 30, kIconTag);
    return entry;
}

// For the scissors this returns the leading blade and not the layer around both blades. Callers
// that move or remove them must go through its parent.
QVSprite* P009_Clean::createToolItem(int tool) {
    if (tool == kScissors) {
        QVLayer* scissors = QVLayer::create();
        QVSprite* leading = addBlade(scissors, "/clean05_02.png", {0.78f, 0.5729f});
        leading->setUserTag(kLeadingBladeTag);
        addBlade(scissors, "/clean05_01.png", {0.24f, 0.5930f})->setRotation(-50);
        return leading;
    }
    QVSprite* sprite = QVSprite::create(getItemSpriteFileName(tool));
    sprite->setRotation(kToolRotations[tool]);
    if (tool == kToothbrush)
        sprite->setScale(0.5f);
    return sprite;
}

bool P009_Clean::onToolItemTouchAble(Node* node, QVTouchEvent* event) {
    // An icon that was touched but never pulled out has no tool, so it doesn't block the next one.
    // One whose tool is out does, until onToolItemBack.
    if (toolOf(m_heldToolIcon) || !m_toolScroll->containsTouchLocation(*event->touch))
        return false;
    m_heldToolIcon = static_cast<QVSprite*>(node);
    // This is the place moveBackToolItem returns to, so it has to be saved before the icon moves.
    m_heldToolIcon->saveCurrentPosition();
    return true;
}

bool P009_Clean::onToolItemTouchMoved(Node* node, QVTouchEvent* event) {
    auto* icon = static_cast<QVSprite*>(node);
    // While there is foam on the pony, only the foam and the shower may be moved.
    if (!m_foamSpots.empty() && toolNumberOf(icon) != kFoam && toolNumberOf(icon) != kShower)
        return false;
    if (toolOf(icon))
        handleToolItemMovement(icon);
    else if (event->isDragOutRight(20, 20, 10))
        pullOutTool(icon);
    else
        return false;
    return true;
}

void P009_Clean::pullOutTool(QVSprite* icon) {
    const Tool number = toolNumberOf(icon);
    QVSprite* tool = createToolItem(number);
    Node* follower = number == kScissors ? tool->getParent() : tool;
    follower->setPosition(icon->getPositionInNode(m_sceneLayout));
    m_sceneLayout->addChild(follower, kToolZ);
    // The tool copies the movement of the icon, which is why the animations of the tools run on
    // the icon, hidden though it is.
    convertToQVBase(follower)->followNode(icon, kToolOffset);
    icon->setVisible(false);
    icon->setUserObject(tool);
    if (number == kTowel)
        m_lastTowelSoundPoint = {0, 0};
    m_toolScroll->pauseScroll();
    // The list stays locked until onToolItemBack, or it would scroll under the dragged icon.
    m_toolScroll->setEnabled(false, true);
}

void P009_Clean::handleToolItemMovement(QVSprite* icon) {
    // In the order of Tool, whose value is the index. A new tool needs its handler at the same
    // place.
    static constexpr void (P009_Clean::*kHandlers[kToolCount])(QVSprite*) = {
        &P009_Clean::handleFoamMovement,       &P009_Clean::handleShowerMovement,   &P009_Clean::handleTowelMovement,
        &P009_Clean::handleHairdryerMovement,  &P009_Clean::handleScissorsMovement, &P009_Clean::handleCombMovement,
        &P009_Clean::handleToothbrushMovement,
    };
    std::invoke(kHandlers[toolNumberOf(icon)], this, icon);
}

void P009_Clean::onToolItemTouchEnded(Node* node, QVTouchEvent*) {
    auto* icon = static_cast<QVSprite*>(node);
    if (!toolOf(icon))
        setIdleStatus();
    else if (icon->isMoveAble())
        moveBackToolItem(icon);
}

void P009_Clean::moveBackToolItem(QVSprite* icon) {
    // The shower's water or the dryer's wind, if it has started.
    if (auto* flow = static_cast<Node*>(toolOf(icon)->getUserObject())) {
        flow->stopAllActions();
        flow->setVisible(false);
    }
    if (toolNumberOf(icon) == kShower) {
        Common::sound.stop(kShowerSound);
        m_showerSeconds = 0;
    } else if (toolNumberOf(icon) == kTowel) {
        m_towelSeconds = 0;
    }
    // Whatever still moves the icon has to end first, or it would compete with the way home.
    icon->stopAllActions();
    icon->runAction(
        sequence(moveTo(kReturnSeconds, icon->getSavedPosition()), call([=, this] { onToolItemBack(icon); })));
}

void P009_Clean::onToolItemBack(QVSprite* icon) {
    // The leading blade's tag marks the scissors. Their whole layer must go, as removing the blade
    // alone would leave the other one in the scene.
    QVSprite* tool = toolOf(icon);
    (tool->getUserTag() == kLeadingBladeTag ? tool->getParent() : tool)->removeFromParent();
    // From here on the icon counts as empty, and the next drag creates a new tool.
    icon->setUserObject(nullptr);
    // A finger that has stayed down all along would pull the tool straight out again.
    icon->cancelThisTouch();
    icon->setMoveAble(true);
    icon->setVisible(true);

    m_toolScroll->resumeScroll();
    m_toolScroll->setEnabled(true, true);
    m_toolScroll->updateScrollPosition(0, 0);
    // Unlocking the list above enabled it as a whole, so the tools that can't be used yet are
    // disabled again afterwards. With foam left these are all from the towel on, and on a wet pony
    // only the comb.
    if (!m_foamSpots.empty())
        enableNonFoamTools(false);
    else if (m_horse->isShowered())
        enableCombTool(false);
    m_heldToolIcon = nullptr;
    setIdleStatus();

    // The tools that come after drying are at the far end. A child quick to take the next one stops the list, so
    // that what comes out is what her finger landed on and stays under it.
    if (toolNumberOf(icon) == kDryer)
        m_toolScroll->glideTo(m_toolScroll->getMaxPosition(), kFarEndSeconds);
}

void P009_Clean::enableTool(int tool, bool enable) {
    QVSprite* icon = getToolIcon(tool);
    const Color tint = enable ? kWhite : kGray;
    icon->getParent()->getChildByTag(kIconBackgroundTag)->setColor(tint);
    icon->setColor(tint);
    icon->setEnabled(enable, true);
}

void P009_Clean::enableNonFoamTools(bool enable) {
    // Relies on the foam and the shower having the numbers before kTowel.
    for (int tool = kTowel; tool < kToolCount; ++tool)
        enableTool(tool, enable);
}

} // namespace vellora
