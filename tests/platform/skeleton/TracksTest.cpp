/*
 * Drives clips by calling update() on a node that is on no stage, so each test decides exactly how
 * much time passes. Listeners write event texts and completed laps into one string, which step()
 * returns and empties, so every expectation covers a single step. The tests check both that record
 * and the pose left in the bones and slots.
 */
#include "Puppet.h"
#include "skeleton/SkeletonNode.h"

#include <gtest/gtest.h>

#include <utility>

namespace vellora {
namespace {

struct SkeletonTracks : testing::Test {
    SkeletonTracks() {
        node->setEventListener([this](int, const skeleton::Event& event) { m_heard += event.text + " "; });
        node->setCompleteListener(
            [this](int track, int lap) { m_heard += node->getCurrent(track)->clip->name + std::to_string(lap) + " "; });
    }

    /// What the listeners hear during a step.
    std::string step(float seconds) {
        node->update(seconds);
        // The exchange empties the record, so nothing heard in one step shows up in the next.
        return std::exchange(m_heard, {});
    }
    std::string playing(int track) const { return node->getCurrent(track) ? node->getCurrent(track)->clip->name : ""; }
    float walked() const { return node->findBone("root")->worldPosition().x; }
    float handTurn() const { return node->findBone("hand")->local.rotation; }

    Handle<SkeletonNode> node = Handle<SkeletonNode>::adopt(new SkeletonNode(puppet::load()));

private:
    std::string m_heard;
};

TEST_F(SkeletonTracks, KeysEaseAndDoNothingBeforeTheFirst) {
    node->playClip(0, "eased", false);
    // Before the key at 1 the root stays put, and "hold" keeps 10 until 2. The curve then reaches
    // only an eighth of the way at half time: 20 + 80 x 0.125 = 30.
    for (const float expected : {0, 10, 10, 20, 30, 100}) {
        step(0.5f);
        EXPECT_NEAR(walked(), expected, 0.01);
    }
}

TEST_F(SkeletonTracks, AHigherTrackOverridesOnlyWhatItKeysAndThePosePersists) {
    node->findSlot("body")->alpha = 0.25f;
    // The highest track is started first, so that its number and not the order of the calls must
    // decide.
    node->playClip(30, "wave", true);
    node->playClip(0, "walk", true);
    node->playClip(2, "hide", false);
    step(0.25f);
    EXPECT_EQ(walked(), 25);
    // The walk alone would give 720 x 0.25 = 180.
    EXPECT_EQ(handTurn(), 40);
    EXPECT_EQ(node->findSlot("body")->attachment->name, "other");
    // The clip "hide" keys the alpha of the hat but not of the body, so the value set by hand
    // survives.
    EXPECT_EQ(node->findSlot("body")->alpha, 0.25f);

    EXPECT_FALSE(node->playClip(0, "unknown", false));
    node->clearTrack(30);
    step(0.5f);
    // With the wave gone, the walk shows through again at 0.75: 720 x 0.75 = 540.
    EXPECT_EQ(handTurn(), 540);
    EXPECT_FALSE(node->findSlot("body")->attachment);

    node->clearTracks();
    EXPECT_EQ(step(5), "");
    // Clearing the tracks stops time but resets nothing; the root stays where the walk left it.
    EXPECT_EQ(walked(), 75);
    EXPECT_EQ(node->findSlot("hat")->alpha, 0.25f);
}

TEST_F(SkeletonTracks, AOneShotCompletesOnceInItsLastPose) {
    // The wave is replaced before any step, and so never reports completion.
    node->playClip(1, "wave", false);
    node->playClip(1, "walk", false);
    node->playClip(2, "still", false);
    // A step of zero still tells the event at time 0, and a clip without length completes at once.
    EXPECT_EQ(step(0), "left still1 ");
    EXPECT_EQ(step(0.5f), "right ");
    EXPECT_EQ(step(3), "walk1 ");
    EXPECT_EQ(playing(1), "");
    EXPECT_EQ(walked(), 100);
    EXPECT_EQ(step(3), "");
}

TEST_F(SkeletonTracks, ALoopTellsEveryLapButAJumpOnlyItsLast) {
    node->playClip(0, "walk", true);
    // The end of a lap is also time 0 of the next, hence the second "left".
    EXPECT_EQ(step(1), "left right walk1 left ");
    EXPECT_EQ(step(2.25f), "right walk2 left right walk3 left ");
    // A jump over thousands of laps tells only the last one in full and then the start of the
    // current one, while the lap number still counts them all.
    EXPECT_EQ(step(10000), "left right walk10003 left ");
    EXPECT_EQ(walked(), 25);
}

TEST_F(SkeletonTracks, TimeMayStandStillJumpOrRunBackwards) {
    skeleton::TrackEntry* entry = node->playClip(0, "walk", true);
    // Setting the time by hand skips the event at 0.5 without telling it.
    entry->time = 0.75;
    node->setTimeScale(0);
    EXPECT_EQ(step(1), "");
    EXPECT_EQ(walked(), 75);

    node->setTimeScale(-1);
    // Running backwards is silent. A loop wraps, 0.75 - 1.25 = -0.5 showing the pose at 0.5, while
    // a one-shot stops at 0.
    EXPECT_EQ(step(1.25f), "");
    EXPECT_EQ(walked(), 50);
    entry->loop = false;
    EXPECT_EQ(step(3), "");
    EXPECT_EQ(walked(), 0);
}

TEST_F(SkeletonTracks, QueuedClipsFollowEachOther) {
    // On an empty track a queued clip starts right away.
    node->queueClip(1, "wave", true);
    step(1.5f);
    node->queueClip(1, "hide", false);
    node->queueClip(1, "eased", false);
    node->queueClip(1, "walk", false, 0.5f);
    // The looping wave first finishes its lap, at 2 seconds. "hide" then runs its full second, but
    // "eased" only half of one, because the walk was queued with a delay of 0.5.
    for (const char* expected : {"wave", "hide", "hide", "hide", "hide", "eased", "eased", "walk"}) {
        step(0.25f);
        EXPECT_EQ(playing(1), expected);
    }

    node->queueClip(1, "hide", false);
    // Playing a clip directly also throws away what was queued, so nothing follows the wave.
    node->playClip(1, "wave", false);
    EXPECT_EQ(step(1), "wave1 ");
    EXPECT_EQ(playing(1), "");
}

TEST_F(SkeletonTracks, AMixBlendsOutOfTheClipBefore) {
    node->setMix("walk", "wave", 0.25f);
    node->playClip(0, "walk", true);
    node->playClip(0, "wave", true);
    step(0.125f);
    // Halfway through the mix both clips count equally. The walk goes on meanwhile and stands at
    // 720 x 0.125 = 90.
    EXPECT_NEAR(handTurn(), (90 + 40) / 2, 1e-3);
    step(0.125f);
    EXPECT_EQ(handTurn(), 40);
}

TEST_F(SkeletonTracks, AListenerMayReplaceItselfAndAnyClip) {
    std::string heard;
    node->playClip(1, "wave", false);
    node->playClip(2, "hide", false);
    // The long name does not fit inside a string object, so reading it after the listener has
    // replaced itself shows whether the running function was kept alive. Both clips end in the
    // same step, but the hide is cleared by then and must not report; otherwise the new listener
    // would add a 2.
    node->setCompleteListener([&, name = std::string(100, 'x')](int, int) {
        node->setCompleteListener([&](int track, int) { heard += std::to_string(track); });
        node->clearTracks();
        node->playClip(1, "wave", false);
        heard += name.front();
    });
    step(1);
    EXPECT_EQ(playing(1), "wave");
    step(1);
    EXPECT_EQ(heard, "x1");
}

TEST_F(SkeletonTracks, AListenerMayFreeTheNode) {
    const Weak<SkeletonNode> watched = node.get();
    node->playClip(0, "walk", true);
    node->playClip(1, "wave", false);
    // This drops the only owning handle in the middle of update(), which must not touch the node
    // after the listener returns, though more laps and another track are due.
    node->setCompleteListener([&](int, int) { node.reset(); });
    watched->update(3);
    EXPECT_FALSE(watched);
}

} // namespace
} // namespace vellora
