/*
 * Builds rows and columns of pictures and checks where they stand after drags, flings, page turns
 * and edits. The helper list() sets up a layer whose callbacks record clicked tags and count
 * stops, and dragAndSettle() waits until a fling or spring has run out before a test reads
 * positions. A row scrolls towards negative x and a column towards positive y, so the same rules
 * are checked with opposite signs. The last tests cover ownership, children placed by hand, and
 * the page dots.
 */
#include "../Workbench.h"

#include "framework/widgets/QVScrollLayer.h"
#include "framework/widgets/QVTrackBar.h"

namespace vellora {
namespace {

/// A row's window is 300 wide and a column's 300 high, so that three items make a page.
class ScrollList : public Workbench {
protected:
    static constexpr Rect kRowWindow{200, 250, 300, 100};
    static constexpr Rect kColumnWindow{350, 100, 100, 300};

    static QVScrollItems squares(int count) {
        return QVScrollItem::create(std::vector<std::string>(static_cast<size_t>(count), "red.png"), 400, 300, 1);
    }

    template <class List = QVHScrollLayer>
    QVScrollLayer* list(const QVScrollItems& items, float space = 0, bool lazy = false) {
        QVScrollLayer* made = List::create();
        made->selectOnItemClick = true;
        const Rect window = made->isHScrollbox() ? kRowWindow : kColumnWindow;
        made->initWithItems(items, window, nullptr, lazy, 180, kGray, true, false, true, space);
        // Notes the picture's tag, which places() checks to be the item's index.
        made->setOnItemClick([this](Node* node, QVTouchEvent*) { clicked.push_back(node->getTag()); });
        player.add(made)->setOnScrollStoped([this](QVScrollLayer*) { ++stops; });
        return made;
    }

    void dragAndSettle(Vec2 offset, float seconds = 0.5f) {
        player.drag(kSpot, kSpot + offset, seconds);
        player.wait(0.6f);
    }

    static std::vector<Vec2> places(const QVScrollLayer* list) {
        std::vector<Vec2> found;
        for (const QVScrollItem* item : list->getItems()) {
            EXPECT_EQ(item->getContentNode()->getTag(), std::ssize(found));
            found.push_back(item->getContentNode()->getBoundingBox().center());
        }
        return found;
    }

    std::vector<int> clicked;
    int stops = 0;
};

TEST_F(ScrollList, ItemsLineUpFromTheStartOfTheWindowAndAreClippedByIt) {
    // The gap of 20 also follows the last item: four times 120 is 480, and 300 - 480 gives the end
    // at -180.
    QVScrollLayer* row = list(squares(4), 20);
    EXPECT_EQ(places(row), (std::vector<Vec2>{{250, 300}, {370, 300}, {490, 300}, {610, 300}}));
    EXPECT_EQ(row->getMinPosition(), -180);
    // This position puts the given item just before the window, so item 0 gives -120 and -1 the
    // start. Item 3 would give -480 but is held at the end.
    EXPECT_EQ(row->getItemScrollPosition(0), -120);
    EXPECT_EQ(row->getItemScrollPosition(3), -180);
    EXPECT_EQ(shown({495, 300}), hex(kRed));
    EXPECT_EQ(shown({505, 300}), hex(kNothing));

    QVScrollLayer* column = list<QVVScrollLayer>(squares(4));
    EXPECT_EQ(places(column), (std::vector<Vec2>{{400, 350}, {400, 250}, {400, 150}, {400, 50}}));
    EXPECT_EQ(column->getMaxPosition(), 100);
    EXPECT_EQ(column->getItemScrollPosition(-1), 0);
    // Six items with gaps of 2 take 612, and the 12 beyond two pages are overlooked. With gaps of
    // 3 they take 618 and need a third page.
    EXPECT_EQ(list(squares(6), 2)->getPageCount(), 2);
    EXPECT_EQ(list(squares(6), 3)->getPageCount(), 3);
}

TEST_F(ScrollList, ATapInsideTheWindowClicksAndSelectsButADragDoesNot) {
    QVScrollLayer* row = list(squares(9));
    // The fourth item lies at this spot but outside the window, which ends at 500, so it must not
    // click.
    player.tap(Vec2(550, 300));
    dragAndSettle({-120, 0});
    EXPECT_TRUE(clicked.empty());

    // After the drag by 120 this spot shows what was at 370, the second item, and the next one
    // shows the fourth.
    player.tap(Vec2(250, 300));
    player.tap(Vec2(450, 300));
    EXPECT_EQ(clicked, (std::vector{1, 3}));
    EXPECT_EQ(row->getPreSelectedItem(), 1);
    EXPECT_FALSE(row->getItem(1)->getContentBase()->isSelected());
    EXPECT_TRUE(row->getItem(3)->getContentBase()->isSelected());
    EXPECT_TRUE(isAt(row->getPosition(), {-120, 0}));
}

TEST_F(ScrollList, AQuickDragFlingsByAWholeFactor) {
    QVScrollLayer* row = list(squares(20));
    // The factor is 200 divided by the milliseconds, without the remainder: 2 at 100, 1 at 200 and
    // 0 at 201. A time of 0 must not divide, 30 is too short to fling, and the last row stops at
    // the end, 300 - 2000.
    const std::tuple<float, int, float> flings[] = {{-40, 100, -80}, {-40, 200, -40}, {-40, 201, 0},
                                                    {-30, 100, 0},   {-40, 0, 0},     {-900, 1, -1700}};
    for (const auto& [offset, milliseconds, rest] : flings) {
        row->setPositionX(0);
        stops = 0;
        row->updateScrollPosition(offset, milliseconds);
        player.wait(0.5f);
        EXPECT_NEAR(row->getPositionX(), rest, 0.01f) << offset << " in " << milliseconds;
        EXPECT_EQ(stops, 1);
    }
    row->setPositionX(0);
    // The finger itself covers 60, and the fling adds 60 once more, since 200 / 150 gives 1.
    dragAndSettle({-60, 0}, 0.15f);
    EXPECT_NEAR(row->getPositionX(), -120, 0.01f);
}

TEST_F(ScrollList, BeyondItsEndItResistsOvershootsAndSpringsBack) {
    QVScrollLayer* row = list(squares(2));
    player.press(kSpot);
    // Two items do not fill the window, so both ends are at 0. The first step starts within them
    // and counts in full, the next 10 only by half: 50 + 5.
    player.moveTo(kSpot + Vec2(50, 0));
    player.moveTo(kSpot + Vec2(60, 0));
    EXPECT_NEAR(row->getPositionX(), 55, 0.01f);
    // Resting before the lift keeps the drag too slow for a fling, so only the spring back is
    // seen.
    player.wait(0.5f);
    player.lift();
    player.wait(0.25f);
    EXPECT_NEAR(row->getPositionX(), 0, 0.01f);

    row->updateScrollPosition(-200, 100);
    player.wait(0.1f);
    EXPECT_NEAR(row->getPositionX(), -50, 1);
    player.wait(0.4f);

    // Allows 10 beyond the start and nothing beyond the end, so the same fling no longer
    // overshoots and the drag by 80 stops at 10. The row ignores the finger's 30 upwards.
    row->setLimitScroll(true, 10, 0);
    row->updateScrollPosition(-200, 100);
    player.wait(0.1f);
    EXPECT_NEAR(row->getPositionX(), 0, 0.01f);
    player.press(kSpot);
    player.slideTo(kSpot + Vec2(80, 30));
    EXPECT_TRUE(isAt(row->getPosition(), {10, 0}));
}

TEST_F(ScrollList, APausedListStaysPutUntilShortlyAfterItResumes) {
    QVScrollLayer* row = list(squares(9));
    player.press(kSpot);
    row->pauseScroll();
    player.slideTo(kSpot - Vec2(90, 0), 0.1f);
    // Takes effect only after a moment, so the lift that follows at once still finds the list
    // paused and cannot fling it.
    row->resumeScroll();
    player.lift();
    EXPECT_TRUE(row->isScrollPaused());
    player.wait(0.5f);
    EXPECT_EQ(row->getPositionX(), 0);
    dragAndSettle({-90, 0});
    EXPECT_NEAR(row->getPositionX(), -90, 0.01f);
}

TEST_F(ScrollList, InPageModeALongDragTurnsOnePageAndMovesTheDot) {
    for (const Vec2& onwards : {Vec2(-1, 0), Vec2(0, 1)}) {
        QVScrollLayer* pages = onwards.x != 0 ? list(squares(9)) : list<QVVScrollLayer>(squares(9));
        pages->pageMode = true;
        QVTrackBar* dots = player.add(QVTrackBar::create());
        pages->setPageChangedTrackbar(dots);
        std::string turns;
        pages->setOnPageChange([&](Node*, int now, int before) { turns += formatText("%d>%d ", before, now); });

        // A drag of 100 is not enough and 101 is, while 250 still turns only one page. Going back
        // from the first page and on from the last of the three leaves the page as it is.
        for (const float length : {100.0f, -150.0f, 101.0f, 250.0f, 150.0f, -101.0f})
            dragAndSettle(onwards * length);
        EXPECT_EQ(turns, "0>1 1>2 2>1 ");
        EXPECT_TRUE(isAt(pages->getPosition(), onwards * 300.0f));
        EXPECT_EQ(dots->getSelectedIndex(), 1);
        EXPECT_EQ(pages->getCurrentPageFirstItem(), pages->getItem(3));

        pages->setIsPageScrollAni(false);
        // Unlike drags, these calls wrap round: -1 leads to the last page at 600, and the next
        // page after it is the first.
        pages->showPage(-1);
        EXPECT_TRUE(isAt(pages->getPosition(), onwards * 600.0f));
        pages->showNextPage();
        EXPECT_EQ(pages->getCurrentPage(), 0);
        pages->removeFromParent();
    }
}

TEST_F(ScrollList, AnEmptyListOfPagesStaysWhereItIs) {
    QVScrollLayer* pages = list({});
    pages->pageMode = true;
    pages->setPositionX(7);
    player.tap(kSpot);
    player.wait(0.5f);
    EXPECT_EQ(pages->getPositionX(), 7);
    EXPECT_EQ(pages->getCurrentPageFirstItem(), nullptr);
}

TEST_F(ScrollList, ALazyListShowsAndLoadsOnlyTheNeighbouringPages) {
    QVScrollItems items;
    for (int i = 0; i < 12; ++i)
        items.emplace_back(QVScrollItem::create(QVSprite::spriteWithoutLoad("red.png"), 100, 100));
    QVScrollLayer* row = list(items, 0, true);
    const auto states = [&] {
        std::string text;
        for (const QVScrollItem* item : items) {
            const auto* picture = static_cast<QVSprite*>(item->getContentNode());
            // V stands for visible, l for hidden but loaded, and a dot for not loaded yet.
            text += picture->isVisible() ? 'V' : picture->isSpriteLoaded() ? 'l' : '.';
        }
        return text;
    };
    // The first page and its neighbour make six items. Later the last page brings the one before
    // it, and what is hidden again stays loaded.
    EXPECT_EQ(states(), "VVVVVV......");
    row->showLast(false, false);
    EXPECT_EQ(states(), "llllllVVVVVV");
    row->showPageAndHideOther(1);
    EXPECT_EQ(states(), "lllVVVllllll");
}

TEST_F(ScrollList, ItemsMakeRoomAndCloseRanks) {
    QVScrollLayer* row = list(squares(4));
    // Keeps the item alive after its removal, so that it can be inserted again below.
    const Handle<QVScrollItem> second = row->getItem(1);
    std::vector<float> boundsWhenDone;
    const auto done = [&](QVScrollLayer* edited) { boundsWhenDone.push_back(edited->getMinPosition()); };
    row->removeItem(second->getContentNode(), 0.3f, true, done);
    // The item is already on its way out, so this call and the next do nothing, and their
    // callbacks do not run either.
    row->removeItem(second->getContentNode(), 0.3f, true, done);
    row->removeItem(second, 0.3f, true, done);
    player.wait(0.4f);
    EXPECT_EQ(row->getItemCount(), 3);
    EXPECT_TRUE(isAt(places(row).back(), {450, 300}));

    // An index below 0 means the front. The returned place is known at once, but the delay of 0.5
    // s and the move of 0.3 s pass first, so at 0.7 s the picture has no parent yet.
    EXPECT_EQ(row->insertItem(-3, second, 0.3f, done, 0.5f), Vec2(250, 300));
    player.wait(0.7f);
    EXPECT_EQ(second->getContentNode()->getParent(), nullptr);
    player.wait(0.2f);
    EXPECT_TRUE(isAt(places(row).front(), {250, 300}));
    EXPECT_TRUE(isAt(row->getItem(3)->getContentBase()->getSavedPosition(), {550, 300}));
    // One entry for the removal and one for the insertion, each read with the new bounds in place:
    // 300 - 300 and 300 - 400.
    EXPECT_EQ(boundsWhenDone, (std::vector<float>{0, -100}));
}

TEST_F(ScrollList, ItHoldsItsContentExactlyAsLongAsItNeedsIt) {
    QVScrollLayer* row = list(squares(2));
    row->setBackground(QVSprite::create("blue.png"));
    row->setBackground(nullptr);
    player.frame();
    row->setBackground(nullptr);
    // Hands the list its own items, which must survive the rebuilding, as must the click callback.
    row->initWithItems(row->getItems(), kRowWindow);
    player.tap(Vec2(350, 300));
    EXPECT_EQ(clicked, std::vector{1});

    row->addItem(QVScrollItem::create({"missing.png", "blue.png"}, 0, 0, 1).at(0), 5);
    // A weak handle shows whether anything still holds the picture after the row has gone.
    const Weak<Node> waiting = row->getItem(2)->getContentNode();
    player.frame();
    row->removeFromParent();
    player.wait(0.1f);
    EXPECT_FALSE(waiting);
}

TEST_F(ScrollList, ChildrenPlacedInTheEditorBecomeItemsThatShareTheirGaps) {
    for (QVScrollLayer* drawn : {static_cast<QVScrollLayer*>(player.add(QVHScrollLayer::create())),
                                 static_cast<QVScrollLayer*>(player.add(QVVScrollLayer::create()))}) {
        const bool isRow = drawn->isHScrollbox();
        drawn->setContentSize({200, 200});
        drawn->setPosition(30, 30);
        // Added out of order on purpose of the check: the items must be sorted by place. Each gap
        // of 50 is halved between its neighbours, so the outer items get 100 + 25 and the middle
        // one 25 + 100 + 25.
        for (const float distance : {350.0f, 50.0f, 200.0f})
            sprite(isRow ? Vec2(distance, 50) : Vec2(50, 200 - distance), "red.png", drawn);
        drawn->initWithSubNodes(true);

        std::vector<float> lengths;
        for (const QVScrollItem* item : drawn->getItems())
            lengths.push_back(isRow ? item->getWidth() : item->getHeight());
        EXPECT_EQ(lengths, (std::vector<float>{125, 150, 125}));
        EXPECT_EQ(places(drawn).front(), Vec2(50, isRow ? 50 : 150));
        EXPECT_EQ(drawn->getLastPagePosition(), isRow ? Vec2(-170, 30) : Vec2(30, 230));

        // The backdrop has to stay at the middle of the window, 30 + 100 on both axes, although
        // the layer itself scrolls to its last page.
        Node* backdrop = Node::create();
        drawn->getProtectedNode()->addChild(backdrop, 0, QVScrollLayer::kLockedBackgroundTag);
        drawn->lockLayerJsonBackground();
        drawn->showLast(false, false);
        player.frame();
        EXPECT_TRUE(isAt(drawn->convertToWorldSpace(backdrop->getPosition()), {130, 130}));
    }
}

TEST_F(ScrollList, PageDotsAreCentredAndHighlightOne) {
    picture("grey.png", 40, 40, kGreen);
    QVTrackBar* dots = player.add(QVTrackBar::create());
    dots->setCount(5);
    dots->setSpriteFile("grey.png", "missing.png");
    dots->setSelectIndex(2);
    // Dots of 40 scaled by 0.25 are 10 wide, and with gaps of 10 their centres lie 20 apart. Five
    // of them centred reach from -40 to 40, and -30 falls into a gap.
    dots->setSpriteFile("grey.png", "blue.png", 0.25f, 10);
    dots->setPosition(kSpot);
    dots->setSelectIndex(4);
    dots->setSelectIndex(0);
    // There is no sixth dot, so the first stays highlighted.
    dots->setSelectIndex(5);
    // The copies must stand on their own, for the bar itself is removed before the picture is
    // looked at.
    dots->cloneToNode(&player.scene());
    dots->removeFromParent();
    EXPECT_EQ(shown(kSpot - Vec2(40, 0)), hex(kBlue));
    EXPECT_EQ(shown(kSpot - Vec2(30, 0)), hex(kNothing));
    EXPECT_EQ(shown(kSpot + Vec2(40, 0)), hex(kGreen));
}

} // namespace
} // namespace vellora
