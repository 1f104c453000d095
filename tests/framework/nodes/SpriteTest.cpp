/*
 * Follows a sprite's picture through loading, late loading, swapping, slicing and cloning, and
 * then the button built on top of it. Sprite tests change the file name or state and read back
 * both the size and a pixel. The button fixture holds one button at twice its size with an idle
 * animation, so that click animations can be seen to interrupt and resume it. Times waited are
 * chosen to fall inside or after an animation.
 */
#include "../Workbench.h"

#include "engine/text/Label.h"
#include "framework/nodes/QVButton.h"
#include "framework/utils/QVUtils.h"
#include "rig/RecordingAudio.h"

namespace vellora {
namespace {

using Sprites = Workbench;

TEST_F(Sprites, ANewPictureKeepsTheLookAndAMissingOneChangesNothing) {
    QVSprite* node = sprite();
    node->setAnchorPoint({0, 0});
    node->setFlippedX(true);
    node->setOpacity(128);
    node->loadSpriteTexture("green.png");
    node->loadSpriteTexture("absent.png");
    EXPECT_EQ(node->getContentSize(), Size(100, 50));
    EXPECT_TRUE(node->isFlippedX() && node->isSpriteLoaded());
    // Green at opacity 128 over black. The point is inside the picture only if the corner anchor
    // was kept, as a centred one would reach just 50 by 25.
    EXPECT_EQ(shown(kSpot + Vec2(90, 40)), 0x008000);
    EXPECT_EQ(QVSprite::create("absent.png"), nullptr);
    EXPECT_EQ(QVSprite::createWithSpriteFrameName("absent"), nullptr);
}

TEST_F(Sprites, ALatePictureComesOnlyIfItIsStillWanted) {
    QVSprite* lazy = player.add(QVSprite::spriteWithoutLoad("red.png"));
    lazy->loadSpriteTexture(true);
    EXPECT_EQ(lazy->getContentSize(), Size(2, 2));
    QVSprite* replaced = sprite();
    replaced->loadSpriteTexture("green.png", true);
    // The later, immediate load wins: green must not replace blue when it finally arrives.
    replaced->loadSpriteTexture("blue.png");
    // Held weakly and never given a parent, so the pending load must not keep it alive for good.
    const Weak<QVSprite> dropped = QVSprite::create();
    dropped->loadSpriteTexture("absent.png", true);
    player.wait(0.05f);
    EXPECT_EQ(lazy->getContentSize(), Size(100, 100));
    EXPECT_EQ(shown(kSpot), hex(kBlue));
    EXPECT_FALSE(dropped);

    replaced->unloadSpriteTexture();
    EXPECT_EQ(shown(kSpot), hex(kNothing));
    // The file name outlives the unloading, so no name is needed to bring the picture back.
    replaced->loadSpriteTexture(false);
    EXPECT_EQ(shown(kSpot), hex(kBlue));
}

TEST_F(Sprites, PressingAndDisablingSwapThePicture) {
    picture("ui/a.png", 50, 50, kRed);
    picture("ui/a_p.png", 50, 50, kGreen);
    QVSprite* node = sprite(kSpot, "ui/a.png");
    // Without this the press would also darken the sprite, and the colours below would not be
    // pure.
    node->noClickMoveEffect()->setClickAble(true);
    // The pressed picture's name is built from the normal one: ui/a.png with "_" and "p" becomes
    // ui/a_p.png.
    node->setSelectedSpriteSuffix("_", "p");
    node->setNormalFileName("ui/a.png");
    node->setDisabledFileName("blue.png");
    player.press(kSpot);
    EXPECT_EQ(shown(kSpot), hex(kGreen));
    player.lift();
    EXPECT_EQ(shown(kSpot), hex(kRed));
    node->setEnabled(false);
    EXPECT_EQ(shown(kSpot), hex(kBlue));
    node->setEnabled(true);
    EXPECT_EQ(node->getSpriteFileName(), "ui/a.png");
}

TEST_F(Sprites, ACloneOfPartOfASheetShowsOnlyThatPart) {
    QVSprite* part = QVSprite::create();
    part->initWithFile("red.png", Rect(10, 10, 30, 20));
    QVSprite* copy = part->clone(false, true);
    EXPECT_EQ(copy->getTextureRect(), Rect(10, 10, 30, 20));
    // Loading by file name must still work on the copy and drop the old part, giving the full 100
    // x 50.
    copy->loadSpriteTexture("green.png");
    EXPECT_EQ(copy->getContentSize(), Size(100, 50)) << "it must not have turned to frame names";
}

TEST_F(Sprites, AnImageViewStretchesWholeOrInSlices) {
    Image framed(30, 30, kRed);
    for (int y = 10; y < 20; ++y)
        for (int x = 10; x < 20; ++x)
            framed.at(x, y) = kBlue;
    framed.save(scratchFolder() + "framed.png");
    QVSpriteImageView* view = player.add(QVSpriteImageView::create("framed.png"));
    view->setAnchorPoint({0, 0});
    view->setContentSize({300, 300});
    // Stretched whole, the 10 pixel frame grows tenfold to 100, so x 50 is red. With insets the
    // frame keeps its 10 pixels and the same point is blue.
    EXPECT_EQ(shown({50, 150}), hex(kRed));
    view->setCapInsets({10, 10, 10, 10});
    view->setScale9Enabled(true);
    EXPECT_EQ(shown({50, 150}), hex(kBlue));

    player.add(view->clone(false, false))->setPosition(400, 0);
    EXPECT_EQ(shown({450, 150}), hex(kBlue));
    view->setGrayEnabled(true);
    EXPECT_EQ(shown({5, 5}), 0x4c4c4c);
    // A new picture discards the stretched size and the grey as well.
    view->loadSpriteTexture("green.png");
    EXPECT_EQ(view->getContentSize(), Size(100, 50));
    EXPECT_EQ(shown({5, 5}), hex(kGreen));
}

class Buttons : public Workbench {
protected:
    // The button is created as a member, before this body runs, but enters the scene only when it
    // is fully set up.
    Buttons() {
        button->setPosition(kSpot);
        button->setScale(2);
        button->setOnClick([this](Node*, QVTouchEvent*) { ++clicks; });
        button->setNormalAniType(QVButton::NormalAniType::Squash);
        player.add(button);
    }
    bool isIdling() const { return button->getActionByTag(QVButton::kNormalAniTag); }

    QVButton* button = QVButton::create("red.png");
    int clicks = 0;
};

TEST_F(Buttons, KeepTheirFirstSizeThroughEveryPicture) {
    button->setContentSize({60, 20});
    // The first size given is the one that lasts; this later one is ignored, as are the sizes of
    // the pictures.
    button->setContentSize({10, 10});
    button->loadSpriteTexture("green.png");
    button->unloadSpriteTexture();
    button->loadSpriteTexture(false);
    EXPECT_EQ(button->getContentSize(), Size(60, 20));
    EXPECT_EQ(shown(kSpot + Vec2(55, 15)), hex(kGreen));
    // At scale 2 the button reaches 60 by 20 from its centre. Had it taken green's own size, this
    // point would be covered.
    EXPECT_EQ(shown(kSpot + Vec2(55, 25)), hex(kNothing));
}

TEST_F(Buttons, ABounceDropsClicksUntilItIsOver) {
    QVUtils::addEffect("pop", "sound/FX/Common_39.mp3");
    button->setClickSoundName("pop");
    button->setClickAniType(QVButton::ClickAniType::Bounce);
    player.tap(kSpot);
    player.wait(0.08f);
    // The bounce swells the button by about a fifth, from 2 to 2.4, and a tap during it neither
    // clicks nor makes a sound.
    EXPECT_NEAR(button->getScale(), 2.4f, 0.1f);
    player.tap(kSpot);
    EXPECT_EQ(clicks, 1);
    EXPECT_FALSE(isIdling());
    player.wait(0.6f);
    EXPECT_TRUE(isIdling());
    player.tap(kSpot);
    EXPECT_EQ(clicks, 2);
    EXPECT_EQ(player.audio().timesPlayed("Common_39"), 2);
}

TEST_F(Buttons, ASquashFollowsTheFingerButTheButtonStays) {
    button->setClickAniType(QVButton::ClickAniType::Squash);
    // The comma waits first and reads the scale afterwards, when the animation has come to rest.
    const auto settledScale = [&] { return player.wait(0.7f), Vec2(button->getScaleX(), button->getScaleY()); };
    player.press(kSpot);
    // The press multiplies the scale of 2 by 1.1 across and 0.8 upwards.
    EXPECT_TRUE(isAt(settledScale(), {2.2f, 1.6f}));
    // The button reaches 100 from its centre, so the finger is well outside. Coming back squashes
    // it again, but the click is already lost.
    player.slideTo(kSpot + Vec2(300, 0));
    EXPECT_TRUE(isAt(settledScale(), {2, 2}));
    player.slideTo(kSpot);
    EXPECT_TRUE(isAt(settledScale(), {2.2f, 1.6f}));
    player.lift();
    player.wait(0.7f);
    EXPECT_TRUE(isIdling());
    EXPECT_EQ(button->getPosition(), kSpot);
    EXPECT_EQ(clicks, 0);
}

TEST_F(Buttons, TheFirstFullTitleStays) {
    button->setTitle("Play", "any.ttf", 30, kBlack);
    // The label exists by now, so neither text nor font nor size is taken from this call.
    button->setTitle("Stop", "other.ttf", 10, kWhite);
    button->setTitleFontSize(24.7f);
    const Label& title = *button->getTitleControl();
    EXPECT_EQ(title.getText(), "Play");
    // Font sizes lose their fraction: 24.7 becomes 24.
    EXPECT_EQ(title.getFont().size, 24);
    EXPECT_EQ(title.getPosition(), Vec2(50, 50));
    button->setTitle("");
    EXPECT_FALSE(title.isVisible());
}

} // namespace
} // namespace vellora
