// Runs the baker on tiny sources, the worked example of docs/content.md among them, and looks at the results through
// the game's readers.

#include "engine/storage/Files.h"
#include "framework/layout/QVLayerJson1x.h"
#include "framework/skeleton/QVSkeletonAnimation.h"
#include "framework/utils/QVUtils.h"
#include "rig/Folders.h"
#include "rig/Machine.h"
#include "rig/Pixels.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <regex>
#include <sstream>

namespace vellora {
namespace {

// Pure colours, since the tests compare pixels for exact equality.
constexpr Color kRed{255, 0, 0}, kGreen{0, 255, 0}, kBlue{0, 0, 255};

// Red covers x 100 to 300 and y 200 to 300, counted down from the top. Green lies at x 120 to 140
// and y 220 to 240, and the tests expect it there, without its cell's shift of 900. The sheet
// defines neither #tile nor rose-deep, so both must come from the baker.
constexpr const char* kSheet = R"svg(<svg xmlns="http://www.w3.org/2000/svg">
  <rect id="red" x="100" y="200" width="200" height="100" fill="#f00"/>
  <g class="cell" transform="translate(900)"><rect id="green" x="120" y="220" width="20" height="20" fill="#0f0"/></g>
  <rect id="blue" x="-30" y="-30" width="60" height="60" fill="#00f"/>
  <use id="tinted" href="#tile" class="rose-deep"/>
</svg>)svg";

// Each test writes sources into the scratch folder, runs the baker as a separate process, then
// loads the results through the game's readers. The link between the two is the content folder,
// which SetUp points at the baker's output.
class Baker : public testing::Test {
protected:
    void SetUp() override {
        // The folder must exist before the sheet is written into it. "sources" and "baked" are the
        // names that run() passes to the baker.
        Files::instance().createFolder(scratchFolder() + "sources/room");
        Files::instance().setContentFolder(scratchFolder() + "baked/");
        writeScratchFile("sources/room/art.svg", kSheet);
    }

    bool bake(const std::string& recipe) {
        writeScratchFile("sources/room/recipe.py", "from baker import *\nart = Sheet('art.svg')\n" + recipe);
        return run("");
    }

    /// Runs a command of the baker on the scratch folder's sources.
    bool run(const std::string& arguments) {
        // The command and its own arguments come first, the folders last. The folders are
        // relative, since python() changes into the scratch folder before it starts.
        return python("'" + sourceFolder() + "content/baker' " + arguments + " --source sources --out baked");
    }

    /// Runs Python in the scratch folder, leaving no compiled files behind in the checkout.
    bool python(const std::string& arguments) {
        // Sends both output streams to one file, so that tracebacks are kept along with the normal
        // messages. The quotes keep a scratch path with spaces in one piece.
        const std::string command = "cd '" + scratchFolder() + "' && python3 -B " + arguments + " >said.txt 2>&1";
        const bool succeeded = std::system(command.c_str()) == 0;
        // Read after a failure too, because the tests of bad sources look for their reason in it.
        said = Files::instance().read(scratchFolder() + "said.txt").value_or("");
        return succeeded;
    }

    bool hasSaid(const std::string& words) const { return said.find(words) != std::string::npos; }

    /// What the screen shows at a point of a sheet.
    Color shownAt(float x, float y) { return machine.pixelAt({x, 768 - y}).rgb(); }

    Machine machine;
    // What the latest command printed, on either stream. It is replaced by each run, so a check on
    // it must come before the next one.
    std::string said;
};

TEST_F(Baker, BakesOnlyWhatHasChangedAndRemovesWhatIsGone) {
    const std::string red = "picture('red.png', art['red'])\n";
    ASSERT_TRUE(bake(red + "picture('other.png', art['blue'])")) << said;
    EXPECT_TRUE(hasSaid("Baked 2 files")) << said;
    // The line for red.png is the same as before, so only other.png, now drawn from green, may be
    // baked again.
    ASSERT_TRUE(bake(red + "picture('other.png', art['green'])")) << said;
    EXPECT_TRUE(hasSaid("Baked 1 files")) << said;
    EXPECT_EQ(Image::load("other.png").at(5, 5).rgb(), kGreen);

    // The recipe for red.png has not changed, but its result is gone. The baker has to notice that
    // by looking at the output, and at the same time drop other.png, which the new recipe no
    // longer names.
    Files::instance().remove(Files::instance().fullPath("red.png"));
    ASSERT_TRUE(bake(red)) << said;
    EXPECT_TRUE(Files::instance().exists("red.png"));
    EXPECT_FALSE(Files::instance().exists("other.png"));
}

TEST_F(Baker, NamesTheFileAndTheReasonOfABadSource) {
    writeScratchFile("sources/room/torn.svg", "<svg><g></svg>");
    const struct {
        const char *recipe, *file, *reason;
    } cases[] = {
        {"Sheet('torn.svg')", "torn.svg", "mismatched tag"},
        {"art['purple']", "art.svg", "no drawing \"purple\""},
        {"art['red'].recolour(rose='rouge')", "recipe.py:3", "no hue \"rouge\""},
        {"picture('a.png', art['red'])\npicture('a.png', art['blue'])", "recipe.py:4", "already baked"},
        {"picture('a.png', NOTHING)", "recipe.py", "paints nothing"},
        {"job('a.txt', [['false']])", "recipe.py", "false failed"},
        {"Layout('a.json', Sprite('s', 'lost.png'))", "recipe.py", "lost.png"},
        {"Layout('a.json', Skeleton('s', Rig('r'), clip='dance'))", "recipe.py", "dance"},
        {"Rig('r').clip('c', 1).turn('root', 5)", "recipe.py:3", "root must stay still"},
    };
    for (const auto& bad : cases) {
        EXPECT_FALSE(bake(bad.recipe)) << bad.recipe;
        // A message must name both the place and the cause; either one alone is not enough.
        EXPECT_TRUE(hasSaid(bad.file) && hasSaid(bad.reason)) << said;
    }
}

TEST_F(Baker, RecoloursCropsAndTranslatesPictures) {
    ASSERT_TRUE(bake("picture('tile.png', art['tinted'].recolour(rose='#00ff00').fit(centred(62, 200)))\n"
                     "picture('word.png', words('Play', '开始'))"))
        << said;
    const Image tile = Image::load("tile.png");
    // The width of 62 is the tighter limit and the height of 200 is not reached, so the tile keeps
    // its proportions at 62 by 56. The baked picture is 2 pixels larger each way.
    EXPECT_EQ(std::pair(tile.width(), tile.height()), std::pair(62 + 2, 56 + 2));
    EXPECT_EQ(tile.at(30, 30).rgb(), kGreen);
    // Shows that the two languages got different pictures, without looking at the words in them.
    EXPECT_NE(Files::instance().read("zh-cn/word.png").value(), Files::instance().read("word.png").value());
}

TEST_F(Baker, LayoutsPutNodesWhereTheyWereDrawn) {
    ASSERT_TRUE(bake(R"(
blue = picture('blue.png', art['blue'])
Layout('room.json',
       Panel('shelf', Sprite('red', art['red'], Sprite('green', art['green']), pivot=(110, 290)), box=(50, 60, 400, 400)),
       List('list', [Sprite(f'item{n}', blue) for n in range(4)], box=(600, 100, 100, 200), pitch=100),
       pictures='room').animation('slide', {'red': [Key(0.5, move=(0, 300))]})
)")) << said;
    QVLayerJson1x* layout = QVLayerJson1x::create("room.json");
    ASSERT_TRUE(layout);
    machine.add(layout);
    // This point and the next lie 2 to 3 units inside opposite corners of the red rectangle, so a
    // small shift or a wrong size would miss one of them.
    EXPECT_EQ(shownAt(102, 202), kRed);
    EXPECT_EQ(shownAt(297, 297), kRed);
    EXPECT_EQ(shownAt(130, 230), kGreen);
    // The list's window runs from y 100 to 300 with an item every 100. The blue square is 60 high
    // and centred in its place, so the items cover 120 to 180 and 220 to 280. 123 and 277 lie just
    // inside them, 200 in the gap, and 350 in the third, below the window.
    EXPECT_EQ(shownAt(650, 123), kBlue);
    EXPECT_EQ(shownAt(650, 277), kBlue);
    EXPECT_NE(shownAt(650, 200), kBlue);
    EXPECT_NE(shownAt(650, 350), kBlue) << "the third item lies outside the list's window";

    layout->playAnimation("slide");
    // Waits past the key at 0.5. Only red is animated, by 300 downwards, yet the green point goes
    // from y 230 to 530, because green is red's child.
    machine.wait(0.6f);
    EXPECT_EQ(shownAt(130, 530), kGreen);
}

TEST_F(Baker, RigsStandAsDrawnAndMoveInTheSheetsTerms) {
    ASSERT_TRUE(bake(R"(
rig = Rig('doll', origin=(400, 500))
rig.bone('body', (200, 300))
rig.bone('hand', (200, 230), 'body')
rig.slot('body', 'body', art['red'])
rig.swap('ring', 'hand', (110, 210, 80, 40))
rig.picture('ring.png', 'ring', art['green'])
rig.clip('raise', 1, stay=True).turn('hand', {1: 90}).move('body', {1: (0, 100)})
rig.clip('rest', 1)
)")) << said;
    QVSkeletonAnimation* doll = QVSkeletonAnimation::createWithFile("doll");
    ASSERT_TRUE(doll);
    // The rig's origin is (400, 500) on the sheet, where y counts down from the top. Nodes count
    // up from the bottom of a screen 768 high, hence 768 - 500.
    machine.add(doll)->setPosition({400, 768 - 500});
    doll->setSlotTexture("ring", "ring.png");
    EXPECT_EQ(shownAt(102, 202), kRed);
    // The picture keeps green at its drawn size and place within the slot's box and is not
    // stretched over it: (122, 222) is just inside green's corner, and (142, 230) is just past its
    // right edge, where the red body shows again.
    EXPECT_EQ(shownAt(122, 222), kGreen);
    EXPECT_EQ(shownAt(142, 230), kRed);

    doll->playAnimation("raise");
    machine.wait(1.1f);
    // Green's centre (130, 230) lies 70 to the left of the hand's pivot (200, 230). Turning by 90
    // clockwise puts it 70 above, at (200, 160), and the body's move of 100 down takes it to (200,
    // 260).
    EXPECT_EQ(shownAt(200, 260), kGreen);

    // This clip keys nothing itself. If the pose of "raise" lasted into it, green would still be
    // at (200, 260).
    doll->playAnimation("rest");
    machine.wait(0.1f);
    EXPECT_EQ(shownAt(130, 230), kGreen) << "a clip puts back what only other clips move";
}

TEST_F(Baker, PathsRunThroughTheirPoints) {
    ASSERT_TRUE(bake("paths('fly.plist', [(0, 768), (60, 708)], [(10, 68), (20, 68), (30, 168)])")) << said;
    const auto curves = QVUtils::preReadBezierPlist("fly.plist");
    ASSERT_EQ(curves.size(), 2u);
    // The points become (0, 0) and (60, 60) once y is counted from the bottom, as 768 - y. The
    // handle reaches a sixth of the way to the next point: (10, 10).
    EXPECT_EQ(curves[0].at(0).outHandle, Vec2(10, 10));
    EXPECT_EQ(curves[1].at(2).anchor, Vec2(30, 600));
}

TEST_F(Baker, ContactRefusesANameThatMatchesNothingWhereverItStands) {
    ASSERT_TRUE(bake("picture('red.png', art['red'])")) << said;
    ASSERT_TRUE(run("contact 'r*.png' --to sheet.png")) << said;
    EXPECT_TRUE(Files::instance().exists(scratchFolder() + "sheet.png"));
    // The bad name stands alone, after a good one and before a good one, with and without a
    // wildcard. A match beside it must not hide it.
    for (const char* names : {"'lost*.png'", "'r*.png' 'lost*.png'", "lost 'r*.png'"}) {
        EXPECT_FALSE(run(std::string("contact ") + names + " --to sheet.png")) << names;
        EXPECT_TRUE(hasSaid("no pictures in lost")) << names << ": " << said;
    }
}

/// The part of a Markdown document under a heading, up to the next heading of its level.
std::string sectionOf(const std::string& document, const std::string& heading) {
    // The newline in front ties the heading to the start of a line, so a mention in the middle of
    // a sentence is not taken for it.
    const size_t start = document.find("\n" + heading);
    // For the last section the inner find gives npos, and the length that results is so large that
    // substr stops at the document's end.
    return start == std::string::npos ? "" : document.substr(start, document.find("\n## ", start + 1) - start);
}

/// The text of the first block of a section fenced as a language; empty when there is none.
std::string fencedBlock(const std::string& section, const std::string& language) {
    const std::string fence = "```" + language + "\n";
    const size_t start = section.find(fence);
    if (start == std::string::npos)
        return "";
    return section.substr(start + fence.size(), section.find("```", start + fence.size()) - start - fence.size());
}

TEST_F(Baker, TheWorkedExampleOfTheDocumentBakesAsWritten) {
    const std::string document = Files::instance().read(sourceFolder() + "docs/content.md").value_or("");
    const std::string example = sectionOf(document, "## A worked example");
    const std::string sheet = fencedBlock(example, "xml"), recipe = fencedBlock(example, "python"),
                      commands = fencedBlock(example, "sh");
    ASSERT_FALSE(sheet.empty() || recipe.empty() || commands.empty()) << "docs/content.md:\n" << example;

    // The sheet lies where the preview looks for it, and the recipe beside it.
    std::smatch place;
    // Group 1 is the sheet's path below content/ and group 2 its folder with the slash: "preview
    // content/a/b/c.svg" gives "a/b/c.svg" and "a/b/".
    ASSERT_TRUE(std::regex_search(commands, place, std::regex(R"(preview content/((\S+/)\S+\.svg))"))) << commands;
    writeScratchFile("sources/" + place[1].str(), sheet);
    writeScratchFile("sources/" + place[2].str() + "recipe.py", recipe);

    std::istringstream lines(commands);
    int views = 0;
    for (std::string line; std::getline(lines, line);) {
        const std::string baker = "python3 content/baker";
        // Each line of the block has to be a baker command, so a blank line or a shell comment in
        // the document fails here.
        ASSERT_TRUE(line.starts_with(baker)) << line;
        // Cuts off the command before replacing, then turns " content/" into " sources/" so that
        // the example works on the scratch copy. The space in the pattern limits it to the start
        // of an argument.
        const std::string arguments =
            std::regex_replace(line.substr(baker.size()), std::regex(" content/"), " sources/");
        // A fresh name for each command, so that a view left by an earlier one cannot pass for
        // this one's.
        const std::string view = "view" + std::to_string(++views) + ".png";
        ASSERT_TRUE(run(arguments + " --to " + view)) << line << "\n" << said;
        if (line.find(" contact ") != std::string::npos || line.find(" preview ") != std::string::npos) {
            EXPECT_TRUE(Files::instance().exists(scratchFolder() + view)) << line << "\n" << said;
        }
    }

    constexpr Rgba kRose{240, 96, 159, 255}, kAqua{79, 176, 238, 255}; // their deep shades
    const struct {
        const char* picture;
        Rgba hue, otherHue;
    } gems[] = {
        {"game/gems/gem01.png", kRose, kAqua},
        {"game/gems/icon01.png", kRose, kAqua},
        {"game/gems/gem02.png", kAqua, kRose},
        {"game/gems/icon02.png", kAqua, kRose},
    };
    for (const auto& gem : gems) {
        ASSERT_TRUE(Files::instance().exists(gem.picture)) << gem.picture;
        const Image image = Image::load(gem.picture);
        for (int side : {image.width(), image.height()})
            EXPECT_TRUE(side >= 48 && side <= 140) << gem.picture << " is " << image.width() << " x " << image.height();
        // A width of 0 means that the hue occurs nowhere. Looking for the other hue as well
        // catches a gem that was baked without its recolouring.
        EXPECT_GT(extentOf(image, gem.hue).width, 0) << gem.picture << " lacks its own hue";
        EXPECT_EQ(extentOf(image, gem.otherHue).width, 0) << gem.picture << " shows the other gem's hue";
    }
}

// What `python3 content/baker embed` would write, worked out without writing: the sheets that it would change.
constexpr const char* kSheetsThatEmbedWouldChange = R"py(
import sys
from pathlib import Path

content = Path(sys.argv[1])
sys.path.insert(0, str(content))
from baker.embed import embedded

for sheet in sorted(content.rglob("*.svg")):
    if embedded(sheet) != sheet.read_text(encoding="utf-8"):
        print(sheet.relative_to(content.parent))
)py";

TEST_F(Baker, EverySheetEndsInTheLineThatEmbedWouldWrite) {
    writeScratchFile("stale.py", kSheetsThatEmbedWouldChange);
    ASSERT_TRUE(python("stale.py '" + sourceFolder() + "content'")) << said;
    // The script prints a path for each sheet that would change, so silence is success.
    EXPECT_EQ(said, "") << "python3 content/baker embed would rewrite the last line of these sheets";
}

} // namespace
} // namespace vellora
