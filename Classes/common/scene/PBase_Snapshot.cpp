/*
 * Photographs the scene, shows the picture with its buttons, and brings the controls back
 * afterwards. A tap passes `onClickPhotoButton` to `showSnapshot`, which hides the controls and
 * the banner before the picture is taken. They stay hidden until the close button reaches
 * `onSnapshotClosed`; sharing, mailing and saving leave the picture open. `initSnapshot` must have
 * made the layer, or nothing happens.
 */
#include "common/Common.h"
#include "common/scene/PBase.h"
#include "framework/host/BuildValues.h"
#include "framework/host/HostAction.h"
#include "framework/nodes/QVButton.h"
#include "framework/utils/QVUtils.h"
#include "framework/widgets/ZBSnapshotLayer.h"
#include "framework/widgets/ZBToolbar.h"

namespace vellora {

namespace {

constexpr int kSnapshotZ = 9000;
constexpr float kIconInset = 20;
constexpr int64_t kRepeatMilliseconds = 2000;

std::string saveForSharing() {
    return QVUtils::saveLastScreenShot(true, false);
}

// One string with bars between its parts: an empty first one, the subject, the text with the link,
// and the attachment. A bar inside a part would read as a separator.
std::string snapshotEMail(const std::string& attachment) {
    return std::string("|Vellora!|Look at the best app for you!\n\nIt's the most fun Girls game.\n\n"
                       "Here is a link to Vellora in the App Store: ") +
           BuildValues::kStoreLink + "|" + attachment;
}

} // namespace

void PBase::initSnapshot() {
    if (m_snapshotLayer)
        return;
    m_snapshotLayer =
        ZBSnapshotLayer::create([this](Node* node, QVTouchEvent* event) { onSnapshotClick(node, event); });
    if (!m_snapshotLayer)
        return;
    m_snapshotLayer->setName("snapshot");
    m_snapshotLayer->addButton("button/snapshot/close.png", ZBToolbar::kCloseTag)->setName("close");

    // The name serves both as the picture's file name and as the button's name, so renaming one
    // means renaming the other.
    const auto addToRow = [this](const std::string& name, int tag, float scale) {
        m_snapshotLayer
            ->addButton("button/snapshot/" + name + ".png", tag, TO_SCALE_HEIGHT * scale, 0, 0, "_", "selected")
            ->setName(name);
    };
    addToRow("facebook", kShareTag, 0.8f);
    if (!Common::isChinese())
        addToRow("email", kEmailTag, 0.7f);
    addToRow("photos", kPhotosTag, 0.7f);
    addChild(m_snapshotLayer, kSnapshotZ);
}

void PBase::onClickPhotoButton(Node*, QVTouchEvent*) {
    // Each key is timed by itself, so a tap on "camera" does not hold up "photos".
    if (QVUtils::canClick("camera", kRepeatMilliseconds))
        showSnapshot();
}

void PBase::showSnapshot(const std::string&) {
    if (!m_snapshotLayer)
        return;
    // Must come before `snapShow`, or the buttons would be in the picture.
    onSnapshotBefore();
    Common::sound.play("Common:camera");

    // The icon is a child of the scene only while `snapShow` runs, so it is in the picture but not
    // in the game. If it cannot be loaded, the picture is taken without it.
    Sprite* icon = Sprite::create("appIcon.png");
    if (icon) {
        icon->setScale(TO_SCALE_HEIGHT);
        // The lower right corner is the anchor: with a visible area from (0, 0) and 960 wide, it
        // lies at (940, 20).
        icon->setAnchorPoint({1, 0});
        icon->setPosition(m_visibleRect.maxX() - kIconInset, m_visibleOrigin.y + kIconInset);
        addChild(icon, kSnapshotZ);
    }
    m_snapshotLayer->snapShow(this, Rect(), true, true);
    if (icon)
        icon->removeFromParent();
    onSnapshotAfter();
}

void PBase::onSnapshotBefore() {
    setHudVisible(false);
    QVUtils::hideAds();
    // Follows `hideAds` because it asks whether the banner is visible; 0 seconds spares the
    // picture a layer in mid-slide.
    refreshAdBanner(0);
}

void PBase::onSnapshotClosed() {
    // The next button returns only if it had been offered. The top layer is not moved here: the
    // repeating refresh does that once the banner is visible again.
    setHudVisible(true);
    showGameAds();
    Common::showChartBoost(false, false, QVChartboostLocation::SceneEntry);
}

void PBase::onSnapshotClick(Node* node, QVTouchEvent*) {
    switch (node->getTag()) {
    case ZBToolbar::kCloseTag:
        Common::sound.play("Common:close");
        onSnapshotClosed();
        break;
    case kShareTag:
        Common::sound.play("Common:button");
        QVUtils::sharePhoto(saveForSharing(), "", BuildValues::kSharingAppId);
        break;
    case kEmailTag:
        Common::sound.play("Common:button");
        QVUtils::callaction_void(HostAction::SendEMail, snapshotEMail(saveForSharing()));
        break;
    case kPhotosTag:
        // Keeps a double tap from putting the same picture into the album twice.
        if (QVUtils::canClick("photos", kRepeatMilliseconds)) {
            Common::sound.play("Common:button");
            QVUtils::saveLastScreenShotToSystemAlbum("Vellora", true, false);
        }
        break;
    default:
        break;
    }
}

} // namespace vellora
