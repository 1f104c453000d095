/*
 * Plays guests, the princess, the pony and the pets on a simulated stage and checks what a player
 * would see and hear. `show` places a character and runs a frame; the tests then tap, drag or
 * wait, and look at clip names, sounds, child counts and the pictures in skeleton slots. Clips set
 * off by play are mostly looked up on track 1, while idling is on track 0. Saved choices are
 * written before the character that should wear them is created.
 */
#include "common/Common.h"
#include "common/characters/GuestModel.h"
#include "common/characters/HorseModel.h"
#include "common/characters/Pet.h"
#include "common/characters/PrincessModel.h"
#include "common/scene/PBase.h"
#include "engine/input/NotificationCenter.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Director.h"
#include "engine/storage/Settings.h"
#include "framework/nodes/QVSprite.h"
#include "rig/Player.h"
#include "rig/RecordingAudio.h"

#include <gtest/gtest.h>

#include <climits>
#include <set>

namespace vellora {
namespace {

using Kind = PrincessMakeupKind;
using Category = HorseMakeupCategory;

constexpr Vec2 kMiddle{683, 300};

class Characters : public testing::Test {
protected:
    // Fails a test that logged anything at the `Missing` level, even if its own checks passed.
    void TearDown() override { EXPECT_EQ(player.logLines(Log::Level::Missing), std::vector<std::string>{}); }

    // Runs one frame after adding the character, so that tests look at it once it has been on the
    // stage.
    template <class T>
    T* show(T* character) {
        character->setPosition(kMiddle);
        player.add(character);
        player.frame();
        return character;
    }

    /// The last folder and the name of the picture in a slot; empty when it shows none.
    static std::string worn(QVSkeletonAnimation* skeleton, const char* slot) {
        // The slot itself must exist in the skeleton, as the result of `findSlot` is used without
        // a check.
        const auto& picture = skeleton->findSlot(slot)->attachment;
        if (!picture)
            return "";
        // Finds the name backwards: each possible file is looked up in the texture cache and
        // compared by pointer with the slot's texture. Pictures lie in a folder named like the
        // slot or in `clothes04`, which is how `clothes04up` and `clothes04down` are found. A
        // picture that matches no candidate gives "other", so it is not mistaken for an empty
        // slot.
        for (const char* clothes : {"game/03_minigame/P002/clothes/", "game/03_minigame/P009/clothes/"})
            for (const std::string& folder : {std::string(slot), std::string("clothes04")})
                for (const char* name : {"clothes000", "001", "002", "003", "004", "005"})
                    if (const std::string file = folder + "/" + name + ".png";
                        Director::instance().textures().find(clothes + file) == picture->region.texture.get())
                        return name;
        return "other";
    }

    /// A dragged item with the sprite that is seen following it.
    QVSprite* draggedItem(int tag) {
        // The tag carries the number of the part or meal, and the user object is the second
        // sprite.
        QVSprite* item = player.add(QVSprite::create("base/none.png"));
        item->setTag(tag);
        item->setUserObject(player.add(QVSprite::create("base/none.png")));
        return item;
    }

    // Gives the ear one number and the feet, tail and wing another, so equal arguments make a
    // matching set and different ones a mixed set.
    Pet* eggWithParts(int ear, int others) {
        Pet* egg = show(Pet::create());
        egg->changeEarSkeleton(draggedItem(ear));
        egg->changeFeetSkeleton(draggedItem(others));
        egg->changeTailSkeleton(draggedItem(others));
        egg->changeWingSkeleton(draggedItem(others));
        return egg;
    }

    size_t soundsPlayed() const { return player.audio().played().size(); }

    Player player;
};

TEST_F(Characters, GuestsShareTheirSkeletonAndIdleOnlyWhenAsked) {
    GuestModel* lively = show(GuestModel::create(2, true));
    GuestModel* still = show(GuestModel::create(3, false));
    // Compares pointers, so two equal copies of the data would fail.
    EXPECT_EQ(lively->getSkeleton()->getData(), still->getSkeleton()->getData());
    EXPECT_EQ(lively->getSkeleton()->getPlayingAnimationName(0), "aniIdle");
    EXPECT_EQ(still->getSkeleton()->getPlayingAnimationName(0), "");
}

TEST_F(Characters, ThePrincessKeepsHerOutfitThroughAChangeOfHair) {
    // Saved choices count from 0 and picture names from 1, so crown 2 is seen as "003", dress 1 as
    // "002" and cappa 3 as "004".
    PrincessOutfit::saveMakeupItem(Kind::Crown, 2);
    PrincessOutfit::saveMakeupItem(Kind::Dress, 1);
    PrincessOutfit::saveMakeupItem(Kind::Cappa, 3);
    PrincessModel* princess = show(PrincessModel::create());
    // Changes the hair on the finished model; the checks below then show that the other parts kept
    // their pictures.
    princess->onMakeupItemChanged(Kind::Hair, 4, false);
    QVSkeletonAnimation* skeleton = princess->getSkeleton();
    EXPECT_EQ(worn(skeleton, "crown"), "003");
    EXPECT_EQ(worn(skeleton, "dress08"), "002");
    EXPECT_EQ(worn(skeleton, "glove05"), "004");
    EXPECT_EQ(worn(skeleton, "glove01"), "clothes000");
    EXPECT_EQ(worn(skeleton, "acc"), "001");
}

TEST_F(Characters, ADamagedOutfitOrALostDesignStillGivesADressedPrincess) {
    // Puts both ends of the int range and a word where numbers are expected. The dress has to fall
    // back to the first picture, and the hair to some picture.
    Settings::instance().setInt("P002_hair", INT_MAX);
    Settings::instance().setInt("P002_dress", INT_MIN);
    Settings::instance().setString("P002_glove", "mittens");
    PrincessOutfit::saveMakeupItem(Kind::Crown, 12);
    QVSkeletonAnimation* skeleton = show(PrincessModel::create())->getSkeleton();
    EXPECT_NE(worn(skeleton, "hairFront"), "");
    EXPECT_EQ(worn(skeleton, "dress08"), "001");
    // Crown 12 has no picture here, so both slots that could show a crown must be empty.
    EXPECT_EQ(worn(skeleton, "crown"), "");
    EXPECT_EQ(worn(skeleton, "diytiaray"), "");
}

TEST_F(Characters, GlovesFollowHerHandsAndComeBackToRest) {
    PrincessOutfit::saveMakeupItem(Kind::Glove, 1);
    PrincessModel* princess = show(PrincessModel::create());
    QVSkeletonAnimation* skeleton = princess->getSkeleton();
    std::set<std::string> posesSeen;
    for (const char* clip : {"aniWave", "aniCoversmile", "aniHair", "aniWow", "aniSalute", "aniMagic"}) {
        princess->playAnimation(clip, false, 1);
        // The clip is not looped, so track 1 empties at its end and the loop stops.
        while (!skeleton->getPlayingAnimationName(1).empty()) {
            player.wait(0.1f);
            int gloves = 0;
            for (const char* pose : {"glove03", "glove07", "glove08", "glove09", "glove010"}) {
                if (worn(skeleton, pose) == "002") {
                    posesSeen.insert(pose);
                    ++gloves;
                }
            }
            // Exactly one of the five slots may show the glove at each sample: none would leave a
            // bare hand, two would draw the glove twice. The sample taken just after the clip ends
            // is checked too.
            ASSERT_EQ(gloves, 1) << clip;
        }
        EXPECT_EQ(worn(skeleton, "glove03"), "002") << clip;
        EXPECT_EQ(worn(skeleton, "glove04"), "002") << clip;
    }
    // A glove that stayed in `glove03` throughout would pass the checks above, so several poses
    // must have been seen.
    EXPECT_GT(posesSeen.size(), 2u);
}

TEST_F(Characters, DressingSoundsDoNotOverlapAndEndWithTheGame) {
    PrincessModel* princess = show(PrincessModel::create());
    princess->setPrincessPlaySound(true);
    princess->scheduleUpdate();
    // Forgets earlier sounds first, so each count covers one change of clothes and the seconds
    // after it.
    const auto soundsOf = [&](Kind kind, float seconds) {
        player.audio().forget();
        princess->onMakeupItemChanged(kind, 1, true);
        player.wait(seconds);
        return soundsPlayed();
    };
    EXPECT_EQ(soundsOf(Kind::Acc, 2), 2u);
    // The order and lengths matter: this change comes 2 seconds after the necklace, while its clip
    // still runs, and the next one comes a second later, when both sounds are expected again.
    EXPECT_EQ(soundsOf(Kind::Dress, 1), 1u) << "only the sparkle, while she admires the necklace";
    EXPECT_EQ(soundsOf(Kind::Dress, 2), 2u);
    Director::instance().notifications().post(PBase::kShowCompletedNotification);
    EXPECT_EQ(soundsOf(Kind::Crown, 0.1f), 0u);
    // The end of the game silences her but does not stop her from moving.
    EXPECT_NE(princess->getSkeleton()->getPlayingAnimationName(1), "");
}

TEST_F(Characters, TapsNeverRepeatOrInterruptAClipAndShortStandbyListsAreHarmless) {
    PrincessModel* princess = show(PrincessModel::create());
    QVSkeletonAnimation* skeleton = princess->getSkeleton();
    princess->setPrincessModelClickEvent();
    const Vec2 herWaist = kMiddle + Vec2(0, 280);
    std::string last;
    for (int taps = 0; taps < 20; ++taps) {
        player.tap(herWaist);
        const std::string clip = skeleton->getPlayingAnimationName(1);
        ASSERT_NE(clip, "");
        // `exchange` gives the clip of the round before, so twenty rounds compare nineteen pairs;
        // the first is compared with an empty name.
        ASSERT_NE(clip, std::exchange(last, clip));
        player.tap(herWaist);
        ASSERT_EQ(skeleton->getPlayingAnimationName(1), clip);
        // Empties the track, as a tap during a clip changes nothing and the next round would see
        // the old clip again.
        skeleton->stopAnimation(1);
    }

    princess->setPrincessPlaySound(true);
    // Tries no clip at all and then a single one, where a choice that avoids repeats has nothing
    // else to take. The waits are longer than the interval of 3 seconds.
    princess->playStandbyAnimation({}, {}, 3);
    player.wait(4);
    princess->playStandbyAnimation({"aniWave"}, {}, 3);
    player.wait(7);
    EXPECT_EQ(skeleton->getAnimationName(1), "aniWave");
    princess->playStandbyAnimation({"aniSmile", "aniHair", "aniWow"}, {"P002:0001", "P002:0002"}, 3);
    // Nothing is compared after this wait; the check in `TearDown` still applies to what was
    // logged in it.
    player.wait(30);
}

TEST_F(Characters, KeptPonyLooksGoRoundARingAndTheLatestIsWornAgain) {
    // Nothing has been kept yet, so there is no look to build a pony from.
    EXPECT_EQ(HorseModel::createForSavePage(0), nullptr);
    for (int look = 0; look <= 15; ++look) {
        // Sixteen looks are kept and the last alone has body 4, so finding 4 under `00` below
        // shows that the sixteenth went round to the first place.
        HorseMakeupHelper::saveSelectedItemInBufferModel(Category::Body, look == 15 ? 4 : 0);
        ASSERT_TRUE(HorseMakeupHelper::saveBufferModel());
    }
    EXPECT_EQ(Settings::instance().getInt("P009_makeup_model_no"), 15);
    EXPECT_EQ(Settings::instance().getInt("P009_makeup_model_00_horseBody_"), 4);
    // Keeping a look empties the buffer, where -1 means that nothing is chosen.
    EXPECT_EQ(HorseMakeupHelper::getSelectedItemInBufferModel(Category::Body), -1);

    HorseModel* pony = show(HorseModel::createForMakeupGame());
    pony->onMakeupChanged(Category::Hair, 3, true);
    // No body was chosen on this pony, so "005" comes from body 4 of the latest kept look. Body 0
    // then gives "001" and moves the picture from the upper slot to the lower.
    EXPECT_EQ(worn(pony->getSkeleton(), "clothes04up"), "005");
    EXPECT_EQ(worn(pony->getSkeleton(), "clothes04down"), "");
    pony->onMakeupChanged(Category::Body, 0, true);
    EXPECT_EQ(worn(pony->getSkeleton(), "clothes04up"), "");
    EXPECT_EQ(worn(pony->getSkeleton(), "clothes04down"), "001");
    EXPECT_EQ(pony->playAnimation("aniSpecial03", false, 1), nullptr) << "it is playing already";
}

TEST_F(Characters, DirtPulsesAsAHintAndComesOffUnderTheSponge) {
    HorseModel* pony = show(HorseModel::createForCleanGame());
    ASSERT_EQ(pony->getDirtySpots().size(), 10u);
    const Node* first = pony->getChildByTag(HorseModel::kDirtySpotTag + pony->getDirtySpots().front());
    pony->showDirtySpotTips(true);
    player.wait(0.25f);
    EXPECT_LT(first->getScale(), 0.8f);
    pony->showDirtySpotTips(false);
    // Stopping the hint in mid-pulse must restore the full size at once.
    EXPECT_EQ(first->getScale(), 1);

    Node* sponge = player.add(Node::create());
    // The sponge still lies at the origin, away from the pony, and must clean nothing.
    EXPECT_EQ(pony->updateDirtySpotStatus(sponge), 0);
    int cleaned = 0;
    // Walks a copy, so the loop holds even when cleaning changes the pony's own list.
    for (const int place : std::vector(pony->getDirtySpots())) {
        // The spot's position is in the pony's space, so the pony's own position is added to reach
        // the sponge's.
        sponge->setPosition(kMiddle + pony->getChildByTag(HorseModel::kDirtySpotTag + place)->getPosition());
        EXPECT_TRUE(pony->isPointInBoundingBox(sponge->getPosition(), false));
        cleaned += pony->updateDirtySpotStatus(sponge);
    }
    EXPECT_EQ(cleaned, 10);
    player.wait(0.6f);
    // The spots need a moment to go. What remains is one child and the tufts.
    EXPECT_EQ(pony->getChildrenCount(), 1 + HorseModel::kRoanCount);
}

TEST_F(Characters, DropsTakeSeveralRubsAndCanBeDriedEvenIfShoweredWhileFading) {
    HorseModel* pony = show(HorseModel::createForCleanGame());
    const Node* towel = player.add(Node::create());
    const auto rubsUntilDry = [&] {
        int rubs = 0;
        // Counts rubs until no drop is left; the count must lie between 6 and 10.
        for (; !pony->getWaterDrops().empty(); ++rubs)
            pony->updateWaterDropStatus(towel, {0, -200, 1366, 968}, 16);
        return rubs;
    };
    pony->initWaterDrop();
    EXPECT_NEAR(rubsUntilDry(), 8, 2);
    // Wets the pony again right after the last rub, while the dried drops are still fading out.
    pony->initWaterDrop();
    player.wait(1);
    // Of the two tens, one is the dirty spots, which this test leaves alone, and the other the new
    // drops. Old drops that stayed behind, or new ones removed by the old fade, would change the
    // sum.
    EXPECT_EQ(pony->getChildrenCount(), 1 + HorseModel::kRoanCount + 10 + 10);
    EXPECT_NEAR(rubsUntilDry(), 8, 2);
}

TEST_F(Characters, TheScissorsTakeThreeTuftsOrWhatIsLeft) {
    HorseModel* pony = show(HorseModel::createForCleanGame());
    QVLayer* scissors = player.add(QVLayer::create());
    scissors->setContentSize({2, 2});
    EXPECT_TRUE(pony->findRoansToCut(scissors).empty());
    pony->removeRoan(0);
    // With tuft 0 gone, 3 + 3 + 2 cuts take all the rest, and the last cut has to make do with
    // two.
    for (const size_t expected : {3u, 3u, 2u}) {
        const int aim = pony->getRoans().back();
        // Half of the 2 by 2 size is taken off, so that the middle of the scissors meets the tuft.
        scissors->setPosition(pony->getRoanPositionWorld(aim) - Vec2(1, 1));
        const std::vector<int> cut = pony->findRoansToCut(scissors);
        ASSERT_EQ(cut.size(), expected);
        // The tuft aimed at comes first, before the neighbours cut with it.
        EXPECT_EQ(cut.front(), aim);
        for (const int tuft : cut)
            pony->removeRoan(tuft);
    }
    EXPECT_TRUE(pony->getRoans().empty());
}

TEST_F(Characters, ThePonyHasAClipForEveryToolInEveryState) {
    HorseModel* pony = show(HorseModel::createForCleanGame());
    // Each row gives a state and the clips expected in it. Mess alone decides the comb clip here,
    // while the dryer clip differs in all three rows.
    const struct {
        bool messy, showered;
        const char *dryer, *comb;
    } states[] = {{true, false, "aniDryer05", "aniComb01"},
                  {false, true, "aniDryer01", "aniComb02"},
                  {false, false, "aniDryer04", "aniComb02"}};
    for (const auto& state : states) {
        // Set afresh in each round, because the towel and shower calls at its end leave the pony
        // showered and no longer messy.
        pony->setMessy(state.messy);
        pony->setShowered(state.showered);
        // The argument must make no difference to the clip that is chosen.
        for (const bool messyLook : {false, true}) {
            pony->playHairdryerAnimationInCleanGame(messyLook);
            EXPECT_EQ(pony->getSkeleton()->getPlayingAnimationName(1), state.dryer);
        }
        pony->playCombAnimationInCleanGame();
        EXPECT_EQ(pony->getSkeleton()->getPlayingAnimationName(1), state.comb);
        pony->playTowelAnimationInCleanGame();
        pony->playShowerAnimationInCleanGame();
        EXPECT_TRUE(pony->isShowered() && !pony->isMessy());
    }
}

TEST_F(Characters, MatchingPartsHatchTheirPetWhichLikesAMealOnlyIfItLikedBothCourses) {
    Pet* pet = eggWithParts(5, 5);
    std::vector<std::string> reports;
    pet->setEggJumpEndCallBack([&](Node*) { reports.push_back("jumped"); });
    pet->setChangeEndCallBack([&](bool formed) { reports.push_back(formed ? "formed" : "odd"); });
    pet->setPetDrinkOrEatEndCallBack([&](Node*, Pet::Meal meal, bool liked) {
        reports.push_back(std::string(liked ? "liked " : "disliked ") + (meal == Pet::kDrink ? "drink" : "food"));
    });
    pet->playEggJumpAni();
    player.wait(6);
    pet->changePetsFromEgg();
    player.wait(4);
    pet->playDrinkAni(draggedItem(3), false);
    player.wait(6);
    // This call passes true where the drink passed false, yet the food must be disliked as well,
    // since the drink before it was.
    pet->playEatFoodAni(draggedItem(1), true);
    player.wait(6);
    EXPECT_EQ(reports, (std::vector<std::string>{"jumped", "formed", "disliked drink", "disliked food"}));
    EXPECT_EQ(pet->getPetNo(), 5);
    // Jumping, hatching and eating must bring the pet back to where it was put.
    EXPECT_EQ(pet->getPosition(), kMiddle);
}

TEST_F(Characters, MixedOrMissingPartsHatchMischief) {
    for (Pet* egg : {eggWithParts(5, 6), show(Pet::create())}) {
        // Starts as true, so the check for false also proves that the callback was called.
        bool formed = true;
        egg->setChangeEndCallBack([&](bool result) { formed = result; });
        egg->changePetsFromEgg();
        player.wait(1.5f);
        EXPECT_FALSE(formed);
        // Numbers above `kLastMagicPet` belong to the mischief makers, whose clip depends on which
        // of them hatched.
        EXPECT_GT(egg->getPetNo(), Pet::kLastMagicPet);
        EXPECT_EQ(egg->getSkeleton()->getAnimationName(1), egg->getPetNo() == Pet::kWitch ? "aniWitch" : "aniMonster");
    }
}

TEST_F(Characters, EveryCreatureGreetsAndFidgetsButFallsSilentAtTheEnd) {
    EXPECT_EQ(Pet::create(0), nullptr);
    // `kWitch` is the highest number, so the one after it gives null, as 0 does.
    EXPECT_EQ(Pet::create(Pet::kWitch + 1), nullptr);
    for (int number = 1; number <= Pet::kWitch; ++number)
        show(Pet::create(number))->setPetClickEvent();
    player.wait(1);
    // All the creatures are on the stage together, yet the greeting is heard once rather than once
    // for each.
    EXPECT_EQ(player.audio().timesPlayed("common26"), 1);
    Director::instance().notifications().post(PBase::kShowCompletedNotification);
    // Clears the record after the notification, so that the final count holds later sounds alone,
    // while the creatures must still be moving.
    player.audio().forget();
    player.wait(4.3f);
    for (Pet* pet : player.findAll<Pet>())
        EXPECT_NE(pet->getSkeleton()->getPlayingAnimationName(1), "") << pet->getPetNo();
    EXPECT_EQ(soundsPlayed(), 0u);
}

} // namespace
} // namespace vellora
