/*
 * Puts a preview layer on a simulated screen and checks what it shows, where its parts stand and
 * which touches and keys it answers. The fixture's layer() wires each button to a callback that
 * appends to one string, so a single comparison at the end of the first test settles both which
 * presses counted and their order. The second test looks at sizes alone, on a portrait screen.
 */
#include "../Workbench.h"

#include "engine/scene/View.h"
#include "framework/nodes/QVButton.h"
#include "framework/widgets/ZBSnapshotLayer.h"
#include "framework/widgets/ZBToolbar.h"

namespace vellora {
namespace {

class Snapshot : public Workbench {
protected:
    Snapshot() {
        picture("snapshotBg.png", 512, 384, kBlue);
        picture("snapshotEffect.png", 4, 4, withAlpha(kWhite, 255));
    }

    /// With a close button, and so many buttons of 100 x 50 in its row.
    ZBSnapshotLayer* layer(int buttons) {
        // A press by the back key comes with a null event, so it reads "3104key " where a tap on
        // the same button reads "3104 ".
        ZBSnapshotLayer* made = ZBSnapshotLayer::create([this](Node* node, QVTouchEvent* event) {
            events += std::to_string(node->getTag()) + (event ? " " : "key ");
        });
        made->addButton("green.png", ZBToolbar::kCloseTag);
        for (int tag = 1; tag <= buttons; ++tag)
            made->addButton("green.png", tag);
        return made;
    }

    std::string events;
};

TEST_F(Snapshot, FlashesThenShowsTheScreenInAFrameUntilItIsClosed) {
    sprite({683, 384})->setOnClick([this](Node*, QVTouchEvent*) { events += "behind "; });
    ZBSnapshotLayer* preview = layer(3);
    // Hidden before the layer is shown, yet it keeps its place in the row: the sum below still
    // shares out three widths of 100.
    preview->getChildByTag(3)->setVisible(false);
    player.add(preview)->snapShow(&player.scene(), true, true);
    EXPECT_EQ(shown({5, 5}), 0xffffff);
    const Vec2 firstButton = preview->getChildByTag(1)->getPosition();
    player.tap(firstButton);
    player.wait(0.6f);

    const Rect photo = preview->getSnapshotSprite()->getBoundingBox();
    EXPECT_NEAR(photo.height, 595.2f, 0.01f);
    // The width left over by three buttons makes four equal gaps; the first centre lies one gap
    // and half a button (50) in from the left.
    EXPECT_NEAR(firstButton.x, photo.minX() + (photo.width - 300) / 4 + 50, 0.01f);
    EXPECT_EQ(shown(photo.center()), hex(kRed));
    EXPECT_FALSE(preview->getChildByTag(3)->isVisible());
    player.tap(Vec2(683, 384));
    player.tap(firstButton);
    player.tap(preview->getChildByTag(ZBToolbar::kCloseTag));
    player.tap(Vec2(683, 384));

    preview->snapShow("missing.png", false);
    player.pressKey(Key::Back);
    preview->snapShow("red.png", false);
    player.pressKey(Key::Back);
    EXPECT_FALSE(preview->isVisible());
    // "1 " stands here once, though its button was tapped twice: the tap during the flash is lost.
    // The sprite behind hears only the tap after closing, and the back key has nothing to close
    // after a picture that does not exist.
    EXPECT_EQ(events, "1 3104 behind 3104key ");
}

TEST_F(Snapshot, FitsATallPictureOnAPortraitScreen) {
    Director::instance().view().setFrameShape({512, 768});
    picture("tall.png", 100, 200, kRed);
    ZBSnapshotLayer* preview = player.add(layer(1));
    preview->snapShow("tall.png", false);

    const Rect photo = preview->getSnapshotSprite()->getBoundingBox();
    EXPECT_NEAR(photo.width, 512 * 0.8f, 0.01f);
    EXPECT_NEAR(preview->getChildByTag(1)->getBoundingBox().maxX(), photo.maxX() - 20, 0.01f);
    EXPECT_NEAR(preview->getChildByTag(ZBToolbar::kCloseTag)->getBoundingBox().maxX(), 507, 0.01f);
    // At 409.6 wide, a picture twice as high as wide would stand 819.2 high, more than the 768 of
    // the screen, so the whole layer shrinks.
    EXPECT_NEAR(preview->getScale(), 768.0f / 1009, 0.001f);
}

} // namespace
} // namespace vellora
