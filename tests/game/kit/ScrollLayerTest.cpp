/*
 * Plays a finger on a scrolling list of pictures: clicking, dragging a copy out, swiping, and
 * touching it while it slides in or out. The fixture KitList describes the list in definition(),
 * shows it through bringOut() and counts choices of either sort in one counter, while pull()
 * starts a drag. The tests then watch the copy, which hangs in the scene and not in the list, and
 * whether scrolling is released again. The last two tests cover the hints that make an item pulse
 * or blink.
 */
#include "game/kit/FQScrollLayer.h"

#include "game/kit/FQTips.h"
#include "rig/Pixels.h"
#include "rig/Player.h"

namespace vellora {
namespace {

constexpr Vec2 kHome{200, 400};

/// Eight items, of which three fit into the window.
class KitList : public testing::Test {
protected:
    // A frame 80 high and a space of 20 make 100 for each item, so the window's 300 holds three.
    // The window leaves a margin of 10 at the sides and 20 above and below in the background of
    // 140 x 340.
    fqScrollLayerDef definition() const {
        return {.slotPaths = {m_frame},
                .contentPaths = std::vector<std::string>(8, m_picture),
                .viewRect = {10, 20, 120, 300},
                .itemSpace = 20,
                .itemClickAble = true,
                .itemMoveAble = true,
                .itemEffect = {.scale = 1.5f},
                .bgFramePath = m_background};
    }

    void bringOut(const fqScrollLayerDef& def) {
        list = player.add(FQScrollLayer::create(def));
        // Placed before it is shown, because the slide ends at the place the list had; the wait
        // below lets it arrive, as the list takes no clicks on the way.
        list->setPosition(kHome);
        list->setCallBack_itemClick([this](FQScrollLayer*, QVTouchEvent*) { ++choices; });
        list->setCallBack_itemSelect([this](FQScrollLayer*) { ++choices; });
        list->show();
        player.wait(0.5f);
    }

    // The place in the world at this moment. It changes as the list scrolls, so a test that
    // compares must note it beforehand.
    Vec2 item(int index) { return player.boxOf(*list->getQVScrollLayer()->getItem(index)->getContentNode()).center(); }
    void pull(int index, Vec2 way = {150, 0}) {
        player.press(item(index));
        player.slideTo(item(index) + way);
    }
    // Null unless a drag is under way or the copy is still flying back.
    Node* copy() const { return player.scene().getChildByTag(FQScrollLayer::kPictureTag); }

    Player player;
    FQScrollLayer* list = nullptr;
    int choices = 0;

private:
    // Saved while the fixture is built, after the player and before a test can call definition(),
    // which passes these paths on.
    std::string m_frame = savePicture("frame.png", quartersImage(100, 80));
    std::string m_picture = savePicture("picture.png", quartersImage(40, 40));
    std::string m_background = savePicture("background.png", quartersImage(140, 340));
};

TEST_F(KitList, ASecondClickCountsOnlyAfterHalfASecond) {
    bringOut(definition());
    player.tap(item(1));
    player.tap(item(2));
    // The second tap came too soon after the first and was ignored.
    EXPECT_EQ(list->getSelectItemIndex(), 1);
    player.wait(0.55f);
    player.tap(item(2));
    EXPECT_EQ(choices, 2);
    // The ignored tap left no trace here either: the one before item 2 is still item 1.
    EXPECT_EQ(list->getPrevIndex(), 1);
    EXPECT_EQ(list->getSelectItemIndex(), 2);
}

TEST_F(KitList, ACopyFollowsTheFingerAndFliesBackWhileTheListIsDeaf) {
    bringOut(definition());
    pull(1);
    player.slideTo(item(1) + Vec2(300, 90));
    ASSERT_EQ(copy(), list->getSelectItemContent());
    EXPECT_LT(distanceBetween(copy()->getPosition(), item(1) + Vec2(300, 90)), 1);
    EXPECT_FLOAT_EQ(copy()->getScale(), 1.5f);

    player.lift();
    // Falls into the flight home, when the list takes no clicks; the drag itself does not count as
    // a choice either.
    player.tap(item(0));
    EXPECT_EQ(choices, 0);
    player.wait(0.28f);
    EXPECT_LT(distanceBetween(copy()->getPosition(), item(1)), 1);
    player.wait(0.3f);
    EXPECT_FALSE(copy());
    EXPECT_FALSE(list->getQVScrollLayer()->isScrollPaused());
}

TEST_F(KitList, ARefusedDragLeavesNoCopyAndNoDrop) {
    bringOut(definition());
    // Returning true refuses the drag.
    list->setCallBack_itemMoveStart([](FQScrollLayer*, QVTouchEvent*) { return true; });
    list->setCallBack_itemMoveEnded([](FQScrollLayer*, QVTouchEvent*) {
        ADD_FAILURE() << "dropped";
        return true;
    });
    pull(1, {300, 0});
    player.wait(0.5f);
    EXPECT_FALSE(copy());
    player.lift();
    EXPECT_FALSE(list->getQVScrollLayer()->isScrollPaused());
}

TEST_F(KitList, NothingComesOutOfAScrollOrFromBeyondTheWindow) {
    bringOut(definition());
    // Item 3 is the fourth, just beyond the window, so a press at its place takes hold of nothing.
    pull(3);
    EXPECT_FALSE(copy());
    player.lift();

    const Vec2 start = item(1);
    // The first 12 go along the list and make this a scroll; turning sideways afterwards no longer
    // pulls a copy out.
    pull(1, {0, 12});
    player.slideTo(start + Vec2(200, 12));
    EXPECT_FALSE(copy());
    EXPECT_GT(item(1).y, start.y);
}

TEST_F(KitList, AListThatCannotScrollStillSelectsButNotAfterASwipe) {
    fqScrollLayerDef def = definition();
    def.allowScroll = def.itemClickAble = def.itemMoveAble = false;
    def.itemSelectAble = true;
    bringOut(def);
    const Vec2 start = item(2);
    pull(2, {0, 100});
    player.lift();
    // The swipe neither moves the list nor selects, while the plain tap that follows does select.
    EXPECT_EQ(item(2), start);
    EXPECT_EQ(choices, 0);
    player.tap(item(2));
    EXPECT_EQ(list->getSelectItemIndex(), 2);
}

TEST_F(KitList, ASlideThatIsCutShortLosesNeitherPlaceNorTouch) {
    bringOut(definition());
    list->hide();
    // Long enough to be under way, too short to be over, so show() has to turn the slide round in
    // the middle.
    player.wait(0.1f);
    EXPECT_FALSE(list->getItemClickAble());
    list->show();
    player.wait(0.5f);
    EXPECT_TRUE(list->isVisible());
    // Back at the first place, not at the point where the slide was interrupted.
    EXPECT_LT(distanceBetween(list->getPosition(), kHome), 0.01f);
    player.tap(item(0));
    EXPECT_EQ(choices, 1);
}

TEST_F(KitList, AHintPulsesInPlaceAndPutsTheItemBack) {
    bringOut(definition());
    Node* frame = list->getFirstItem();
    const Vec2 position = frame->getPosition();
    const Vec2 middle = item(0);
    FQTips* tips = player.add(FQTips::createWithTipTarget(frame));
    tips->scheduleTipsInDelay(1, 3);
    // The first pulse starts after 1 second and is smallest 0.3 later; the next comes 3 seconds
    // after it, so the second look is at 4.3.
    for (float untilSmallest : {1.3f, 3.0f}) {
        player.wait(untilSmallest);
        EXPECT_NEAR(frame->getScale(), 0.8f, 0.03f);
        // The frame shrinks about its middle, so the picture in it stays put.
        EXPECT_LT(distanceBetween(item(0), middle), 0.01f);
    }
    tips->unScheduleTips();
    player.wait(3);
    EXPECT_EQ(frame->getScale(), 1);
    EXPECT_EQ(frame->getPosition(), position);
    EXPECT_EQ(item(0), middle);
}

TEST(KitTips, HintOnceOrWithoutEnd) {
    Player player;
    for (TipMode mode : {TipMode::Scale, TipMode::Blink}) {
        for (float interval : {FQTips::kOnce, FQTips::kEndless}) {
            Node* target = player.add(Node::create());
            FQTips* tips = player.add(FQTips::createWithTipTarget(target));
            tips->setMode(mode);
            tips->scheduleTipsInDelay(0.1f, interval);
            player.wait(0.5f);
            // At half a second the hint, due after 0.1, is running in both cases; 4 seconds later
            // only the endless one still is.
            EXPECT_EQ(target->getNumberOfRunningActions(), 1);
            player.wait(4);
            EXPECT_EQ(target->getNumberOfRunningActions(), interval == FQTips::kEndless ? 1 : 0);
        }
    }
}

} // namespace
} // namespace vellora
