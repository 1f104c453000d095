/*
 * Draws on a canvas with finger moves sent through the player or with direct calls, then reads
 * pixels back from the canvas picture or from the screen. At its first size the canvas lies so
 * that screen and picture coordinates agree, which lets a test use the same numbers for touching
 * and probing. The fixture's stamps reach about two pixels to each side of a line, so probes have
 * to stay within that margin. Tests that need another pen, size or stroke mode change the
 * fixture's canvas, and one replaces it with a clone.
 */
#include "../Workbench.h"

#include "framework/canvas/QVCanvas.h"
#include "framework/canvas/QVPen.h"

namespace vellora {
namespace {

/// A canvas of 200 x 100 in the screen's corner, with a red pen 4 wide.
class Canvas : public Workbench {
protected:
    Canvas() {
        // The brush is white so that its stamps take on the pen colour.
        picture("brush.png", 4, 4, withAlpha(kWhite, 255));
        canvas->setPen(QVPen::create("brush.png"));
        canvas->getPen()->setPenColor(kRed.rgb());
        canvas->setTouchDrawEnabled(true);
    }

    /// The picture's pixel, counted from its lower left corner.
    Rgba at(int x, int y) const {
        const Image image = canvas->getCanvasImageNew();
        // Image rows count from the top: in a picture 100 high, y = 30 is row 69.
        return image.at(x, image.height() - 1 - y);
    }
    bool isPainted(int x, int y) const { return at(x, y).a != 0; }

    /// The middles of the stamps along the line y = 50.
    std::vector<int> stampColumns() const {
        std::vector<int> columns;
        for (int x = 1; x < 200; ++x) {
            // Finds the left edge of each painted run. A stamp at 20 covers 18 to 21, so its edge
            // at 18 gives 20; stamps that touch form one run and count once.
            if (isPainted(x, 50) && !isPainted(x - 1, 50))
                columns.push_back(x + 2);
        }
        return columns;
    }

    // The drag is short enough to arrive as three moves, which the event record in the first test
    // counts on.
    void stroke(float y) { player.drag({20, y}, {80, y}, 0.05f); }

    QVCanvas* canvas = player.add(QVCanvas::create(200, 100));
};

TEST_F(Canvas, AFingerPaintsALineThatMustBeginOnTheCanvas) {
    std::string events;
    // A "?" in the record means that the callback ran on the wrong side of the first stamp.
    canvas->setOnTouchDrawBegan([&](QVCanvas*, const Touch&) { events += isPainted(20, 30) ? "?" : "began "; });
    canvas->setOnTouchDrawBeganAfter([&](QVCanvas*, const Touch&) { events += isPainted(20, 30) ? "after " : "?"; });
    canvas->setOnTouchDrawing([&](QVCanvas*, const Touch&) { events += "move "; });
    canvas->setOnTouchDrawEnd([&](QVCanvas*, const Touch&) { events += "end"; });
    // Starts to the right of the canvas, so it paints nothing and calls nothing, even once the
    // finger is over it.
    player.drag({250, 70}, {150, 70});
    stroke(30);
    EXPECT_EQ(events, "began after move move move end");
    EXPECT_EQ(shown({50, 30}), hex(kRed));
    EXPECT_FALSE(isPainted(50, 70) || isPainted(160, 70));

    canvas->setTouchDrawOutside(true);
    canvas->setTouchDrawFlipY(true);
    canvas->setTouchDrawOffset({-100, 10});
    // The offset is applied before the flip: y = 10 becomes 20 and then 100 - 20 = 80, while x
    // runs from 250 to 150. The tap below lands on (50, 30) in the same way.
    player.drag({350, 10}, {250, 10});
    EXPECT_TRUE(isPainted(160, 80));

    canvas->getPen()->setPenEraserMode(true);
    player.tap(Vec2(150, 60));
    EXPECT_FALSE(isPainted(50, 30));
}

TEST_F(Canvas, StampsKeepTheirStepAcrossShortMovesInBothRenderModes) {
    canvas->getPen()->setDrawStep(10);
    // A step of 0 is not taken, so 10 stays in force.
    canvas->getPen()->setDrawStep(0);
    for (const bool queued : {true, false}) {
        // The mode belongs to the class, not to this canvas, and the loop leaves it at false.
        QVCanvas::setUseRenderQueueMode(queued);
        canvas->clear(0, 0, 0, 0);
        player.press({20, 50});
        // The distance left over is carried along: 44 gives stamps at 30 and 40, 48 gives none,
        // and 52 completes the step to 50.
        for (const float x : {44.0f, 48.0f, 52.0f})
            player.moveTo({x, 50});
        player.lift();
        EXPECT_EQ(stampColumns(), (std::vector{20, 30, 40, 50}));
    }
}

TEST_F(Canvas, ASceneMayGoOnDrawingAfterEveryRelease) {
    canvas->doTouchBegan(Touch::at({20, 50}));
    for (const float x : {60.0f, 100.0f, 140.0f}) {
        canvas->doTouchMoved(Touch::at({x, 50}));
        canvas->doTouchEnded(Touch::at({x, 50}));
    }
    // A single run means that each move went on from the last release without a gap, though no new
    // touch began.
    EXPECT_EQ(stampColumns(), std::vector{20});
    EXPECT_TRUE(isPainted(139, 50));
}

TEST_F(Canvas, AStrokeEndsEvenIfDrawingIsSwitchedOffOrTheCanvasLeaves) {
    player.press({20, 20});
    canvas->setTouchDrawEnabled(false);
    player.lift();
    canvas->setTouchDrawEnabled(true);

    // Holds the canvas while it has no parent, so that it can be added again.
    const Handle<Node> held = canvas;
    player.press({20, 50});
    canvas->removeFromParent();
    player.lift();
    player.add(canvas);
    stroke(80);
    EXPECT_TRUE(isPainted(20, 50) && isPainted(50, 80));
}

TEST_F(Canvas, StrokeModesDecideWhatStays) {
    canvas->setTouchDrawEnabled(true, true);
    player.press({20, 20});
    EXPECT_EQ(shown({20, 20}), hex(kRed));
    player.lift();
    EXPECT_EQ(shown({20, 20}), hex(kNothing));

    // With the last flag set, the start of the drag is stamped but the way along it is not.
    canvas->setTouchDrawEnabled(true, false, false, true);
    stroke(50);
    EXPECT_TRUE(isPainted(20, 50) && !isPainted(30, 50));
}

TEST_F(Canvas, ASmoothStrokeIsRedrawnAsACurveThroughItsTurns) {
    canvas->setTouchDrawEnabled(true, false, true);
    player.press({20, 20});
    player.slideTo({120, 20}, 10 * Player::kFrame);
    player.slideTo({120, 90}, 7 * Player::kFrame);
    player.moveTo({122, 92});
    EXPECT_EQ(shown({90, 20}), hex(kRed));
    player.lift();
    // Points along the straight runs are dropped, which leaves the start, the corner and the end.
    // The curve through them swings below the line before the corner, so at x = 90 the paint moves
    // from y = 20 to 15.
    ASSERT_EQ(canvas->getTouchDrawSmoothPoints().size(), 3U);
    EXPECT_TRUE(isAt(canvas->getTouchDrawSmoothPoints()[1], {120, 20}));
    EXPECT_TRUE(!isPainted(90, 20) && isPainted(90, 15) && isPainted(120, 20) && isPainted(120, 89));

    canvas->beginDrawWithClear(0, 0, 0, 0);
    // The last point repeats the first, which closes the loop. All four sides bulge outwards by
    // about 6, those that meet at the join included: the bottom from 30 to 24, the left from 50 to
    // 44.
    canvas->drawSmoothLine({{50, 30}, {90, 30}, {90, 70}, {50, 70}, {50, 30}}, 0.4f);
    canvas->endDraw();
    EXPECT_TRUE(isPainted(70, 24) && isPainted(96, 50) && isPainted(70, 76) && isPainted(44, 50));
    EXPECT_FALSE(isPainted(50, 50));
}

TEST_F(Canvas, UndoTakesBackWholeStrokesUpToItsLimit) {
    std::string changes;
    canvas->setEnableUndo(true, 3);
    canvas->setOnUndoChanged([&](QVCanvas*, CanvasUndoType type) { changes += std::to_string(int(type)); });
    for (const float y : {10.0f, 20.0f, 30.0f, 40.0f})
        stroke(y);
    while (canvas->undo()) {
    }
    canvas->clearUndo(true);
    // The fourth stroke reports 3 because it pushes out the oldest step. Three undos report 2
    // each, the failing one reports nothing and clearing reports 0. The first stroke can no longer
    // be undone and stays.
    EXPECT_EQ(changes, "11132220");
    EXPECT_TRUE(isPainted(50, 10) && !isPainted(50, 20));
}

TEST_F(Canvas, ResizingUndoingAndCloningKeepThePictureCentred) {
    canvas->setEnableUndo(true, 3);
    stroke(30);
    stroke(70);
    canvas->setCanvasSize(301, 201);
    // The picture moves by whole pixels, 50 each way: the first stamp's corner goes from (18, 28)
    // to (68, 78). The undo below must shift its stored picture likewise.
    EXPECT_TRUE(at(68, 78) == kRed && !isPainted(67, 78) && isPainted(100, 120));
    canvas->undo();
    EXPECT_TRUE(at(68, 78) == kRed && !isPainted(100, 120));

    // The member has to point to the clone, as stroke checks read through it. The clone takes over
    // the picture but not the earlier undo steps, so only its own stroke is counted.
    QVCanvas* source = std::exchange(canvas, player.add(canvas->clone(true, true)));
    source->removeFromParent();
    stroke(190);
    EXPECT_TRUE(at(68, 78) == kRed && at(50, 190) == kRed);
    EXPECT_EQ(canvas->getUndoSize(), 1);

    // A list of one colour makes the random choice certain.
    canvas->setRandomCanvasColorArray({kBlue.rgb()});
    canvas->clearWithRandomColor();
    canvas->drawSprite(QVSprite::create("green.png"), {60, 30});
    EXPECT_TRUE(at(60, 30) == kGreen && at(60, 170) == kBlue);
}

TEST_F(Canvas, ADoublePenKeepsItsSecondBrushOnTop) {
    picture("core.png", 4, 4, kGreen);
    canvas->setPen(QVPenDouble::create("blue.png", 255, "core.png"));
    player.press({30, 50});
    player.slideTo({150, 50}, 0.1f);
    // The blue stamps are 40 wide, so later ones would cover the green core if the two brushes
    // were simply stamped in turn.
    EXPECT_EQ(shown({80, 50}), hex(kGreen));
    player.lift();
    EXPECT_TRUE(at(80, 50) == kGreen && at(80, 60) == kBlue);
}

TEST_F(Canvas, StampsTurnWithTheLineAndATapStillLeavesOne) {
    picture("dash.png", 20, 2, kRed);
    canvas->setPen(QVPen::create("dash.png"));
    canvas->getPen()->setPenAutoRotate(true);
    player.drag({50, 30}, {50, 60}, 0.1f);
    // Turned upright, the dash at y = 30 reaches down to 20. Left flat, it would cover x = 40 to
    // 60 and so paint (56, 45).
    EXPECT_TRUE(isPainted(50, 22) && !isPainted(56, 45));
    player.tap(Vec2(150, 50));
    EXPECT_TRUE(isPainted(150, 50));
}

TEST_F(Canvas, SmoothColoursGoRoundTheirListWhateverItsLength) {
    QVPen* pen = canvas->getPen();
    // Without a colour list the next colour is white, not the pen's red.
    pen->setSmoothPenColorEveryPoint(true, 0);
    pen->setSmoothPenColor(3, 9);
    EXPECT_EQ(pen->getNextSmoothPenColor(), kWhite);

    pen->setPenColorArray({{0, 0, 0}, {200, 0, 0}});
    pen->setSmoothPenColorEveryPoint(true, 2);
    pen->setSmoothPenColor(0, 0);
    // Each pair of colours runs through both of its ends: 0, 100, 200 and then 200, 100, 0. That
    // is why the ends appear twice, and why the last colour blends back into the first.
    for (const int red : {100, 200, 200, 100, 0, 0})
        EXPECT_EQ(pen->getNextSmoothPenColor().r, red);
    // Counting backwards goes round too: with two steps to a colour, -3 lands on step 1, halfway
    // between 0 and 200.
    pen->setSmoothPenColor(0, -3);
    EXPECT_EQ(pen->getPenColor().r, 100);

    // A single colour is its own successor, so the blend stays blue.
    pen->setPenColorArray({kBlue.rgb()});
    pen->setRandomPenRotate(true, 0);
    stroke(50);
    EXPECT_EQ(at(50, 50), kBlue);
}

} // namespace
} // namespace vellora
