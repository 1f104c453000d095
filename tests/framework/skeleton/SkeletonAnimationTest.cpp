/*
 * Writes a small skeleton named doll to disk and tests playing it, sharing its data, carrying
 * nodes on its bones and changing the pictures in its slots. The doll has a body around its origin
 * and a hand on a bone called arm, 100 units to the right. Bones and slots are moved by the node's
 * update, so tests let a frame or some time pass before they read positions. Pixels are read at
 * the body's centre and around the hand.
 */
#include "../Workbench.h"

#include "engine/render/TextureCache.h"
#include "framework/skeleton/QVSkeletonAnimation.h"
#include "rig/Pixels.h"

namespace vellora {
namespace {

class Skeletons : public Workbench {
protected:
    // The files must exist before the node is created from them.
    Skeletons() {
        writeDoll();
        doll = player.add(QVSkeletonAnimation::createWithFile("doll"));
        doll->setPosition(kSpot);
    }

    static constexpr Vec2 kHand{520, 300};
    QVSkeletonDataCache& cache = *QVSkeletonDataCache::getInstance();
    QVSkeletonAnimation* doll = nullptr;
};

TEST_F(Skeletons, TheCacheSharesDataUntilNoNodeUsesIt) {
    // A weak handle, so the test itself does not keep the data alive and can see when it goes.
    const Weak<QVSkeletonData> data = cache.getSkeletonData("doll.json");
    // The file is cached under the skeleton's name, and a second request returns it without regard
    // to the atlas named.
    EXPECT_EQ(cache.addSkeletonData("doll.json", "ignored.atlas"), data);
    Node* copy = player.add(doll->clone(false, false));
    player.frame();
    doll->removeFromParent();
    // The copy still uses the data, so it stays. It may go once the copy has left as well.
    cache.removeUnusedSkeletonData();
    EXPECT_TRUE(data);
    copy->removeFromParent();
    cache.removeUnusedSkeletonData();
    EXPECT_FALSE(data);

    write("broken.json", "{");
    // The cache was emptied above. While doll.json was still in it, a different atlas name made no
    // difference.
    EXPECT_EQ(QVSkeletonAnimation::createWithFile("doll.json", "absent.atlas"), nullptr);
    EXPECT_EQ(QVSkeletonAnimation::createWithFile("broken.json", "doll.atlas"), nullptr);
    EXPECT_TRUE(player.logged("create skeleton atlas failed: doll.json, absent.atlas"));
    EXPECT_TRUE(player.logged("create skeleton data failed: broken.json, doll.atlas"));
    EXPECT_TRUE(QVSkeletonAnimation::createWithFile("doll")) << "a failure is not remembered";
}

TEST_F(Skeletons, ACloneOfUncachedDataOutlivesItsSource) {
    QVSkeletonAnimation* half =
        QVSkeletonAnimation::createWithFile("doll.json", *skeleton::Atlas::load("doll.atlas"), 0.5f);
    // The source is never put in the scene, so after the frame the copy has to stand on its own,
    // with data that no cache holds.
    QVSkeletonAnimation* copy = player.add(half->clone(false, false));
    player.frame();
    // The arm is 100 from the origin, halved by the scale of 0.5.
    EXPECT_EQ(copy->getBonePosition("arm"), Vec2(50, 0));
    EXPECT_EQ(shown({10, 10}), hex(kRed));
}

TEST_F(Skeletons, ClipsPlayBackwardsPauseAndLeaveTheirName) {
    doll->playAnimationReverse("lift");
    player.wait(0.25f);
    // Reversed, the clip starts at its raised end, so the arm is still above the 50 that belongs
    // to the middle of the clip.
    EXPECT_NEAR(doll->getBonePosition("arm").y, 74, 0.1f);

    std::string nameAtStart;
    doll->setStartListener([&](int track) { nameAtStart = doll->getAnimationName(track); });
    doll->playAnimation("twist");
    // The start listener runs before the new name is recorded, so it still sees the previous clip.
    EXPECT_EQ(nameAtStart, "lift");
    skeleton::TrackEntry* entry = doll->playAnimation("lift", false, 2);
    doll->pauseAnimation(entry);
    // A paused entry can still be moved: the arm goes to the middle of the lift and stays there
    // while track 0 plays on.
    doll->seekAnimation(entry, 0.5f);
    // An unknown clip may be asked for and its result handed on. It leaves the name on track 0 as
    // it was.
    doll->pauseAnimation(doll->playAnimation("absent"));
    player.wait(1.1f);
    EXPECT_NEAR(doll->getBonePosition("arm").y, 50, 0.1f);
    EXPECT_TRUE(doll->isSkeletonAniCompleted(0) && !doll->isSkeletonAniCompleted(2));
    // Once the clip has ended nothing counts as playing, but the last name is still known.
    EXPECT_EQ(doll->getPlayingAnimationName(0), "");
    EXPECT_EQ(doll->getAnimationName(0), "twist");

    EXPECT_EQ(doll->getAnimationEventTime("lift", "tick"), 0.25f);
    // The first match wins without a text. Adding "b" picks the later event, and adding a number
    // that does not fit finds none, which is -1.
    EXPECT_EQ(doll->getAnimationEventTime("lift", "tick", "b"), 0.5f);
    EXPECT_EQ(doll->getAnimationEventTime("lift", "tick", "b", 0), -1);
}

TEST_F(Skeletons, AListenerMayFreeTheNodeWhileItCarriesAnother) {
    doll->bindNodeToBone(sprite(), "arm");
    doll->slotFadeOut("body", 5);
    // This removes the node in the middle of its own update, with a carried sprite and a running
    // fade still attached.
    doll->setCompleteListener([this](int, int) { doll->removeFromParent(); });
    doll->playAnimation("lift");
    // The plain pointer dangles once the listener has run, so only this weak handle may be asked.
    const Weak<Node> watched = doll;
    player.wait(1.1f);
    EXPECT_FALSE(watched);
}

TEST_F(Skeletons, CarriedNodesFollowBonesAndPicturesAcrossTheTree) {
    doll->setScale(2);
    Node* elsewhere = player.add(Node::create());
    elsewhere->setRotation(10);
    elsewhere->setScale(4);
    // Its parent is turned and enlarged, so the doll has to convert between the two branches of
    // the tree.
    QVSprite* onBone = sprite({}, "blue.png", elsewhere);
    QVSprite* onHand = sprite();
    QVSprite* doomed = sprite();
    // Neither an unknown bone nor a slot without an attachment can carry a node, and both calls
    // say so.
    EXPECT_FALSE(doll->bindNodeToBone(onBone, "absent") || doll->bindNodeToSlotAttachment(onHand, "bare"));
    doll->bindNodeToBone(onBone, "arm", {0, 5}, true, 3, true, 0.5f);
    doll->bindNodeToBone(doomed, "arm");
    doll->setSlotTexture("hand", "green.png");
    doll->bindNodeToSlotAttachment(onHand, "hand");
    // The node stays bound to the hand although the picture it was bound under is taken away.
    doll->clearSlotTexture("hand");
    // A carried node may leave the scene at any time; the next update has to cope with its
    // absence.
    doomed->removeFromParent();
    doll->playAnimation("twist", true);
    player.wait(0.05f);
    // The doll's scale of 2 counts for the bone and the offset alike: 400 + 2 * 100 and 300 + 2 *
    // 5.
    EXPECT_TRUE(isAt(onBone->getPositionWorld(), {600, 310}));
    // Taking off the 3 given when binding and adding the parent's 10 leaves -90 for the arm
    // itself.
    EXPECT_NEAR(onBone->getRotation(), -97, 0.01f);
    EXPECT_NEAR(onBone->getScale(), 0.5f, 0.001f);
    EXPECT_TRUE(isAt(onHand->getPosition(), {600, 380}));

    doll->removeBindNode(onHand);
    // After release the sprite keeps its last place while the doll moves away.
    doll->setPosition(0, 0);
    player.frame();
    EXPECT_TRUE(isAt(onHand->getPosition(), {600, 380}));
}

TEST_F(Skeletons, SlotsFadeAndTellWhereTheyAre) {
    // A fade that lasts no time has no effect, so the body stays at 255.
    doll->slotFadeTo("body", 0, 0);
    doll->slotFadeOut("hand", 0.1f);
    // The newer fade replaces the running one: halfway from 255 to 55 is 155, where the older
    // would have reached 0.
    doll->slotFadeTo("hand", 1, 55);
    player.wait(0.5f);
    EXPECT_EQ(doll->getSlotOpacity("body"), 255);
    EXPECT_NEAR(doll->getSlotOpacity("hand"), 155, 1);
    player.wait(1);
    EXPECT_EQ(shown(kHand), 55);
    // Every value must read back exactly, so a loss by rounding inside the slot would show.
    for (int opacity = 0; opacity < 256; ++opacity) {
        doll->setSlotOpacity("hand", opacity);
        ASSERT_EQ(doll->getSlotOpacity("hand"), opacity);
    }

    const QVSkeletonAnimation::SlotInfo info = doll->getSlotInfo("hand");
    // The anchor is the middle of the hand's left edge, 100 from the doll, where the arm is. The
    // box then runs from 500 to 540.
    EXPECT_TRUE(isAt(info.anchor, {0, 0.5f}) && isAt(info.position, {500, 300}));
    EXPECT_EQ(doll->getSlotOpacity("absent"), 255);
    EXPECT_TRUE(player.logged("absent of doll.json"));
}

TEST_F(Skeletons, TheTouchAreaIsThatOfThePicturesEvenMirrored) {
    int clicks = 0;
    doll->setOnClick([&](Node*, QVTouchEvent*) { ++clicks; });
    doll->setScaleX(-2);
    // Unmirrored, the hand's side would lie here. At -2 the body ends at 500, just short of this
    // tap at 520.
    player.tap(kSpot + Vec2(120, 0));
    EXPECT_EQ(clicks, 0);
    player.tap(kSpot + Vec2(-270, 0));
    EXPECT_EQ(clicks, 1);
    // The doll spans -50 to 140 in its own space, so -2 turns that into 400 - 280 = 120 up to 400
    // + 100 = 500.
    EXPECT_EQ(doll->getContentRectInWorld(), Rect(120, 250, 380, 100));
    doll->setScale(1);
    doll->setRotation(90);
    EXPECT_TRUE(isAt(doll->getContentScaleSize().toVec2(), {100, 190}));
    doll->setScale(0);
    // A scale of zero cannot be undone to get back to the node's space, and the answer is an empty
    // area.
    EXPECT_EQ(doll->getContentRectInNode(), Rect());
}

TEST_F(Skeletons, APictureTakesThePlaceAndSizeOfTheSetupAttachment) {
    doll->setSlotTexture("hand", "green.png");
    // The 100 x 50 picture is squeezed into the hand's box, which reaches 20 from its centre.
    EXPECT_EQ(shown(kHand + Vec2(18, 18)), hex(kGreen));
    EXPECT_EQ(shown(kHand + Vec2(22, 0)), hex(kNothing));

    Image halves(10, 10, kRed);
    // Fifty pixels are the upper five rows. They show in the lower half below, because the last
    // argument turns the picture over.
    std::ranges::fill(halves.pixels().first(50), kGreen);
    const Weak<Texture> texture = Texture::create(halves);
    doll->clearSlotTexture("hand");
    doll->setSlotTexture("hand", texture, true);
    player.frame();
    EXPECT_EQ(shown(kHand + Vec2(0, -15)), hex(kGreen));
    EXPECT_EQ(skeleton::_getSlotAttachmentTexture("_slotTextureKey_"), nullptr);

    // An empty name takes the picture away, and a slot without an attachment has no place for one.
    // Neither counts as a missing file.
    doll->setSlotTexture("hand", "");
    doll->setSlotTexture("bare", "green.png");
    EXPECT_EQ(missingCount(), 0U);
    doll->setSlotTexture("body", "absent.png");
    EXPECT_EQ(shown(kHand), hex(kNothing));
    EXPECT_EQ(shown(kSpot), hex(kNothing));
    // The doll has let go of the texture that was replaced, and the test held it only weakly.
    EXPECT_FALSE(texture);
}

TEST_F(Skeletons, APartOfAPictureFillsTheBoxUnstretchedFromItsTop) {
    // Ten by six in red margins: green on the left, blue on the right, and two white rows at the bottom.
    constexpr Rect kPart{4, 2, 10, 6};
    Image picture(20, 10, kRed);
    for (int y = 2; y < 8; ++y)
        for (int x = 4; x < 14; ++x)
            picture.at(x, y) = y >= 6 ? ink::kWhite : x < 9 ? kGreen : kBlue;
    doll->setSlotTexturePart("hand", picture, kPart);
    player.frame();
    // The box is 40 units square, so the part is drawn 40 by 24 from its top.
    EXPECT_EQ(shown(kHand + Vec2(-15, 15)), hex(kGreen));
    // Ten pixels across 40 units makes four units a pixel, so six rows run from +20 down to -4.
    // The white ones take the last eight units, and -10 is below the part.
    EXPECT_EQ(shown(kHand + Vec2(15, 15)), hex(kBlue));
    EXPECT_EQ(shown(kHand + Vec2(-15, 0)), hex(ink::kWhite));
    EXPECT_EQ(shown(kHand + Vec2(-15, -10)), hex(kNothing));

    doll->setSlotTexturePart("hand", picture, {});
    player.frame();
    // Whole, the 20 x 10 picture is drawn at two units a pixel, and this point falls on its red
    // margin.
    EXPECT_EQ(shown(kHand + Vec2(-18, 18)), hex(kRed)) << "an empty part is the whole picture";
    doll->setSlotTexturePart("hand", Image(), kPart);
    player.frame();
    EXPECT_EQ(shown(kHand), hex(kNothing));
}

TEST_F(Skeletons, PaintingAnAttachmentNeedsALargeEnoughImage) {
    // The body is 100 units high and the picture only 50, so it is refused. The hand needs just
    // 40.
    EXPECT_FALSE(doll->setSlotAttachmentTexture("body", "", "green.png"));
    EXPECT_TRUE(doll->setSlotAttachmentTexture("hand", "hand", "green.png"));
    EXPECT_EQ(shown(kHand), hex(kGreen));
    EXPECT_TRUE(doll->setSlotAttachmentTexture("body", "", nullptr));
    EXPECT_EQ(shown(kSpot), hex(kNothing));
}

} // namespace
} // namespace vellora
