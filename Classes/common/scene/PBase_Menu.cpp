/*
 * Builds the pop-up menu and answers its taps. Each button gets a tag when it is added, and
 * `onPopupMenuClick` picks the answer by that tag alone, so a new button needs a case there too.
 * The menu hangs on `m_topLayer`, which must exist first, and so moves with it when the banner
 * comes.
 */
#include "common/Common.h"
#include "common/dialogs/InfoDialog.h"
#include "common/scene/Loading.h"
#include "common/scene/PBase.h"
#include "engine/scene/Director.h"
#include "framework/host/BuildValues.h"
#include "framework/nodes/QVButton.h"
#include "framework/utils/QVUtils.h"
#include "framework/widgets/ZBPopupMenu.h"

namespace vellora {

namespace {

constexpr int kMenuZ = 1000;
constexpr int kMainButtonZ = 100;
constexpr float kMenuInset = 10;
constexpr float kFadeToTitleSeconds = 1.2f;
constexpr const char* kMusicOnFile = "button/music_on.png";

// Hands the button back so that a caller can go on with it, as the hidden back button does.
QVButton* hangByCorner(QVButton* button, const char* name) {
    button->setName(name);
    button->setAnchorPoint({0, 1});
    return button;
}

} // namespace

void PBase::initPopupMenu() {
    // Keeps to one menu when called again.
    if (m_popupMenu)
        return;
    ZBPopupMenu* menu = ZBPopupMenu::create([this](Node* node, QVTouchEvent* event) { onPopupMenuClick(node, event); });
    // The anchor is the top left corner, so the inset is measured to the button's edge: with a
    // visible origin of (0, 0) and a top of 640, the corner is at (10, 630).
    hangByCorner(menu->setMainButton("button/menu.png", m_visibleOrigin.x + kMenuInset,
                                     m_visibleRect.maxY() - kMenuInset, ZBPopupMenu::kDefaultMainTag, 1, {}, {},
                                     kMainButtonZ),
                 "menu");
    hangByCorner(menu->addHorizontalButton("button/home.png", ZBToolbar::kHomeTag), "home");
    hangByCorner(menu->addVerticalButton(kMusicOnFile, ZBToolbar::kMusicTag), "music");
    hangByCorner(menu->addVerticalButton("button/camera.png", kCameraTag), "photo");
    // This button and the next depend on the store and the settings, so code that looks them up by
    // name must expect null.
    if (InfoDialog::isAllowedByStore())
        hangByCorner(menu->addVerticalButton("button/rate.png", kRateTag), "info");
    if (QVUtils::isMoreGameEnabled())
        hangByCorner(menu->setVerticalMoreGameButton("button/moregame.png", kMoreGamesTag), "moreGames");
    menu->setMusicButtonFile(kMusicOnFile, "button/music_off.png");
    // Nobody sees this one: it is there for the back key to press.
    if (getGameNumber() == GameNumber::Home)
        hangByCorner(menu->addHorizontalButton(QVSprite::kPlaceholderFile, ZBToolbar::kBackTag), "back")
            ->setVisible(false);
    menu->saveCurrentPosition();
    m_topLayer->addChild(menu, kMenuZ);
    m_popupMenu = menu;
}

void PBase::onPopupMenuClick(Node* node, QVTouchEvent* event) {
    switch (node->getTag()) {
    case kCameraTag:
        // Named with its class, so an override of `onClickPhotoButton` in a scene is passed over
        // here.
        PBase::onClickPhotoButton(node, event);
        break;
    case kRateTag:
        Common::sound.play("Common:popup");
        showInfoDialog();
        break;
    case kMoreGamesTag:
        Common::sound.play("Common:popup");
        QVUtils::showMoreGameDialog(BuildValues::kMoreGamesAppId, BuildValues::kPromoLink);
        break;
    case ZBPopupMenu::kDefaultMainTag:
        Common::sound.play("Common:button");
        break;
    // The back key's hidden button and the home button share one way out.
    case ZBToolbar::kBackTag:
    case ZBToolbar::kHomeTag:
        // Leaving from behind the loading screen would take the rewards along, and the switch would never end.
        if (Loading::s_isLoading)
            break;
        Common::sound.play("Common:button");
        // The base `createTitleScene` gives null; then only the button's sound is heard and the
        // scene stays.
        if (Scene* title = createTitleScene())
            QVUtils::showScene(title, kFadeToTitleSeconds, kWhite);
        break;
    // The music button's tag has no case, so its taps end here without effect from this method.
    default:
        break;
    }
}

void PBase::showInfoDialog() {
    // Given the running scene instead of this layer, so a scene must be running by then.
    InfoDialog::show(Director::instance().runningScene(), 0);
}

} // namespace vellora
