/*
 * Tests how gems settle on an elliptical necklace. A test builds a strand, strings gems on it
 * through the helper below and lets the machine run long enough for the gliding to end. It then
 * compares positions, angles and child counts with geometry worked out by hand. Angles are in
 * radians and count from the lowest point of the ellipse, where the angle is 0.
 */
#include "game/necklace/Gem.h"
#include "game/necklace/Necklace.h"
#include "rig/Machine.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace vellora {
namespace {

const EllipseConfig kSmall(154, 145, 75);
const EllipseConfig kLarge(263, 188, 89.2f);

// The insert angle is asked for before the gem joins, so it is worked out from the gems already
// there. The strand then starts the new gem from that angle.
Gem* string(Necklace* strand, int kind, int index) {
    Gem* gem = Gem::create(kind);
    gem->setAngle(strand->getInsertAngle(index));
    strand->addGem(gem, index);
    return gem;
}

// Takes the offset off again, so that the distance between two gems of different kinds can be
// compared with the sum of their radii.
Vec2 middleOf(const Gem* gem) {
    return gem->getPosition() - Vec2(0, gem->getOffset());
}

TEST(Strand, EveryPictureIsAsLargeAsTheRoomThatItsGemTakes) {
    const Machine machine;
    for (int kind = 0; kind < Gem::kKinds; ++kind) {
        const Gem* gem = Gem::create(kind);
        const Size size = gem->getContentSize();
        EXPECT_NEAR(size.width, 2 * gem->getRadius(), 2) << kind;
        EXPECT_NEAR(size.height * gem->getAnchorPoint().y, gem->getOffset() + gem->getRadius(), 1) << kind;
    }
    EXPECT_EQ(Gem::calcWeight(-1) + Gem::calcRadius(Gem::kKinds), 0);
}

TEST(Strand, ALoneGemLiesAtTheLowestPointAtOnce) {
    Machine machine;
    for (const EllipseConfig& ellipse : {kSmall, kLarge}) {
        Necklace* strand = machine.add(Necklace::create(ellipse));
        for (int kind = 0; kind < Gem::kKinds; ++kind) {
            const Gem* gem = string(strand, kind, 0);
            EXPECT_LT(distanceBetween(gem->getPosition(), {ellipse.getMinor(), 0}), 0.01f) << kind;
            // No frame runs before the next gem is strung or the children are counted, so the
            // removal has to take effect at once.
            strand->delGem(0, true);
        }
        EXPECT_EQ(strand->getChildrenCount(), 0);
    }
}

TEST(Strand, GemsGlideUntilTheyTouchAndBalance) {
    Machine machine;
    Necklace* strand = machine.add(Necklace::create(kLarge));
    // The kinds mirror each other around the 15, so its balanced place is angle 0 and the two ends
    // get opposite angles.
    for (int kind : {5, 0, 15, 0, 5})
        string(strand, kind, strand->getGemCount());
    machine.wait(0.5f);

    // Being a reference, this also shows the strand after the deletions below, when only the last
    // 0 and 5 are left.
    const std::vector<Gem*>& gems = strand->getGems();
    for (size_t index = 1; index < gems.size(); ++index) {
        EXPECT_NEAR(distanceBetween(middleOf(gems[index - 1]), middleOf(gems[index])),
                    gems[index - 1]->getRadius() + gems[index]->getRadius(), 0.3f);
    }
    EXPECT_NEAR(gems[2]->getAngle(), 0, 0.001f);
    EXPECT_NEAR(gems[0]->getAngle(), -gems[4]->getAngle(), 0.003f);
    EXPECT_LT(gems[2]->getLocalZOrder(), gems[1]->getLocalZOrder());

    // A light gem on the right pushes a heavy one to the left by their ratio of weights.
    for (int index : {0, 0, 0})
        strand->delGem(index, true);
    machine.wait(0.5f);
    EXPECT_LT(gems[0]->getAngle(), 0);
    EXPECT_NEAR(distanceBetween(gems[0]->getPosition(), {188, 0}), 27.25f * 0.94f / 2.65f, 0.05f);
}

TEST(Strand, AFullStrandLosesAGemAtAnEndButNeverTheNewOne) {
    Machine machine;
    for (const EllipseConfig& ellipse : {kSmall, kLarge}) {
        Necklace* strand = machine.add(Necklace::create(ellipse));
        for (int round = 0; round < 75; ++round) {
            const std::vector<Gem*> before = strand->getGems();
            // Goes through front, middle and end in turn: with 7 gems the index is 0, 3 and then
            // 7.
            const int index = round % 3 * strand->getGemCount() / 2;
            Gem* gem = string(strand, round * 7 % Gem::kKinds, index);
            machine.wait(0.4f);

            std::vector<Gem*> others = strand->getGems();
            ASSERT_EQ(std::erase(others, gem), 1U);
            // What is left of the old gems must be one unbroken run of the earlier order, so a gem
            // can vanish from an end but not from between two others.
            EXPECT_EQ(std::ranges::search(before, others).size(), others.size());
            EXPECT_EQ(strand->getChildrenCount(), strand->getGemCount());
            for (const Gem* each : strand->getGems()) {
                ASSERT_NEAR(each->getAngle(), each->getNewAngle(), 0.005f);
                EXPECT_LE(std::abs(toDegrees(each->getNewAngle())), ellipse.getEndAngle());
            }
        }
        EXPECT_GT(strand->getGemCount(), 5);
    }
}

TEST(Strand, APointAboveTheEllipsesCentreKeepsItsSide) {
    const Machine machine;
    const Necklace* strand = Necklace::create(kLarge);
    // A quarter turn is about 1.571, so 1.59 lies just beyond the centre, where an arctangent of a
    // plain quotient would change the sign.
    for (float angle : {-1.59f, -0.7f, 0.0f, 1.2f, 1.59f})
        EXPECT_NEAR(strand->getApproximateAngle(kLarge.pointAt(angle)), angle, 0.001f);
}

} // namespace
} // namespace vellora
