// What the rooms rely on in the people and the animals, beyond the clips and slots that they ask for by name.

#include "rig/Machine.h"
#include "skeleton/SkeletonNode.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <set>

namespace vellora {
namespace {

using Names = std::set<std::string>;

constexpr const char* kPrincess = "princess/princess";

// Plays clips on the baked skeletons and checks the resulting poses, where agreement between parts
// matters and a list of names would not show it.
class Cast : public testing::Test {
protected:
    static Handle<SkeletonNode> load(const std::string& name) {
        const std::string stem = "game/skeleton/" + name;
        return SkeletonNode::create(skeleton::Data::load(stem + ".json", stem + ".atlas"));
    }

    // A slot counts as in view when it has an attachment and is not fully transparent. Its place
    // plays no part.
    static Names slotsInView(const SkeletonNode& node) {
        Names names;
        for (const skeleton::Slot& slot : node.getPose().slots()) {
            if (slot.attachment && slot.alpha > 0)
                names.insert(slot.data->name);
        }
        return names;
    }

    Machine machine;
};

TEST_F(Cast, EveryoneDrinksAtTheTablesHeightForAsLongAsTheCupIsAway) {
    struct Sitter {
        const char* name;
        float belowChair, shortestDrink;
    };
    for (const Sitter& sitter :
         {Sitter{kPrincess, 341.5f, 3.7f}, Sitter{"fguest/fguest4", 220, 2}, Sitter{"mguest/mguest", 220, 2},
          Sitter{"dog/dog", 210, 4}, Sitter{"cat/cat", 210, 2}}) {
        SCOPED_TRACE(sitter.name);
        const auto node = load(sitter.name);
        ASSERT_TRUE(node);
        ASSERT_TRUE(node->findBone("mouth") && node->getData()->findClip("aniDrink"));
        // The mouth must be 40 to 90 above the chair's offset: for the princess, between 381.5 and
        // 431.5 above her origin.
        EXPECT_NEAR(node->findBone("mouth")->worldPosition().y - sitter.belowChair, 65, 25);
        EXPECT_GE(node->getData()->findClip("aniDrink")->duration, sitter.shortestDrink);
    }
}

TEST_F(Cast, TheDrinkingHandShowsNothingElseAndCoversTheDrinkersOwn) {
    // The forearm belongs to it, since it reaches over the table for the cup.
    const Names handAndCup{"foreR",   "glove01", "dress05", "cup",     "handR",
                           "glove03", "glove07", "glove08", "glove09", "glove010"};
    for (const char* name : {kPrincess, "fguest/fguest4", "mguest/mguest"}) {
        SCOPED_TRACE(name);
        // Two copies of one skeleton: one drinks, the other shows just the arm with the cup.
        const auto drinker = load(name), hand = load(name);
        ASSERT_TRUE(drinker && hand);
        // Gives the drinker a pose away from rest before the drink starts, while the hand starts
        // fresh. Their cups must meet all the same, so the drinking clip has to set whatever the
        // idle has moved.
        drinker->playClip(30, "aniIdle", true);
        drinker->update(1.1f);
        drinker->clearTracks();

        drinker->playClip(1, "aniDrink", false);
        hand->playClip(1, "aniDrinkHand", false);
        // Compares the two at 0, 0.7, 1.4 and 2.1 seconds. The first step of 0 checks the very
        // first pose.
        for (float step : {0.f, 0.7f, 0.7f, 0.7f}) {
            drinker->update(step);
            hand->update(step);
            for (const std::string& slot : slotsInView(*hand))
                EXPECT_TRUE(handAndCup.contains(slot)) << slot;
            const Vec2 apart = drinker->findBone("cup")->worldPosition() - hand->findBone("cup")->worldPosition();
            EXPECT_LT(std::abs(apart.x) + std::abs(apart.y), 0.1f);
        }
        EXPECT_TRUE(slotsInView(*hand).contains("cup"));
    }
}

TEST_F(Cast, ThePrincessAsksForTheGloveOfEachHandPose) {
    const std::map<std::string, std::string> poseOfGlove{{"glove012", "rest"}, {"glove07", "open"},
                                                         {"glove08", "point"}, {"glove09", "flat"},
                                                         {"glove010", "hold"}, {"glove011", "flat"}};
    const auto princess = load(kPrincess);
    ASSERT_TRUE(princess);
    std::string glove = "glove012";
    // Follows the clips' events, whose text names the glove to wear.
    princess->setEventListener([&](int, const skeleton::Event& event) { glove = event.text; });
    const skeleton::Slot& hand = *princess->findSlot("handR");

    for (const skeleton::Clip& clip : princess->getData()->clips) {
        if (clip.name == "aniTalk")
            continue;
        // Cuts a wave short after a second, so that each clip starts from a hand that another clip
        // has posed.
        princess->playClip(1, "aniWave", false);
        princess->update(1);
        princess->playClip(1, clip.name, false);
        while (princess->getCurrent(1)) {
            princess->update(0.037f);
            // The hand on view must fit the glove asked for last. A glove missing from the map
            // makes at() throw, which fails the test. Two gloves, glove09 and glove011, share the
            // pose "flat".
            ASSERT_EQ(hand.attachment, princess->getPose().findAttachment(hand, poseOfGlove.at(glove))) << clip.name;
        }
        EXPECT_EQ(glove, "glove012") << clip.name;
    }
}

TEST_F(Cast, ThePonysMudCanBeReachedWithFoamInEveryPose) {
    constexpr float kMargin = 20;
    const auto pony = load("p009/horse/horse02");
    ASSERT_TRUE(pony);
    for (const skeleton::Clip& clip : pony->getData()->clips) {
        pony->playClip(1, clip.name, false);
        while (pony->getCurrent(1)) {
            pony->update(0.1f);
            for (const skeleton::Bone& bone : pony->getPose().bones()) {
                if (!bone.data->name.starts_with("dirty"))
                    continue;
                // Tries the points 20 to the right, left, above and below each patch of mud, not
                // just its centre, so a patch at the very edge of the box fails.
                for (Vec2 aside : {Vec2(kMargin, 0), Vec2(-kMargin, 0), Vec2(0, kMargin), Vec2(0, -kMargin)})
                    ASSERT_TRUE(pony->polygonContains("box", bone.worldPosition() + aside))
                        << clip.name << " " << bone.data->name;
            }
        }
    }
}

TEST_F(Cast, TheEggStaysOutOfItsShellOnceItHasJumped) {
    const auto egg = load("p005/magicpet/egg");
    ASSERT_TRUE(egg);
    EXPECT_TRUE(slotsInView(*egg).contains("shell"));
    // One egg plays these in turn and is never reset, so the later clips start from what the jump
    // left. The exact set of slots also catches extra parts besides the shell.
    for (const char* clip : {"aniJump", "aniIdle02", "aniHappy", "aniHate"}) {
        egg->playClip(0, clip, false);
        while (egg->getCurrent(0))
            egg->update(0.1f);
        EXPECT_EQ(slotsInView(*egg), (Names{"shadow", "egg", "eyes", "mouth"})) << clip;
    }
}

} // namespace
} // namespace vellora
