/*
 * Places the buttons and the star counter, and makes room for the advertising banner. The controls
 * are children of `m_topLayer`, so sliding that one layer moves them together; it must exist, with
 * its position saved, before these methods run. The banner's grey backing belongs to the scene
 * itself. A repeating action compares the banner's state with `m_bannerDown` and slides both parts
 * when it changes. Snapshots hide and show the whole set through `setHudVisible`.
 */
#include "common/Common.h"
#include "common/rewards/ProgressBar.h"
#include "common/rewards/Star.h"
#include "common/scene/PBase.h"
#include "engine/actions/Actions.h"
#include "engine/nodes/ColorLayer.h"
#include "framework/nodes/QVButton.h"
#include "framework/utils/QVUtils.h"
#include "framework/widgets/ZBPopupMenu.h"

namespace vellora {

namespace {

constexpr int kHomeZ = 100;
constexpr int kStarZ = 100;
constexpr int kNextZ = 500;
constexpr int kPhotoZ = 600;
constexpr int kBannerZ = 8000;

// The row of buttons, measured from the window's edges.
constexpr float kRowFromTop = 45;
constexpr float kCornerInset = 60;
constexpr float kPhotoInset = 155;
constexpr float kStarX = 200;

constexpr Color kBannerColor{110, 110, 110};
constexpr uint8_t kBannerOpacity = 125;
constexpr float kBannerRefreshSeconds = 0.2f;
constexpr float kGapAboveScreen = 5;
constexpr float kGapBelowBanner = 10;
constexpr float kDropWithoutBanner = 30;

void makeLively(QVButton* button) {
    button->setClickAniType(QVButton::ClickAniType::Bounce)->setNormalAniType(QVButton::NormalAniType::Squash);
}

// Earlier actions are stopped so that two moves never pull at one node. The target is absolute, so
// asking for the same place again does not add up.
void slideTo(Node* node, float seconds, Vec2 position) {
    node->stopAllActions();
    node->runAction(moveTo(seconds, position));
}

} // namespace

// The position is in the space of the top layer, which holds the button from here on.
QVButton* PBase::addHudButton(const char* name, const char* file, Vec2 position, int z, TouchCallback onClick) {
    QVButton* button = QVButton::create(file);
    button->setName(name);
    button->setOnClick(std::move(onClick));
    button->setPosition(position);
    m_topLayer->addChild(button, z);
    return button;
}

void PBase::initNextButton() {
    m_nextButton = addHudButton("next", "button/next.png", m_winSize.toVec2() - Vec2(kCornerInset, kRowFromTop), kNextZ,
                                [this](Node* node, QVTouchEvent* event) { onClickNextButton(node, event); });
    m_nextButton->setVisible(false);
    m_nextButton->setUserTag(kNextHiddenTag);
    // Saved once the button is in place: `showNextButton` takes its scale from here.
    m_nextButton->saveCurrentProperties();
}

void PBase::initHomeButton() {
    // `m_homeButton` stays null on the home map, which `setHudVisible` allows for.
    if (getGameNumber() == GameNumber::Home)
        return;
    m_homeButton = addHudButton("home", "button/home.png", {kCornerInset, m_winSize.height - kRowFromTop}, kHomeZ,
                                [this](Node* node, QVTouchEvent* event) { onClickHomeButton(node, event); });
    makeLively(m_homeButton);
}

void PBase::initPhotoButton(Vec2 point) {
    if (getGameNumber() == GameNumber::Album || getGameNumber() == GameNumber::Home)
        return;
    if (point == Vec2())
        point = m_winSize.toVec2() - Vec2(kPhotoInset, kRowFromTop);
    m_photoButton = addHudButton("photo", "button/camera.png", point, kPhotoZ,
                                 [this](Node* node, QVTouchEvent* event) { onClickPhotoButton(node, event); });
    makeLively(m_photoButton);
    // It has the corner until the next button needs it.
    m_photoButton->saveCurrentPosition();
    // Only x changes, so a height given by the caller is kept. In a window 960 wide the usual
    // place saved above is x = 805, while the button stands at 900 until `showNextButton` sends it
    // back.
    m_photoButton->setPositionX(m_winSize.width - kCornerInset);
}

void PBase::initStar(Vec2 point) {
    m_starCounter = Star::create();
    if (!m_starCounter)
        return;
    m_starCounter->setPosition(point == Vec2() ? Vec2(kStarX, m_winSize.height - kRowFromTop) : point);
    m_topLayer->addChild(m_starCounter, kStarZ);
}

void PBase::setHudVisible(bool visible) {
    // Which parts exist depends on the scene, hence the null check for each.
    for (Node* part : std::initializer_list<Node*>{m_popupMenu, m_bannerPlaceholder, m_homeButton, m_photoButton,
                                                   m_starCounter, m_progressBar, m_topLayer}) {
        if (part)
            part->setVisible(visible);
    }
    // Simply showing it would offer the next button after a snapshot in a game that is not
    // finished. The tag remembers whether it had been offered.
    if (m_nextButton)
        m_nextButton->setVisible(visible && m_nextButton->getUserTag() == kNextShownTag);
}

void PBase::showGameAds() {
    Common::showAds();
}

void PBase::initAdsBanner() {
    // A second call would add another backing and another repeating refresh.
    if (m_bannerPlaceholder)
        return;
    const float height = Common::getAdsSize().height;
    m_bannerPlaceholder = ColorLayer::create(kBannerColor, kBannerOpacity, {m_winSize.width, height});
    m_bannerPlaceholder->setAnchorIgnoredForPosition(false);
    // The top left corner is the anchor, so y is the upper edge. With the visible top at 640 and a
    // banner 50 high, the upper edge waits at 695 and the lower at 645, 5 above the screen.
    m_bannerPlaceholder->setAnchorPoint({0, 1});
    m_bannerPlaceholder->setPosition(0, m_visibleRect.maxY() + height + kGapAboveScreen);
    m_bannerDown = false;
    addChild(m_bannerPlaceholder, kBannerZ);

    // With 0 seconds the top layer goes to its place at once rather than gliding there as the
    // scene opens.
    refreshAdBanner(0);
    runActionRepeatForever(kBannerRefreshSeconds, [this] { refreshAdBanner(kBannerRefreshSeconds); });
}

void PBase::refreshAdBanner(float seconds) {
    if (!m_bannerPlaceholder)
        return;
    // Stores the new state and gives the old one, so that the backing moves and the hooks run once
    // per change, not at each refresh.
    const bool wasDown = std::exchange(m_bannerDown, QVUtils::isAdsReallyVisible());
    const Vec2 saved = m_topLayer->getSavedPosition();
    if (!m_bannerDown) {
        // Counted from the saved position, so repeated calls end at the same place, 30 below it.
        // This runs at every refresh without a banner and stops other actions on the top layer.
        slideTo(m_topLayer, seconds, saved - Vec2(0, kDropWithoutBanner));
        if (wasDown) {
            slideTo(m_bannerPlaceholder, seconds,
                    {0, m_visibleRect.maxY() + Common::getAdsSize().height + kGapAboveScreen});
            topLayerMoveUpCallBack();
        }
    } else if (!wasDown) {
        slideTo(m_bannerPlaceholder, seconds, {0, m_visibleRect.maxY()});
        // A backing 50 high puts the layer 60 below its saved position. While the banner stays,
        // later refreshes move nothing.
        slideTo(m_topLayer, seconds, saved - Vec2(0, m_bannerPlaceholder->getContentSize().height + kGapBelowBanner));
        topLayerMoveDownCallBack();
    }
}

} // namespace vellora
