/*
 * Sizes and places the frame, the picture, the close button and the row for `show`. The frame is
 * stretched to roughly the picture's shape, fitted across a portrait screen or up a landscape one,
 * and the rest is placed from its bounding box. The row comes after that, and the whole layer is
 * scaled down last if the frame is too large.
 */
#include "framework/widgets/ZBSnapshotLayer.h"

#include "engine/scene/Director.h"
#include "framework/nodes/QVButton.h"

namespace vellora {

namespace {

// The picture's share of the screen, and what the frame falls short of having the picture's shape.
constexpr float kPortraitWidthShare = 0.8f;
constexpr float kPortraitFrameTrim = 15;
constexpr float kLandscapeHeightShare = 0.775f;
constexpr float kLandscapeFrameTrim = 20;
constexpr float kLandscapeTopMarginShare = 0.4f;

constexpr float kPortraitCloseInset = 5;
constexpr float kSingleButtonInset = 20;

// In the units of the frame's own picture.
constexpr Vec2 kLandscapeCloseInset{66, 42};
constexpr float kFrameSideShadows = 16;
constexpr float kFrameBottomShadow = 34;

} // namespace

void ZBSnapshotLayer::layOutPortrait() {
    const Size picture = m_picture->getContentSize();
    const Size paper = m_background->getContentSize();
    // The frame's width is fixed and its height follows the picture's shape. A 600 by 800 frame at
    // scale 1.2 is 720 wide; a 720 by 1280 picture then gives 1280 - 15 = 1265 high, a vertical
    // scale of about 1.58.
    const float height = paper.width * m_scaleToWidth * picture.height / picture.width - kPortraitFrameTrim;
    m_background->setScale(m_scaleToWidth, height / paper.height);
    const Rect frame = m_background->getBoundingBox();

    if (m_closeButton) {
        m_closeButton->setAnchorPoint({1, 1});
        m_closeButton->setPosition(frame.maxX() - kPortraitCloseInset, frame.maxY());
    }
    const float shownWidth = Director::instance().visibleSize().width * kPortraitWidthShare;
    // The side margin also serves as the top margin. With a frame and screen 720 wide and scale
    // 1.2, it is (720 - 19.2 - 576) / 2 = 62.4.
    const float margin = (frame.width - kFrameSideShadows * m_background->getScaleX() - shownWidth) / 2;
    m_picture->setScale(shownWidth / picture.width);
    m_picture->setPosition(frame.midX(), frame.maxY() - margin);
}

void ZBSnapshotLayer::layOutLandscape() {
    const Size picture = m_picture->getContentSize();
    const Size paper = m_background->getContentSize();
    // Here the height is fixed and the width follows: 720 high with a 1280 by 720 picture gives
    // 1280 - 20 = 1260 wide.
    const float width = paper.height * m_scaleToHeight * picture.width / picture.height - kLandscapeFrameTrim;
    const Vec2 scale(width / paper.width, m_scaleToHeight);
    m_background->setScale(scale.x, scale.y);
    const Rect frame = m_background->getBoundingBox();

    if (m_closeButton) {
        m_closeButton->setAnchorPoint(kAnchorMiddle);
        // The inset is in the frame picture's units, so it is stretched with the frame on each
        // axis.
        m_closeButton->setPosition(Vec2(frame.maxX(), frame.maxY()) - kLandscapeCloseInset * scale);
    }
    const float shownHeight = Director::instance().visibleSize().height * kLandscapeHeightShare;
    m_picture->setScale(shownHeight / picture.height);
    // Less than half of the free height goes above the picture, which leaves more for the row
    // below. Of 162 free, 64.8 lie above and 97.2 below.
    m_picture->setPosition(frame.midX(), frame.maxY() - (frame.height - shownHeight) * kLandscapeTopMarginShare);
}

void ZBSnapshotLayer::layOutRow() {
    const Rect picture = m_picture->getBoundingBox();
    const float frameBottom = m_background->getBoundingBox().minY() + kFrameBottomShadow * m_background->getScaleY();
    const float y = (picture.minY() + frameBottom) / 2;

    // Hidden buttons are counted too, so they leave a hole in the row.
    float spare = picture.width;
    for (QVButton* button : m_row)
        spare -= button->getContentScaleSize().width;
    // Three buttons 100 wide under a 600 wide picture leave 300, so four gaps of 75. A single
    // button goes to the right instead, ending 20 before the picture's edge. An empty row divides
    // by one and places nothing.
    const float gap = m_row.size() == 1 ? spare - kSingleButtonInset : spare / static_cast<float>(m_row.size() + 1);

    float left = picture.minX();
    for (QVButton* button : m_row) {
        const float width = button->getContentScaleSize().width;
        button->setPosition(left + gap + width / 2, y);
        left += gap + width;
    }
}

void ZBSnapshotLayer::shrinkToScreen() {
    const Size screen = Director::instance().visibleSize();
    const Rect frame = m_background->getBoundingBox();
    // One factor scales both axes, so the shape is kept. The height counts only if the width fits:
    // a frame 1400 high on a 1280 high screen gives about 0.91.
    if (frame.width > screen.width)
        setScale(screen.width / frame.width);
    else if (frame.height > screen.height)
        setScale(screen.height / frame.height);
}

} // namespace vellora
