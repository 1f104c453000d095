/*
 * Plays the dress workshop by touch and checks a dress in three ways: by the pictures in its
 * slots, by the strings saved for them, and by the colour drawn on a figure. The helpers turn the
 * first two into one kind of map, so a dress on the form and a dress in the album compare with the
 * same literals. Names of cloth and flower pictures end in the colour or flower, then the style,
 * both counted from 1. Stars are read from the progress bar during play and from the balance after
 * the show.
 */
#include "Moves.h"

#include "common/characters/PrincessModel.h"
#include "common/menus/LockHelper.h"
#include "common/rewards/ProgressBar.h"
#include "common/rewards/Star.h"
#include "common/saves/AlbumPictures.h"
#include "common/saves/GameManager.h"
#include "engine/storage/Settings.h"
#include "framework/skeleton/QVSkeletonAnimation.h"
#include "framework/utils/QVUtils.h"
#include "game/album/AtlasDialog.h"
#include "play/Wardrobe.h"
#include "rig/Folders.h"
#include "rig/Pixels.h"

namespace vellora::dress {
namespace {

/// The slots that show something, each with its picture's short name, such as "dress06/1-01".
using Pieces = std::map<std::string, std::string>;

// The values are places in the menu, one less than the second number of a picture's name: kFrock
// is 1 and gives "dress08/4-02" in mint.
enum Style { kBallGown, kFrock, kRoyal, kFairy, kMermaid };
// One less than the first number of a picture's name: kMint is 3 and gives "dress08/4-02" on a
// frock.
enum Cloth { kRose, kAqua, kGold, kMint, kStarry, kLilac };

// Places on the dress, from the foot of its form.
constexpr Vec2 kLeftSleeve{-56, 355};
constexpr Vec2 kRightSleeve{56, 355};
constexpr Vec2 kBodice{0, 310};
constexpr Vec2 kSkirt{0, 245};
constexpr Vec2 kHem{150, 40};
// Off the dress: an item let go here must change nothing.
constexpr Vec2 kBesideTheMirror{280, 545};

// Cuts the common folder and the last four characters, the extension, from each file that `fileOf`
// gives. A slot with the placeholder is left out of the map, while a file from elsewhere becomes
// "?", so that it spoils a comparison instead of passing for an empty slot.
Pieces piecesFrom(const std::function<std::string(const std::string&)>& fileOf) {
    const std::string folder = "game/03_minigame/P008/clothesdiy/";
    Pieces pieces;
    for (const std::string& slot : P008::getAllSlotName()) {
        const std::string file = fileOf(slot);
        if (file != QVSprite::kPlaceholderFile)
            pieces[slot] = file.starts_with(folder) ? file.substr(folder.size(), file.size() - folder.size() - 4) : "?";
    }
    return pieces;
}

// Reads the slots as they are now; the map is a copy and does not follow later touches.
Pieces piecesOf(const P008& workshop) {
    return piecesFrom([&](const std::string& slot) { return workshop.getSlotPicture(slot); });
}

// The suffix picks the dress. "0" belongs to album slot 1 and "1" to slot 2, one less than
// `savedIcon` takes, and "_temp" is the dress that goes to the show.
Pieces savedPieces(const std::string& keySuffix) {
    return piecesFrom([&](const std::string& slot) { return Settings::instance().getString(slot + keySuffix); });
}

// The ball gown in rose that lies ready on entering. Tests also compare with it to show that
// nothing was changed, or that all was taken off again.
const Pieces kFirstDress{{"dress06diy", "dress06/1-01"}, {"dress08diy", "dress08/1-01"}};

int starsOf(const P008& workshop) {
    return workshop.getProgressBar()->getStarNum();
}

// The place is relative to the form's "role" node, so the same constants hit the same part of the
// dress at both screen widths.
Vec2 onForm(const P008& workshop, Vec2 place) {
    return workshop.getSceneJson()->getSubNode("role")->convertToWorldSpace(place);
}

// Slots count from 1. The tests take an empty path to mean that nothing was kept there.
std::string savedIcon(int slot) {
    return GameManager::sharedGameManager()->getDiyFilePath(AtlasType::Dress, slot);
}

/// Whether the middle of the figure's skirt is drawn in the aqua cloth that `playDress` chooses.
bool wearsAqua(GamePlayer& player, const Node* figure) {
    // The point lies in the figure's own space, so it stays on the skirt wherever the figure
    // stands and however large it is drawn.
    const Rgba pixel = player.pixelAt(figure->convertToWorldSpace({30, 118}));
    // Blue must lead clearly: (90, 180, 220) passes, as 220 is above 150 and 195, while a pale
    // (200, 210, 220) fails against 260.
    return pixel.b > pixel.r + 60 && pixel.b > pixel.g + 15;
}

/// Presses next on the stage, and gives the stars that the game has paid.
int finish(GamePlayer& player, bool keep, const std::string& snapName = {}) {
    // Read before the press, so that whatever is paid from here until the rewards are collected
    // counts in the difference.
    const int starsBefore = Star::getTotalStar();
    player.tapWhenReady("next");
    player.collectRewards(keep, snapName);
    return Star::getTotalStar() - starsBefore;
}

using Dress = AtBothWidths;
// Runs each TEST_P of this suite once for each width, which the test gets from GetParam().
INSTANTIATE_TEST_SUITE_P(, Dress, kBothWidths, widthName);

TEST_P(Dress, FlowersAndFourDecorationsEarnThreeStarsAndTheAlbumGetsWhatSheMade) {
    GamePlayer player({.width = GetParam()});
    player.enterRoom("diycloth");
    // Gives the opening talk time to appear before its picture is taken; it is skipped only
    // afterwards.
    player.wait(2.5f);
    player.snap("dress/talk");
    player.skipTalk();
    const P008& workshop = *player.waitForGame<P008>(GameNumber::Dress);
    EXPECT_EQ(piecesOf(workshop), kFirstDress);
    openCategory(player, P008::kStyles);
    player.snap("dress/styles");
    choose(player, kFrock);
    openCategory(player, P008::kColors);
    choose(player, kLilac);
    // The hint finger is up after the first colour and must be gone once another is chosen three
    // seconds later.
    EXPECT_TRUE(Player::isShown(workshop.getFingerSprite()));
    player.snap("dress/colours");
    player.wait(3);
    choose(player, kMint);
    EXPECT_FALSE(Player::isShown(workshop.getFingerSprite()));
    // A style and a colour alone do not bring the next button.
    EXPECT_FALSE(player.find("next"));

    openCategory(player, P008::kFlowers);
    choose(player, 0);
    EXPECT_EQ(starsOf(workshop), 1);
    player.snap("dress/flowers");
    openCategory(player, P008::kDecorations);
    std::vector<int> stars;
    for (int decoration : {kPearlCollar, kSash, kOverskirt, kFairyWings}) {
        choose(player, decoration);
        stars.push_back(starsOf(workshop));
    }
    // On top of the flower's star, the second decoration brings the second star and the fourth the
    // third; the first and third add nothing.
    EXPECT_EQ(stars, (std::vector{1, 2, 2, 3}));
    player.wait(1.5f);
    player.snap("dress/full");

    goToShow(player);
    player.wait(0.6f);
    player.snap("dress/show");
    EXPECT_EQ(finish(player, true, "dress/keep"), 3);
    // The frock is style 2 and mint colour 4, hence "4-02" on each cloth part; the first flower
    // gives "1-02". Lilac, chosen earlier, must have left no trace.
    EXPECT_EQ(savedPieces("0"), (Pieces{{"dress04diy", "dress04/4-02"},
                                        {"dress05diy", "dress05/4-02"},
                                        {"dress06diy", "dress06/4-02"},
                                        {"dress08diy", "dress08/4-02"},
                                        {"dress04fl", "dress04fl/1-02"},
                                        {"dress05fl", "dress05fl/1-02"},
                                        {"dress06fl", "dress06fl/1-02"},
                                        {"dress08fl", "dress08fl/1-02"},
                                        {"dress01diy", "acc/001"},
                                        {"dress08zz", "dress08pl/2-01"},
                                        {"belt", "belt/001"},
                                        {"wing", "wing/02"}}));
    EXPECT_NE(savedIcon(1), "");
    // The workshop starts afresh with the first dress, not with the one just kept.
    EXPECT_EQ(piecesOf(enterWorkshop(player)), kFirstDress);
}

TEST_P(Dress, AfterARestartItIsInTheAlbumAndCanBeWorn) {
    const GamePlayer::Options options{.width = GetParam()};
    // Each half runs in a process of its own, so the second can know the dress only from what the
    // first has saved, not from memory.
    inOwnProcess([&] {
        GamePlayer player(options);
        playDress(player);
    });
    inOwnProcess([&] {
        GamePlayer player(options);
        player.enterRoom("tujianp");
        player.wait(6);
        player.tap("model01");
        Node* album = player.waitFor<AtlasDialog>();
        player.wait(1.5f);
        player.snap("dress/album");
        // The search is kept to the album's own nodes, so that a figure elsewhere in the scene
        // cannot stand in for the one in the dialog.
        EXPECT_TRUE(wearsAqua(player, player.find<QVSkeletonAnimation>(album)));
        player.pressKey(Key::Back);
        player.wait(1);
        player.goHome();

        bedroom::wearOwnWork(player, PrincessMakeupKind::Dress, 1, "dress/worn");
        bedroom::enter(player);
        EXPECT_TRUE(wearsAqua(player, player.find<PrincessModel>()->getSkeleton()));
    });
}

// Fills each design slot, wears the dress in slot 1 and makes one more. The new dress must pass
// over slot 1 and replace the one in slot 2.
TEST(DressAlbum, TheSixteenthDressSparesTheOneThatIsWorn) {
    GamePlayer player;
    // Leaves the pieces blank for the dresses saved below. Slot 1 must still read as an empty map
    // at the end, so any piece found there would come from the new dress.
    for (const std::string& slot : P008::getAllSlotName())
        Settings::instance().setString(slot + "_temp", QVSprite::kPlaceholderFile);
    for (int slot = 1; slot <= PrincessOutfit::kDesignCount; ++slot)
        AlbumPictures::add(AtlasType::Dress, quartersImage(48, 32),
                           [] { GameManager::sharedGameManager()->saveDIY(); });
    bedroom::wearOwnWork(player, PrincessMakeupKind::Dress, 1);
    // Both paths are noted before the new dress is made, as one must stay the same and the other
    // must change.
    const std::string wornIcon = savedIcon(1);
    const std::string secondIcon = savedIcon(2);

    playDress(player);
    EXPECT_EQ(savedPieces("0"), Pieces{});
    EXPECT_EQ(savedIcon(1), wornIcon);
    // `playDress` takes index 1 for style and colour, which makes "2-02"; suffix "1" is album slot
    // 2.
    EXPECT_EQ(savedPieces("1")["dress08diy"], "dress08/2-02");
    EXPECT_NE(savedIcon(2), secondIcon);
}

TEST_P(Dress, EveryItemCanBeBoughtAndTried) {
    // The stars must cover the 35 that the whole run is expected to spend.
    GamePlayer player({.width = GetParam(), .stars = 40});
    const P008& workshop = enterWorkshop(player);
    const int starsBefore = Star::getTotalStar();
    const auto chooseOrBuy = [&](int category, LockCategory prices, int index) {
        // Asked before the item is touched, because buying it can change the answer. The locks
        // count items from 1, the menu from 0.
        const bool priced = LockHelper::getItemLockStatus(prices, index + 1) == LockStatus::Price;
        openCategory(player, category);
        choose(player, index);
        if (priced)
            player.confirmPurchase();
    };
    // The slot that each decoration fills and its picture, in menu order. Decorations with the
    // same slot replace each other, as the three collars' entries for "dress01diy" do.
    const std::pair<const char*, const char*> decorations[P008::kDecorationCount] = {{"dress01diy", "dress01/1-02"},
                                                                                     {"dress01diy", "acc/001"},
                                                                                     {"dress01diy", "dress01/2-01"},
                                                                                     {"belt", "belt/001"},
                                                                                     {"dress08zz", "dress08pl/2-01"},
                                                                                     {"wing", "wing/01"},
                                                                                     {"wing", "wing/02"}};

    for (int item = 0; item < P008::kDecorationCount; ++item) {
        // The remainders let the shorter lists start again: with five styles and six colours, item
        // 6 gets style 6 % 5 = 1 and variant 6 % 6 = 0, so its number is "1-02".
        const int style = item % P008::kStyleCount;
        const int variant = item % P008::kColorCount;
        // The style comes after flower and colour, so the checks below also show that a change of
        // style carries both over to the new cut.
        chooseOrBuy(P008::kFlowers, LockCategory::Stamp, variant);
        chooseOrBuy(P008::kColors, LockCategory::DressColor, variant);
        chooseOrBuy(P008::kStyles, LockCategory::DressStyle, style);
        chooseOrBuy(P008::kDecorations, LockCategory::DressDeco, item);
        // A copy that may be changed, since operator[] adds an empty entry for a missing slot. A
        // missing piece thus fails its comparison instead of ending the test.
        Pieces pieces = piecesOf(workshop);
        const std::string number = std::to_string(variant + 1) + "-0" + std::to_string(style + 1);
        EXPECT_EQ(pieces["dress08diy"], "dress08/" + number);
        EXPECT_EQ(pieces["dress06fl"], "dress06fl/" + number);
        // The ball gown and the fairy dress have no picture in this slot; the other three styles
        // do.
        EXPECT_EQ(pieces.contains("dress04diy"), style != kBallGown && style != kFairy);
        EXPECT_EQ(pieces[decorations[item].first], decorations[item].second);
        player.wait(1);
        player.snap(QVUtils::stringAddInt("dress/item", item + 1, 1));
    }
    EXPECT_EQ(starsBefore - Star::getTotalStar(), 7 * 5);
}

// Looks only for the picture files, without entering the workshop, and so covers combinations that
// the played tests do not reach.
TEST(DressPictures, EveryStyleExistsInEveryColourAndWithEveryFlower) {
    GamePlayer player;
    for (int style = 0; style < P008::kStyleCount; ++style) {
        std::vector<std::string> folders{"dress06", "dress08", "dress06fl", "dress08fl"};
        // The styles are cut from different parts: the fairy dress has three folders of its own,
        // the ball gown only the four common ones, and the rest add sleeves with flowers.
        if (style == kFairy)
            folders.insert(folders.end(), {"dress08pl", "dress02", "dress03"});
        else if (style != kBallGown)
            folders.insert(folders.end(), {"dress04", "dress05", "dress04fl", "dress05fl"});
        for (const std::string& folder : folders) {
            for (int variant = 1; variant <= P008::kColorCount; ++variant) {
                const std::string stem = "game/03_minigame/P008/clothesdiy/" + folder + "/" + std::to_string(variant);
                // The style is counted from 1 and written with two digits, so kFrock in the first
                // colour ends in "1-02".
                EXPECT_TRUE(QVUtils::fileExists(QVUtils::createFileName(stem + "-", style + 1, 2))) << stem << style;
            }
        }
    }
}

TEST_P(Dress, ADroppedColourOrFlowerTakesOnlyThePartItFallsOn) {
    GamePlayer player({.width = GetParam()});
    const P008& workshop = enterWorkshop(player);
    openCategory(player, P008::kStyles);
    // A style changes the whole dress wherever it lands on it; only colours and flowers go by the
    // place.
    dragItem(player, kMermaid, onForm(workshop, kHem));
    openCategory(player, P008::kColors);
    // The sleeves are a pair: aqua dropped on the right one must colour "dress04diy" and
    // "dress05diy" alike.
    dragItem(player, kAqua, onForm(workshop, kRightSleeve));
    dragItem(player, kMint, onForm(workshop, kBodice));
    dragItem(player, kLilac, onForm(workshop, kHem));
    EXPECT_EQ(piecesOf(workshop), (Pieces{{"dress04diy", "dress04/2-05"},
                                          {"dress05diy", "dress05/2-05"},
                                          {"dress06diy", "dress06/4-05"},
                                          {"dress08diy", "dress08/6-05"}}));

    openCategory(player, P008::kFlowers);
    dragItem(player, 1, onForm(workshop, kLeftSleeve));
    dragItem(player, 3, onForm(workshop, kSkirt));
    // Flowers on sleeves and skirt earn nothing while the bodice has none.
    EXPECT_EQ(starsOf(workshop), 0);
    player.snap("dress/patchwork");

    openCategory(player, P008::kStyles);
    choose(player, kFairy);
    // The fairy parts take their colours from what was there: "dress02diy" and "dress03diy" have
    // the bodice's mint, "dress08pl" the skirt's lilac. The sleeve flowers are not shown.
    EXPECT_EQ(piecesOf(workshop), (Pieces{{"dress02diy", "dress02/4-04"},
                                          {"dress03diy", "dress03/4-04"},
                                          {"dress06diy", "dress06/4-04"},
                                          {"dress08diy", "dress08/6-04"},
                                          {"dress08pl", "dress08pl/6-04"},
                                          {"dress08fl", "dress08fl/4-04"}}));
    choose(player, kFrock);
    Pieces pieces = piecesOf(workshop);
    // Counting leaves the map as it is. The sum is 0 only if all three fairy parts are gone.
    EXPECT_EQ(pieces.count("dress02diy") + pieces.count("dress03diy") + pieces.count("dress08pl"), 0U);
    // The sleeve flower outlasts the fairy dress, which has no sleeves, and returns in the frock's
    // cut.
    EXPECT_EQ(pieces["dress05fl"], "dress05fl/2-02");

    openCategory(player, P008::kFlowers);
    // The bodice was the last part without a flower, so this drop earns the one star that is paid
    // below.
    dragItem(player, 5, onForm(workshop, kBodice));
    goToShow(player);
    EXPECT_EQ(finish(player, false), 1);
    EXPECT_EQ(savedIcon(1), "");
}

TEST(DressRules, DecorationsComeOffAgainAndEarnStarsWithoutFlowers) {
    GamePlayer player;
    const P008& workshop = enterWorkshop(player);
    openCategory(player, P008::kDecorations);
    choose(player, kLaceCollar);
    // Takes the lace collar's slot, so this is still one decoration and no star.
    choose(player, kPearlCollar);
    EXPECT_EQ(starsOf(workshop), 0);
    dragItem(player, kSash, onForm(workshop, kSkirt));
    EXPECT_EQ(starsOf(workshop), 2);
    // Choosing a decoration that is already on takes it off, and dragging it onto the dress again
    // does the same.
    choose(player, kSash);
    dragItem(player, kPearlCollar, onForm(workshop, kBodice));
    EXPECT_EQ(piecesOf(workshop), kFirstDress);
    goToShow(player);
    // Stars once earned stay: two are paid although both decorations are off again.
    EXPECT_EQ(finish(player, true, "dress/keep-plain"), 2);
    EXPECT_EQ(savedPieces("0"), kFirstDress);
}

// Tries a missed drop and a declined purchase in each category, then leaves in the middle of a
// drag. Neither the dress nor the album may change.
TEST_P(Dress, MissesPricesAndLeavingHalfwayChangeNothing) {
    GamePlayer player({.width = GetParam()});
    const P008& workshop = enterWorkshop(player);
    for (int category = 0; category < P008::kCategoryCount; ++category) {
        openCategory(player, category);
        dragItem(player, 1, onForm(workshop, kBesideTheMirror));
        // The third item of every list costs stars, whether it is tapped or dragged.
        if (category % 2 == 0)
            choose(player, 2);
        else
            dragItem(player, 2, onForm(workshop, kBodice));
        // Declines the price that the third item brings up, so that the next category opens with
        // no question in the way.
        player.tapWhenReady("no");
        player.wait(1);
    }
    EXPECT_EQ(piecesOf(workshop), kFirstDress);

    // The back key, with a collar still in her hand.
    const Vec2 item = player.spotOf(itemOf(workshop.getCurrentList(), kPearlCollar));
    player.press(item);
    player.slideTo(item + Vec2(300, 0));
    // The finger is still down when the workshop is left, and lifts only on the home map.
    player.goHome();
    player.lift();
    EXPECT_EQ(savedIcon(1), "");
}

TEST(DressMenu, AListGlidesOnlyOnItsFirstOuting) {
    GamePlayer player;
    const auto scrollOnComingOut = [&](const P008& workshop) {
        // The position is read 0.4 seconds after the tap, when a list on its first outing is still
        // on its way and a later one already rests at 0.
        player.tapWhenReady(itemOf(workshop.getLevel1List(), P008::kDecorations));
        player.wait(0.4f);
        return workshop.getCurrentList()->getQVScrollLayer()->getPositionY();
    };
    EXPECT_GT(scrollOnComingOut(enterWorkshop(player)), 100);
    // The second visit builds its lists anew, so the first outing must be remembered beyond one
    // workshop.
    player.goHome();
    EXPECT_EQ(scrollOnComingOut(enterWorkshop(player)), 0);
}

TEST(DressShow, ComesOnceWithTheDressAsItWasAtTheFirstPress) {
    GamePlayer player;
    const P008& workshop = enterWorkshop(player);
    openCategory(player, P008::kFlowers);
    choose(player, 0);
    openCategory(player, P008::kColors);
    choose(player, kAqua);
    // A colour is still flying back when she presses next.
    player.pullOut(itemOf(workshop.getCurrentList(), kMint), onForm(workshop, kBesideTheMirror));
    // A plain tap, which does not wait for the colour to land. The later press and the tap on rose
    // must both have no effect.
    player.tap(workshop.getNextButton());
    player.visitBackground(5);
    player.tap(workshop.getNextButton());
    player.tap(itemOf(workshop.getCurrentList(), kRose));
    player.wait(5);

    // A second princess would mean that the second press had started the show again.
    ASSERT_EQ(player.findAll<PrincessModel>().size(), 1U);
    EXPECT_TRUE(wearsAqua(player, player.find<PrincessModel>()->getSkeleton()));
    EXPECT_EQ(savedPieces("_temp")["dress08diy"], "dress08/2-01");
    EXPECT_EQ(finish(player, true), 1);
}

TEST(DressShow, SheLeavesOffHerGlovesAndCapeAlsoWhenSheGestures) {
    GamePlayer player;
    // Puts a glove and a cape in her saved outfit, so that the show has something to leave off.
    PrincessOutfit::saveMakeupItem(PrincessMakeupKind::Glove, 1);
    PrincessOutfit::saveMakeupItem(PrincessMakeupKind::Cappa, 1);
    enterWorkshop(player);
    openCategory(player, P008::kFlowers);
    choose(player, 0);
    goToShow(player);
    // Long enough for a gesture to have begun, as that could bring the gloves back.
    player.wait(7);
    QVSkeletonAnimation* princess = player.find<PrincessModel>()->getSkeleton();
    for (const char* slot : {"glove01", "glove03", "glove04", "glove05", "glove06", "glove09", "glove011"})
        EXPECT_FALSE(princess->findSlot(slot)->attachment) << slot;
}

TEST_P(Dress, ASnapshotBringsTheMenuBackOnlyInTheWorkshop) {
    GamePlayer player({.width = GetParam()});
    enterWorkshop(player);
    openCategory(player, P008::kFlowers);
    choose(player, 5);
    // In the workshop both menu lists must return after the snapshot; on the stage below, none
    // may.
    EXPECT_EQ(listsAfterSnapshot(player, "dress/snapshot"), 2U);
    goToShow(player);
    EXPECT_EQ(listsAfterSnapshot(player, "dress/snapshot-show"), 0U);
    player.goHome();
    EXPECT_EQ(savedIcon(1), "");
}

} // namespace
} // namespace vellora::dress
