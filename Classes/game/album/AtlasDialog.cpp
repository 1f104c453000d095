/*
 * Builds an open album on top of the layout that the album's template names, and runs it until it
 * is closed. Building has a fixed order: load the layout, hide the parts that belong to single
 * entries, fill the scroll layer, wire the buttons, and last set the arrows, which need both the
 * scroll layer and the remembered button colours. Afterwards the arrows only ask the scroll layer
 * for another page, and their own state is worked out again when it reports that scrolling has
 * stopped. Ads are hidden on entry and brought back by the close button.
 */
#include "game/album/AtlasDialog.h"

#include "common/Common.h"
#include "common/album/AlbumPage.h"
#include "common/characters/Pet.h"
#include "common/saves/GameManager.h"
#include "common/scene/Staging.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "framework/nodes/QVButton.h"
#include "framework/utils/QVUtils.h"
#include "framework/widgets/QVScrollLayer.h"
#include "framework/widgets/QVTrackBar.h"
#include "framework/widgets/ZBModalDialog.h"
#include "framework/widgets/ZBToolbar.h"
#include "game/album/AtlasScrollItem.h"
#include "tables/AtlasTemplate.h"

#include <algorithm>

namespace vellora {

namespace {

/// A layout's "menulayer" is exactly as wide as its entries.
constexpr float kLiveEntryWidth = 700;
constexpr float kPictureEntryWidth = 770;
constexpr float kListY = 380;
constexpr int kListZ = 400;
constexpr float kDotsBelowList = 60;
constexpr float kDotScale = 0.5f;
constexpr float kDotSpacing = 10;
constexpr int kDotsZ = 1000;
constexpr int kArrowGuardMilliseconds = 200;

// ownColor has to be the arrow's colour from the layout, since that is what undoes the grey when
// the arrow is switched on again.
void switchArrow(QVButton& arrow, bool on, Color ownColor) {
    arrow.setEnabled(on, true);
    arrow.setClickAble(on);
    arrow.setColor(on ? ownColor : kAlbumGrey);
}

/// Flowers are found in any order, but for everything else the first gap is the end.
QVScrollItems numberedEntries(AtlasType type, int first, int count, float width) {
    QVScrollItems entries;
    // The end is exclusive: first 1 with count 3 tries 1, 2 and 3, while first 0 with count 3
    // tries 0, 1 and 2. A count of 0 gives an empty list.
    for (int index = first; index < first + count; ++index) {
        // A null entry means that there is nothing to show under this number. With 1, 2 and 4
        // filled, a picture album gets pages for 1 and 2, but the flower album gets 1, 2 and 4.
        if (AtlasScrollItem* entry = AtlasScrollItem::create(type, index))
            entries.push_back(QVScrollItem::create(entry, width, 0));
        else if (type != AtlasType::Flower)
            break;
    }
    return entries;
}

} // namespace

AtlasDialog* AtlasDialog::create(AtlasType type) {
    auto* dialog = autoNew<AtlasDialog>();
    return dialog->initFromJsonFile(type) ? dialog : nullptr;
}

bool AtlasDialog::initFromJsonFile(AtlasType type) {
    m_atlasType = type;
    // createEntries() fetches the same template again without a check and relies on this one
    // having passed.
    const AtlasTemplate* album = GameManager::sharedGameManager()->getAtlasFromType(type);
    if (!album || !initFromJsonFile(album->layoutJson))
        return false;
    initItem();
    if (!initScroll() || !initClickEvent())
        return false;
    // Comes last because it reads the page count and tints both arrows, so the scroll layer and
    // the buttons must exist by now.
    reseatPageItem();
    return true;
}

void AtlasDialog::initItem() {
    centreInWindow(*this);
    // AtlasScrollItem loads the same layout for each page and shows the opposite half: there
    // "item" is visible and the frame and buttons are hidden. A name added to one list belongs in
    // the other too.
    for (const std::string name : {"item", "pop", "close", "next", "back"})
        if (Node* node = getSubNode(name))
            node->setVisible(name != "item");
    if (m_atlasType != AtlasType::Pet)
        return;
    // The pages caption their pets in their own copies of the layout, so the dialog's copy does
    // without these nodes.
    removeSubNode("name01");
    removeSubNode("name02");
    if (Node* popup = getSubNode("popup"))
        popup->setVisible(true);
}

QVScrollItems AtlasDialog::createEntries() const {
    const int count = GameManager::sharedGameManager()->getAtlasFromType(m_atlasType)->count;
    switch (m_atlasType) {
    case AtlasType::Pet:
        return initPetsScrollItem();
    case AtlasType::Pony:
        return initHorseScrollItem(count);
    case AtlasType::Dress:
        return initClothScrollItem(count);
    case AtlasType::Flower:
        return initFlowersScrollItem(count);
    default:
        return initShowScrollItem(count);
    }
}

QVScrollItems AtlasDialog::initPetsScrollItem() {
    std::vector<int> pets;
    // Pets are gathered first and paired afterwards, so locked ones leave no holes in the pages.
    for (int pet = 1; pet <= Pet::kLastMagicPet; ++pet)
        if (!GameManager::sharedGameManager()->getPetsLocked(pet))
            pets.push_back(pet);
    // Padding to an even number keeps pets[first + 1] inside the vector. Pets 1, 4 and 6 become 1,
    // 4, 6, kNoPet and give two pages: 1 with 4, and 6 alone. With no pets there are no pages.
    if (pets.size() % 2 != 0)
        pets.push_back(AtlasScrollItem::kNoPet);

    QVScrollItems entries;
    for (size_t first = 0; first < pets.size(); first += 2)
        if (AtlasScrollItem* entry = AtlasScrollItem::create(AtlasType::Pet, pets[first], pets[first + 1]))
            entries.push_back(QVScrollItem::create(entry, kLiveEntryWidth, 0));
    return entries;
}

QVScrollItems AtlasDialog::initHorseScrollItem(int count) {
    return numberedEntries(AtlasType::Pony, 1, count, kLiveEntryWidth);
}

QVScrollItems AtlasDialog::initClothScrollItem(int count) {
    // Designs count from 0, so a limit of 12 tries 0 to 11. The album's count caps the number when
    // more designs have been made than it holds.
    const int designs = std::min(GameManager::sharedGameManager()->getDiyMaxNum(), count);
    return numberedEntries(AtlasType::Dress, 0, designs, kLiveEntryWidth);
}

QVScrollItems AtlasDialog::initFlowersScrollItem(int count) {
    return numberedEntries(AtlasType::Flower, 1, count, kPictureEntryWidth);
}

QVScrollItems AtlasDialog::initShowScrollItem(int count) const {
    return numberedEntries(m_atlasType, 1, count, kPictureEntryWidth);
}

bool AtlasDialog::initScroll() {
    Node* window = getSubNode("menulayer");
    if (!window)
        return false;
    // The node serves only as a measure: its box sizes the scroll layer and its position places
    // the dots.
    window->setVisible(false);

    m_atlasScroll = QVHScrollLayer::create();
    m_atlasScroll->selectOnItemClick = true;
    m_atlasScroll->setAnchorPoint({0, 0});
    m_atlasScroll->setAnchorIgnoredForPosition(false);
    m_atlasScroll->initWithItems(createEntries(), window->getBoundingBox(), nullptr, false, 255, kWhite);
    m_atlasScroll->loadFirstPageOnce(true, false);
    m_atlasScroll->pageMode = true;
    m_atlasScroll->setPosition(m_atlasScroll->getMaxPosition(), kListY);
    // Turning a page ends here, which is why the arrow handlers do not update the arrows
    // themselves.
    m_atlasScroll->setOnScrollStoped([this](QVScrollLayer*) { onScrollStoped(); });
    addChild(m_atlasScroll, kListZ);

    QVTrackBar* dots = QVTrackBar::create();
    dots->setSpriteFile("dotGray.png", "dotWhite.png", kDotScale, kDotSpacing);
    // Taken in the coordinates of the window's parent, to which the dots are added below. A window
    // at (100, 200) that is 700 wide puts them at (450, 140).
    dots->setPosition(window->getPosition() + Vec2(window->getContentSize().width / 2, -kDotsBelowList));
    m_atlasScroll->setPageChangedTrackbar(dots);
    window->getParent()->addChild(dots, kDotsZ);
    return true;
}

// Returns null if the layout has no such button, and initClickEvent() then fails the whole dialog.
// The member pointer lets one lambda serve all three handlers.
QVButton* AtlasDialog::initButton(const char* name, void (AtlasDialog::*onClick)()) {
    QVButton* button = getSubButton(name);
    if (!button)
        return nullptr;
    button->noClickMoveEffect();
    button->setClickAniType(QVButton::ClickAniType::Bounce);
    button->setOnClick([this, onClick](Node*, QVTouchEvent*) { (this->*onClick)(); });
    return button;
}

bool AtlasDialog::initClickEvent() {
    QVButton* close = initButton("close", &AtlasDialog::onClickClose);
    m_leftButton = initButton("back", &AtlasDialog::onClickLeft);
    m_rightButton = initButton("next", &AtlasDialog::onClickRight);
    if (!close || !m_leftButton || !m_rightButton)
        return false;
    close->setTag(ZBToolbar::kCloseTag);
    // Must be read before reseatPageItem() runs for the first time, or an arrow already greyed
    // would keep grey as its own colour.
    m_leftButtonColor = m_leftButton->getColor();
    m_rightButtonColor = m_rightButton->getColor();
    return true;
}

void AtlasDialog::setLeftButtonColor(bool on) {
    switchArrow(*m_leftButton, on, m_leftButtonColor);
}

void AtlasDialog::setRightButtonColor(bool on) {
    switchArrow(*m_rightButton, on, m_rightButtonColor);
}

void AtlasDialog::reseatPageItem() {
    // With 3 pages, page 0 leaves only the right arrow on, page 1 both, and page 2 only the left.
    // As floats, an empty album's pages - 1 is simply -1, and with fewer than two pages both
    // arrows go off.
    const float page = m_atlasScroll->getCurrentPage();
    const float pages = m_atlasScroll->getPageCount();
    setLeftButtonColor(pages >= 2 && page > 0);
    setRightButtonColor(pages >= 2 && page < pages - 1);
}

void AtlasDialog::show(Node* parent, int z) {
    ZBModalDialog* modal = ZBModalDialog::create(this);
    parent->addChild(modal, z);
    modal->show(kDialogEaseBack);
}

void AtlasDialog::onEnterTransitionDidFinish() {
    QVLayerJson1x::onEnterTransitionDidFinish();
    // Noted before hiding, so that closing does not bring up ads that were not there when the
    // album opened.
    m_adsWereVisible = QVUtils::isAdsVisible();
    if (m_adsWereVisible)
        QVUtils::hideAds();
}

void AtlasDialog::onExit() {
    QVLayerJson1x::onExit();
    // Its pages hold their pictures until they are destroyed, at the end of a frame.
    constexpr float kAfterTheFrame = 0.1f;
    // Scheduled on the scene, as the dialog itself is on its way out. The callback captures
    // nothing from the dialog and can run after it is gone.
    if (Scene* scene = Director::instance().runningScene())
        scene->scheduleOnce("purge closed album", kAfterTheFrame, [](float) { purgeUnusedContent(); });
}

void AtlasDialog::onClickLeft() {
    // Asked before the sound, so a tap that comes too soon neither clicks nor turns a page.
    if (!QVUtils::canClick("left", kArrowGuardMilliseconds))
        return;
    Common::sound.play("Common:button");
    m_atlasScroll->showPrevPage();
}

void AtlasDialog::onClickRight() {
    if (!QVUtils::canClick("right", kArrowGuardMilliseconds))
        return;
    Common::sound.play("Common:button");
    m_atlasScroll->showNextPage();
}

void AtlasDialog::onClickClose() {
    Common::sound.play("Common:close");
    // The second test avoids asking for ads that something else has already put back.
    if (m_adsWereVisible && !QVUtils::isAdsVisible())
        Common::showAds();
    closeDialogOf(*this);
}

} // namespace vellora
