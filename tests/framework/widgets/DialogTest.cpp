/*
 * Opens modal dialogs over a clickable sprite and follows their whole life: shown, covering the
 * window, closed by a tap or the back key, and freed or kept. The dialog's callbacks and the
 * sprite behind write into one event string, so its order shows both what the dialog did and
 * whether a touch got through. Waits between the steps let the opening and closing animations
 * finish.
 */
#include "../Workbench.h"

#include "framework/widgets/ZBModalDialog.h"
#include "framework/widgets/ZBToolbar.h"

namespace vellora {
namespace {

class Dialog : public Workbench {
protected:
    static constexpr Vec2 kOutside{50, 50};

    Dialog() {
        sprite(kOutside, "green.png")->setOnClick([this](Node*, QVTouchEvent*) { events += "behind "; });
    }

    ZBModalDialog* dialog(bool removeOnClose = true) {
        QVSprite* content = QVSprite::create("red.png");
        content->setPosition(kSpot);
        content->setScale(2);
        ZBModalDialog* made = player.add(ZBModalDialog::create(content, removeOnClose));
        made->setOnDialogShown([this](ZBModalDialog*) { events += "shown "; });
        made->setOnDialogClose([this](ZBModalDialog*) { events += "closing "; });
        return made;
    }

    std::string events;
};

TEST_F(Dialog, DarkensTheWindowTakesItsTouchesAndLeavesAfterClosing) {
    for (const int type : {kDialogPop, kDialogEaseBack}) {
        events.clear();
        const Weak<ZBModalDialog> shownOne = dialog();
        shownOne->show(type);
        shownOne->setClickOutsideClose(false);
        // Comes while the dialog is still opening: it must neither close it nor reach the sprite
        // behind, so no word is noted.
        player.tap(kOutside);
        EXPECT_FALSE(shownOne->isShown());
        player.wait(0.6f);
        EXPECT_EQ(shown(kSpot + Vec2(95, 95)), hex(kRed));
        EXPECT_NEAR(player.pixelAt(kOutside).g, 105, 1);

        shownOne->setClickOutsideClose(true);
        player.tap(kSpot);
        EXPECT_EQ(events, "shown ");
        // The second tap falls into the closing animation. It must not close the dialog twice or
        // get through to the sprite behind.
        player.tap(kOutside);
        player.tap(kOutside);
        player.wait(0.8f);
        EXPECT_FALSE(shownOne);
        player.tap(kOutside);
        EXPECT_EQ(events, "shown closing behind ");
    }
}

TEST_F(Dialog, CanBeShownAgainAndStillCoversTheWindowWhereverItStands) {
    ZBModalDialog* kept = dialog(false);
    // The content moves along to (700, 500), where its right part is looked up, but the darkening
    // still reaches the corner of the window. Since this dialog is not removed on closing, the
    // pointer stays good for the second round.
    kept->setPosition(300, 200);
    for (int round = 0; round < 2; ++round) {
        kept->show(kDialogEaseBack);
        player.wait(0.6f);
        EXPECT_NEAR(player.pixelAt(kOutside).g, 105, 1);
        EXPECT_EQ(shown(kSpot + Vec2(395, 200)), hex(kRed));
        kept->close();
        player.wait(1);
        EXPECT_FALSE(kept->isShowing());
    }
}

TEST_F(Dialog, TheBackKeyClosesOnlyTheTopmost) {
    const Weak<ZBModalDialog> lower = dialog();
    const Weak<ZBModalDialog> upper = dialog();
    lower->show(kDialogPop);
    upper->show(kDialogPop);
    // Added last but never shown, so it must not take the key from the upper one.
    dialog();
    player.pressKey(Key::Back);
    player.wait(1);
    ASSERT_TRUE(lower && !upper);

    lower->setKeyEscapeClose(false);
    player.pressKey(Key::Back);
    player.wait(1);
    ASSERT_TRUE(lower);
    lower->setKeyEscapeClose(true);
    // Removes the dialog from within its own close callback, which may free it while close is
    // still running.
    lower->setOnDialogClose([](ZBModalDialog* closing) { closing->removeFromParent(); });
    player.pressKey(Key::Back);
    player.frame();
    EXPECT_FALSE(lower);
}

TEST_F(Dialog, TheBackKeyPressesTheContentsCloseButtonWhileItIsShown) {
    ZBModalDialog* question = dialog();
    // The button sits two levels deep in the content and is found by its tag. While hidden it is
    // not pressed, and the dialog stays open; once visible it gets the key in place of the dialog,
    // which therefore notes no closing.
    QVSprite* button = sprite({0, 0}, "blue.png", sprite({0, 0}, "blue.png", question->getContentNode()));
    button->setTag(ZBToolbar::kCloseTag);
    button->setOnClick([this](Node*, QVTouchEvent*) { events += "pressed "; });
    question->show(kDialogPop);
    for (const bool visible : {false, true}) {
        player.wait(1);
        button->setVisible(visible);
        player.pressKey(Key::Back);
    }
    EXPECT_EQ(events, "shown pressed ");
}

} // namespace
} // namespace vellora
