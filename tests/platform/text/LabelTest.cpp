/*
 * Checks text from line breaking up to drawn pixels. The layout test feeds `breakLines` a made-up
 * measure and needs no window; the label tests add a label to a `Machine`, draw a frame and
 * measure the box covered by a given ink colour. Expected boxes follow from the label's corner at
 * (20, 20), with y growing upwards.
 */
#include "engine/text/Label.h"

#include "engine/text/TextLayout.h"
#include "rig/Folders.h"
#include "rig/Machine.h"
#include "rig/Pixels.h"

namespace vellora {
namespace {

using Lines = std::vector<std::u32string>;

// With the anchor at (0, 0), the position is the label's lower left corner, which the sums in the
// tests below start from.
Label* placed(Machine& machine, Label* label) {
    label->setAnchorPoint({0, 0});
    label->setPosition(20, 20);
    return machine.add(label);
}

TEST(TextLayout, BreaksLinesWhereAReaderExpects) {
    // The limit is six characters. "butterflies" has eleven, so it is cut after "butter". In the
    // Chinese text with "！" the sixth character would still fit, but the mark may not begin a line
    // and takes the character before it down along.
    const std::pair<std::u32string, Lines> cases[] = {
        {U"", {}},
        {U"a pony  ran", {U"a pony", U"ran"}},
        {U"tea\r\n\ncake\n", {U"tea", U"", U"cake", U""}},
        {U"a butterflies", {U"a", U"butter", U"flies"}},
        {U"请来我的城堡一起玩", {U"请来我的城堡", U"一起玩"}},
        {U"请来我的城堡！好吗", {U"请来我的城", U"堡！好吗"}},
        {U"你好呀Oriela", {U"你好呀", U"Oriela"}},
    };
    for (const auto& [text, expected] : cases) {
        Lines lines;
        // Each character measures 1, so the width limit of 6 is a count of characters.
        for (const TextLine& line : breakLines(text, 6, [](auto part) { return static_cast<float>(part.size()); }))
            lines.push_back(line.text);
        EXPECT_EQ(lines, expected);
    }
    // No character fits into a width of 1, yet each line must take one, or the breaking would not
    // get on: four letters, four lines.
    EXPECT_EQ(breakLines(U"wide", 1, [](auto) { return 50.0f; }).size(), 4U);
    // A stray continuation byte becomes one replacement character, and a sequence cut off after
    // two bytes becomes two.
    EXPECT_EQ(decodeUtf8("é马\x80z\xE9\xA9"), U"é马\uFFFDz\uFFFD\uFFFD");
}

TEST(Label, WrapsAndAlignsWithinItsDimensions) {
    Machine machine;
    Label* label = placed(machine, Label::createWithFont("Hello dear friend", "no such font", 40));
    const Size oneLine = label->getContentSize();
    EXPECT_NEAR(extentOf(machine.draw(), ink::kWhite).width, oneLine.width, 8);

    // One unit less than the text needs is enough to push the last word down.
    label->setMaxLineWidth(oneLine.width - 1);
    EXPECT_EQ(label->getLineCount(), 2);
    EXPECT_EQ(label->getContentSize().height, 2 * oneLine.height);

    label->setDimensions({600, 300});
    EXPECT_EQ(label->getContentSize(), Size(600, 300));
    const Rect topLeft = extentOf(machine.draw(), ink::kWhite);
    label->setHorizontalAlignment(HorizontalAlignment::Center);
    label->setVerticalAlignment(VerticalAlignment::Bottom);
    const Rect bottomMiddle = extentOf(machine.draw(), ink::kWhite);
    EXPECT_NEAR(topLeft.x, 20, 5);
    // The middle of the box is 20 + 600 / 2 = 320.
    EXPECT_NEAR(bottomMiddle.midX(), 320, 3);
    // The text moves from the top line of the box to the bottom one, which is the box height less
    // one line.
    EXPECT_EQ(topLeft.y - bottomMiddle.y, 300 - oneLine.height);

    label->setText("");
    EXPECT_EQ(extentOf(machine.draw(), ink::kWhite), Rect());
    // The made-up font name was replaced by a usable font without a report of something missing.
    EXPECT_TRUE(machine.logLines(Log::Level::Missing).empty());
}

TEST(Label, DrawsChineseWithRealGlyphs) {
    Machine machine;
    // A font without the character would draw a tall box for the single level stroke.
    placed(machine, Label::createWithSystemFont("一", "Consolas", 40));
    const Rect stroke = extentOf(machine.draw(), ink::kWhite);
    EXPECT_GT(stroke.width, 30);
    EXPECT_LT(stroke.height, 8);
}

TEST(Label, HasOutlineAndShadowAndFadesAsOne) {
    Machine machine;
    // The font file holds no font, but a letter has to appear all the same.
    Label* label = placed(machine, Label::createWithFont("I", writeScratchFile("damaged.ttf", "no font"), 100));
    label->setTextColor(ink::kRed);
    const Rect letter = extentOf(machine.draw(), ink::kRed, 100);
    label->enableOutline(ink::kGreen, 4);
    label->enableShadow(ink::kBlue, {40, -10});
    const Image frame = machine.draw();
    // An outline of 4 on both sides adds 8 to the width.
    EXPECT_NEAR(extentOf(frame, ink::kGreen, 100).width, letter.width + 8, 1);
    EXPECT_NEAR(extentOf(frame, ink::kBlue, 100).midX(), letter.midX() + 40, 1);
    EXPECT_NEAR(extentOf(frame, ink::kBlue, 100).midY(), letter.midY() - 10, 1);

    label->setOpacity(128);
    // Were the letter, outline and shadow faded one by one, green or blue would shine through the
    // half-clear red.
    EXPECT_TRUE(near(machine.pixelAt(letter.center()), {128, 0, 0, 255}));
}

TEST(Label, PlacesTheGlyphsOfABitmapFont) {
    Machine machine;
    savePicture("digits.png", quartersImage(20, 20));
    const std::string font = writeScratchFile("digits.fnt", R"({"lineHeight": 16, "glyphs": {
        "1": {"x": 0, "y": 0, "width": 10, "height": 10, "advance": 12},
        "2": {"x": 10, "y": 0, "width": 10, "height": 10, "left": 1, "top": 3}}})");
    Label* label = placed(machine, Label::createWithBitmapFont(font, "1?2"));
    // "1" advances by 12, "?" has no glyph and takes no room, and "2" ends at 12 + 1 + 10 = 23.
    // The height is the line height.
    EXPECT_EQ(label->getContentSize(), Size(23, 16));
    // A file that is refused leaves the earlier font in place, as the frame drawn next shows.
    EXPECT_FALSE(label->setBitmapFont(writeScratchFile("torn.fnt", "[]")));
    const Image frame = machine.draw();
    // The top of the line is at 20 + 16 = 36. "1" hangs from there, so its bottom is at 26; "2"
    // starts 3 lower, at 36 - 3 - 10 = 23, and at x = 20 + 12 + 1 = 33.
    EXPECT_EQ(extentOf(frame, ink::kRed), Rect(20, 26, 10, 10));
    EXPECT_EQ(extentOf(frame, ink::kGreen), Rect(33, 23, 10, 10));
    EXPECT_EQ(Label::createWithBitmapFont("nowhere.fnt", "1"), nullptr);
}

} // namespace
} // namespace vellora
