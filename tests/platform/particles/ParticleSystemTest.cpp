/*
 * Builds emitters from small property lists and watches their particles by pixel and by count.
 * Speeds and times are chosen so that a particle's place, size and colour after a given wait
 * follow from simple sums. The rest concerns what happens around the motion: moving the emitter,
 * hiding it, finishing, restarting, and reading files with extreme or malformed values.
 */
#include "engine/particles/ParticleSystem.h"

#include "engine/actions/Actions.h"
#include "rig/Folders.h"
#include "rig/Machine.h"
#include "rig/Pixels.h"

namespace vellora {
namespace {

/// An emitter of a white picture twice as wide as high.
ParticleSystem* emitterOf(std::initializer_list<std::pair<const char*, double>> numbers, std::string more = {}) {
    savePicture("spark.png", Image(8, 4, ink::kWhite));
    // Each number becomes a key with a real value and is added behind whatever the caller passed
    // as raw text, so a test can mix both forms.
    for (const auto& [key, value] : numbers)
        more += formatText("<key>%s</key><real>%g</real>", key, value);
    return ParticleSystem::create(writeScratchFile(
        "spark.plist", "<plist><dict><key>picture</key><string>spark.png</string>" + more + "</dict></plist>"));
}

TEST(ParticleSystem, FliesGrowsAndChangesColour) {
    Machine machine;
    ParticleSystem* system = machine.add(emitterOf(
        {{"burst", 1},
         {"rate", 0},
         {"life", 2},
         {"direction", 0},
         {"speed", 100},
         {"gravityY", -100},
         {"size", 20},
         {"endSize", 60},
         {"angle", 90}},
        "<key>colors</key><array><string>#ff0000</string></array><key>endColor</key><string>#0000ff</string>"));
    system->setPosition(200, 200);
    // One frame lets the burst happen, so the particle's age counts from here.
    machine.frame();
    machine.wait(1);
    // After 1 of its 2 seconds the colour is halfway from red to blue. It flew 100 to the right
    // and fell 100 / 2 = 50. Its size is halfway from 20 to 60, so 40 by 20, and the turn of 90
    // degrees makes that 20 by 40.
    const Rect spark = extentOf(machine.draw(), {128, 0, 128, 255}, 4);
    EXPECT_NEAR(spark.midX(), 300, 2);
    EXPECT_NEAR(spark.midY(), 150, 2);
    EXPECT_NEAR(spark.width, 20, 1);
    EXPECT_NEAR(spark.height, 40, 1);
}

TEST(ParticleSystem, LeavesFreeParticlesBehindAndCarriesRelativeOnes) {
    Machine machine;
    ParticleSystem* system = machine.add(emitterOf({{"burst", 1}, {"rate", 0}, {"size", 8}}));
    system->setPosition(100, 100);
    machine.frame();
    system->setPosition(300, 100);
    // The particle stays where it was born: 8 by 4 around (100, 100).
    EXPECT_EQ(extentOf(machine.draw(), ink::kWhite), Rect(96, 98, 8, 4));

    // The change also takes hold of the particle already in flight, which now follows the emitter
    // to 300. White at an opacity of 100 over black gives 100.
    system->setPositionType(ParticleSystem::PositionType::Relative);
    system->setOpacity(100);
    EXPECT_TRUE(shows(machine.draw(), {{100, 100, ink::kBlack}, {300, 100, {100, 100, 100, 255}}}));
}

TEST(ParticleSystem, EmitsWhileHiddenAndStaysUsefulWhenFinished) {
    Machine machine;
    ParticleSystem* system = machine.add(emitterOf({{"rate", 20}, {"duration", 0.52}}));
    system->setVisible(false);
    machine.wait(0.8f);
    // 20 a second for 0.52 seconds makes 10.4, so 10 whole particles.
    EXPECT_EQ(system->getParticleCount(), 10);

    machine.wait(1);
    EXPECT_TRUE(system->isFinished());
    bool hatched = false;
    // A finished system remains an ordinary node on the stage, and its actions still have to run.
    system->runAction(call([&] { hatched = true; }));
    machine.frame();
    EXPECT_TRUE(hatched);

    system->restart();
    system->setAutoRemoveOnFinish(true);
    machine.wait(0.8f);
    // The count starts afresh after a restart; it does not add to the earlier 10.
    EXPECT_EQ(system->getParticleCount(), 10);
    machine.wait(1);
    // This time the system takes itself off the stage once its last particle is gone.
    EXPECT_EQ(machine.scene().getChildrenCount(), 0);
}

TEST(ParticleSystem, SurvivesAbsurdFilesAndRefusesBrokenOnes) {
    Machine machine;
    // The values are close to the largest float, so sums with them overflow. The capacity still
    // has to limit the count to 7.
    ParticleSystem* flood = machine.add(emitterOf({{"rate", 1e30}, {"capacity", 7}, {"speed", 3e38}, {"swirl", 3e38}}));
    machine.add(emitterOf({{"life", 0}, {"burst", 5}, {"fadeIn", -1}, {"fadeOut", 9}}));
    machine.add(emitterOf({{"capacity", -3}}));
    machine.wait(0.2f);
    // Drawing is part of the test, since the odd numbers reach the renderer as well.
    machine.draw();
    EXPECT_EQ(flood->getParticleCount(), 7);

    // A letter that is no hexadecimal digit spoils the whole file, and so does an unclosed tag.
    EXPECT_EQ(emitterOf({}, "<key>endColor</key><string>#12345g</string>"), nullptr);
    EXPECT_EQ(emitterOf({}, "<key>"), nullptr);
    EXPECT_TRUE(machine.logged("spark.plist"));
    EXPECT_EQ(ParticleSystem::create("nowhere.plist"), nullptr);
}

} // namespace
} // namespace vellora
