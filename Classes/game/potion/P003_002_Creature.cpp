/*
 * Turns the bottle into the creature that the potion has earned. `gameOverCallBack` runs one chain
 * on the bottle, from the shake and the smoke to `appearPet`, which decodes the scene's argument
 * and puts the creature in the bottle's place. Whether the result makes a pet decides the rest: a
 * pet gets the light, a greeting and an unlock, a mishap only the sorry voice. In both cases the
 * bar gets its stars and the next button appears.
 */
#include "game/potion/P003_002.h"

#include "common/Common.h"
#include "common/characters/Acting.h"
#include "common/characters/Pet.h"
#include "common/characters/PrincessModel.h"
#include "common/rewards/ProgressBar.h"
#include "common/saves/GameManager.h"
#include "common/scene/Idling.h"
#include "engine/actions/Actions.h"
#include "game/potion/PotionRoom.h"

namespace vellora {

namespace {

constexpr int kPetZ = 20;
constexpr int kMagicZ = 2000;
constexpr float kPetScale = 0.6f;
/// The bar only carries the stars to the reward.
constexpr Vec2 kBarOutOfSight{-100, -100};

/// From the bottle to the creature.
Vec2 offsetOf(int creature) {
    switch (creature) {
    case Pet::kFirstMonster:
        return {29, 98};
    case Pet::kSecondMonster:
        return {-6, 98};
    case Pet::kWitch:
        return {24, 101};
    default:
        return {0, 107};
    }
}

} // namespace

void P003_002::gameOverCallBack() {
    m_princess->getSkeleton()->stopAnimation(kActionTrack);
    m_princess->playAnimation("aniMagic", false, kActionTrack);

    Node* room = m_potionBottle->getParent();
    const Vec2 place = m_potionBottle->getPositionWorld();
    // The swings widen from 10 to 30 over 2 s and end at 0, so the bottle stands upright when it
    // shrinks. With 0.1 s for shrinking and 1.2 s of smoke, the creature appears after 3.3 s.
    TimedAction* shake = sequence(rotateTo(0.2f, 10), rotateTo(0.4f, -10), rotateTo(0.4f, 20), rotateTo(0.4f, -20),
                                  rotateTo(0.4f, 30), rotateTo(0.2f, 0));
    const auto puff = [room, place] {
        playParticle("particles/smoke.plist", room, place + Vec2(0, 20), kMagicZ);
        Common::sound.play("P003:0019");
    };
    const auto reveal = [this, room, place] {
        playParticle("particles/change02.plist", room, place, kMagicZ);
        appearPet();
    };
    m_potionBottle->runAction(sequence(shake, call(puff), scaleTo(0.1f, 0), delay(1.2f), call(reveal)));
}

void P003_002::appearPet() {
    const Potion outcome = brewed();
    // Without a creature the stars, the voice and the next button still come, so the player is not
    // stuck here.
    if (Pet* pet = Pet::create(outcome.creature())) {
        pet->setPosition(m_potionBottle->getPosition() + offsetOf(outcome.creature()));
        pet->setScale(kPetScale);
        // Saved before the bounce begins, so that 0.6 is the scale on record.
        pet->saveCurrentScale();
        playItemBounceEffect(pet, 0.15f);
        m_sceneLayout->addChild(pet, kPetZ);
        pet->setPetClickEvent();
        pet->setLightVisible(false);
        pet->runAction(potion::hover());
    }

    initProgressBar(kBarOutOfSight);
    m_progressBar->setProgressStarNum(outcome.stars);
    if (outcome.makesPet()) {
        showLight();
        startPlayAnimationUpdate();
        GameManager::sharedGameManager()->setPetsUnLock(outcome.creature());
    } else {
        faillAnimUpdate();
    }
    showNextButton();
}

void P003_002::showLight() {
    Node* light = m_sceneLayout->getSubNode("light");
    light->setVisible(true);
    light->setScale(0.8f);
    light->setPosition(light->getPosition() + Vec2(-5, -60));
    light->runAction(glowing(1.5f));
    light->runAction(potion::hover());
}

void P003_002::exclaim(const char* voice) {
    // A princess who is already acting is left alone, and the voice is dropped too. The pointer is
    // kept for a second, so `voice` must outlive the call, as a literal does.
    if (isActing(*m_princess->getSkeleton()))
        return;
    runActionDelay(1, [this, voice] {
        m_princess->playAnimation("aniWow", false, kActionTrack);
        Common::sound.play(voice);
    });
}

void P003_002::saveNodeIntoAtlas() {
    if (brewed().makesPet())
        setNodeIntoAtlas(AtlasType::Pet, brewed().creature());
}

} // namespace vellora
