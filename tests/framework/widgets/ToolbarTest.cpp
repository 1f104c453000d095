/*
 * Drives toolbars and pop-up menus by taps and keys on a simulated screen. Button callbacks write
 * their tags into one string, which the tests compare with the presses they expect, in order. Time
 * matters throughout: menus need a moment to open or close, and the back key is deaf for a while
 * after each press, so the helpers tapAndWait() and pressBack() build those pauses in.
 */
#include "../Workbench.h"
#include "doubles/RecordingHost.h"

#include "framework/nodes/QVButton.h"
#include "framework/utils/QVUtils.h"
#include "framework/widgets/ZBPopupMenu.h"

namespace vellora {
namespace {

class Toolbar : public Workbench {
protected:
    QVBase::TouchCallback noteClick() {
        return [this](Node* node, QVTouchEvent*) { events += std::to_string(node->getTag()) + " "; };
    }

    /// What the back key brings about, a good while after the last press.
    std::string pressBack() {
        events.clear();
        // Longer than the 800 milliseconds in which a second key press is ignored; without it a
        // press right after another would report nothing.
        player.wait(1);
        player.pressKey(Key::Back);
        return events;
    }

    /// A main button of 80 x 80 with buttons 1 and 2 in its row, and 3 and the fixed 4 in its column.
    ZBPopupMenu* menuAt(Vec2 place) {
        // Never handed to the menu by name: it takes the place of red.png while the menu is open,
        // which is why an open main button looks green.
        picture("red_opened.png", 100, 100, kGreen);
        ZBPopupMenu* menu = ZBPopupMenu::create(noteClick());
        menu->setMainButton("red.png", place.x, place.y, 9, 0.8f);
        menu->addHorizontalButton("blue.png", 1);
        menu->addHorizontalButton("blue.png", 2);
        menu->addVerticalButton("blue.png", 3);
        menu->setVerticalMoreGameButton("blue.png", 4);
        return player.add(menu);
    }

    void tapAndWait(Vec2 world) {
        player.tap(world);
        player.wait(0.3f);
    }

    std::string events;
};

TEST_F(Toolbar, TheMusicButtonSwitchesAllSoundAndShowsIt) {
    ZBToolbar* bar = ZBToolbar::create(noteClick());
    bar->addButton("blue.png", kSpot.x, kSpot.y, ZBToolbar::kMusicTag);
    bar->setMusicButtonFile("green.png", "red.png");
    player.add(bar);
    // The tap that ends each round brings about the state that the next round expects.
    for (const bool mute : {false, true, false}) {
        EXPECT_EQ(shown(kSpot), hex(mute ? kRed : kGreen));
        EXPECT_EQ(QVUtils::getIsBGMusicMute(), mute);
        EXPECT_EQ(QVUtils::getIsEffectMute(), mute);
        player.tap(kSpot);
    }
    EXPECT_EQ(events, "3102 3102 3102 ");
}

TEST_F(Toolbar, TheBackKeyPressesTheBestButtonThatMayBePressed) {
    ZBToolbar* bar = player.add(ZBToolbar::create(noteClick()));
    // A second toolbar with neither buttons nor a handler must not keep the key from the first.
    player.add(ZBToolbar::create({}));
    bar->setOnBackKey([this] { events += "back"; });
    bar->addButton("blue.png", 0, 0, ZBToolbar::kCloseTag);
    QVButton* home = bar->addButton("blue.png", 0, 0, ZBToolbar::kHomeTag);
    // Home wins over close although close was added first, and the handler of the back key runs
    // after the button's own callback.
    EXPECT_EQ(pressBack(), "3105 back");
    home->setVisible(false);
    // With home hidden, the press does not pass to the close button, which is still visible; only
    // the handler runs.
    EXPECT_EQ(pressBack(), "back");
    bar->setInvisibleBackKey(true);
    EXPECT_EQ(pressBack(), "3105 back");
    home->setEnabled(false);
    EXPECT_EQ(pressBack(), "back");
    // Static, so it holds for all toolbars; FreshLaunch switches it on again before each test.
    ZBToolbar::setBackKeyEnabled(false);
    EXPECT_EQ(pressBack(), "");
}

TEST_F(Toolbar, AKeyCountsOnceIn800Milliseconds) {
    RecordingHost host;
    ZBToolbar* bar = player.add(ZBToolbar::createBackKey([this] { events += "back "; }));
    // The presses come at 0, 0.8 and 0.801 seconds. The one at exactly 0.8 is still refused, and
    // it does not start a new wait, or the one a millisecond later would be refused too.
    for (const float pause : {0.0f, 0.8f, 0.001f}) {
        player.skipTime(pause);
        bar->onKeyReleased(Key::Back);
        bar->onKeyReleased(Key::Menu);
        events += host.take() + "| ";
    }
    EXPECT_EQ(events, "back V16 ;| | back V16 ;| ");
}

TEST_F(Toolbar, APopUpMenuOpensTowardsTheMiddleOfTheScreen) {
    // The sign of each step points from the corner to the middle: right and down from (100, 700),
    // left and up from (1300, 60).
    for (const auto& [corner, step] : {std::pair<Vec2, Vec2>{{100, 700}, {90, -90}}, {{1300, 60}, {-90, 90}}}) {
        events.clear();
        ZBPopupMenu* menu = menuAt(corner);
        tapAndWait(corner + Vec2(step.x, 0));
        tapAndWait(corner + Vec2(0, step.y));
        tapAndWait(corner);
        EXPECT_EQ(shown(corner), hex(kGreen));
        // Slots are counted in steps from the main button: (2, 0) from (100, 700) is (280, 700),
        // the place of button 2.
        for (const Vec2& slot : {Vec2(1, 0), Vec2(2, 0), Vec2(0, 1), Vec2(0, 2)})
            tapAndWait(corner + slot * step);
        tapAndWait(corner);
        // Closed, the slot of button 1 is dead and the fixed button 4 sits in the first slot of
        // the column. Opening puts 3 there and moves 4 to the second.
        EXPECT_EQ(events, "4 9 1 2 3 4 9 ");
        EXPECT_EQ(shown(corner), hex(kRed));
        EXPECT_FALSE(menu->getButtonByTag(1)->isVisible());
        EXPECT_TRUE(isAt(menu->getButtonByTag(4)->getPosition(), corner + Vec2(0, step.y)));
        menu->removeFromParent();
    }
}

TEST_F(Toolbar, APopUpMenuThatLeftTheStageOpenComesBackClosed) {
    // The handle keeps the menu alive while it has no parent.
    const Handle<ZBPopupMenu> menu = menuAt({100, 700});
    tapAndWait({100, 700});
    menu->removeFromParent();
    player.add(menu.get());
    EXPECT_EQ(shown({100, 700}), hex(kRed));
    tapAndWait({100, 700});
    EXPECT_TRUE(menu->getButtonByTag(1)->isVisible());
}

TEST_F(Toolbar, APopUpMenuClosesForATouchElsewhereAndForARemoval) {
    sprite()->setOnClick([this](Node*, QVTouchEvent*) { events += "behind "; });
    ZBPopupMenu* menu = menuAt({100, 700});
    menu->setAutoCloseMenu(true);
    menu->openMenu();
    tapAndWait(kSpot);
    tapAndWait(kSpot);
    // The touch that closes the menu still reaches the sprite behind it, and the main button's tag
    // is reported although nobody tapped that button.
    EXPECT_EQ(events, "9 behind behind ");

    menu->openMenu();
    menu->removeItem(1);
    // Removal closes the menu at once, but the button itself stays until the closing is over.
    EXPECT_TRUE(!menu->isOpened() && menu->getButtonByTag(1));
    player.wait(0.6f);
    EXPECT_EQ(menu->getButtonByTag(1), nullptr);
    tapAndWait({100, 700});
    // Button 2 has moved up into the first slot, 90 from the main button.
    EXPECT_TRUE(isAt(menu->getButtonByTag(2)->getPosition(), {190, 700}));
}

} // namespace
} // namespace vellora
