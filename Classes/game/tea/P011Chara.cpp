/*
 * Seats a character's model and drives its clips: the plain idle clip loops on one track, while
 * fidgets and performances play once on the action track. Idling is a cycle in which a pause ends
 * in a random clip, whose completion, reported by the skeleton's listener, loops the idle clip and
 * starts the next pause. A performance stops the cycle, takes over the listener and starts the
 * idling anew when its clip ends. Voices and seat offsets depend on the model's number.
 */
#include "game/tea/P011Chara.h"

#include "common/Common.h"
#include "common/characters/Acting.h"
#include "engine/actions/Actions.h"
#include "framework/nodes/QVSprite.h"
#include "game/tea/P011Chair.h"
#include "game/tea/P011Constants.h"

#include <algorithm>

namespace vellora {
namespace {

constexpr int kLoopTrack = 30;
constexpr float kIdlePause = 5;
constexpr int kIdlePauseTag = 11002;

enum class Kind { Princess, MaleGuest, FemaleGuest, Dog, Cat };

struct Traits {
    Kind kind;
    Vec2 seatOffset; ///< From the chair's position to the model's.
    const char* tapVoice;
    const char* thanks;
};

const Traits& traitsOf(const ModelBase& model) {
    static constexpr Traits kPrincess{Kind::Princess, {0.7f, -341.5f}, "P011:0001_princess", "P011:0004_princess"};
    static constexpr Traits kPrince{Kind::MaleGuest, {1, -220}, "P011:0013_prince", "P011:0003_prince"};
    static constexpr Traits kLady{Kind::FemaleGuest, {0, -220}, "P011:0012_otherprincess", "P011:0002_otherprincess"};
    static constexpr Traits kDog{Kind::Dog, {0, -210}, "P011:0011", "P011:0032"};
    static constexpr Traits kCat{Kind::Cat, {0, -210}, "P011:0010", "P011:0031"};
    // Model numbers start at 1: number 4 reads entry 3, the first of three female guests.
    static constexpr const Traits* kByModelNo[] = {&kPrincess, &kPrince, &kPrince, &kLady,
                                                   &kLady,     &kLady,   &kDog,    &kCat};
    // A model exists only for the numbers of the model table.
    return *kByModelNo[model.getModelNo() - 1];
}

} // namespace

// Stores the pointers, not the text, so the names have to outlive the character. A negative count
// adds nothing.
void P011Chara::setIdleAniNames(const char* const* names, int count) {
    m_idleAniNames.insert(m_idleAniNames.end(), names, names + std::max(count, 0));
}

void P011Chara::setClickAniNames(const char* const* names, int count) {
    m_clickAniNames.insert(m_clickAniNames.end(), names, names + std::max(count, 0));
}

bool P011Chara::isPrincess() const {
    return traitsOf(*m_model).kind == Kind::Princess;
}

bool P011Chara::isMaleGuest() const {
    return traitsOf(*m_model).kind == Kind::MaleGuest;
}

bool P011Chara::isFemaleGuest() const {
    return traitsOf(*m_model).kind == Kind::FemaleGuest;
}

bool P011Chara::isDog() const {
    return traitsOf(*m_model).kind == Kind::Dog;
}

bool P011Chara::isCat() const {
    return traitsOf(*m_model).kind == Kind::Cat;
}

Vec2 P011Chara::getMouthPosition() const {
    return m_model->getSkeleton()->getBoneWorldPosition(BONE_NAME_MOUTH);
}

void P011Chara::putToChair(P011Chair* chair) {
    // Comes before the new links: if this character already has the chair, clearing sets its own
    // m_chair to null, and the lines below put it back.
    chair->clearChara();
    chair->setChara(this);
    m_chair = chair;

    m_model->followNode(nullptr);
    m_model->stopAllActions();
    m_model->setScale(m_scaleFactor);
    m_model->setLocalZOrder(kSeatedZ);
    m_model->setPosition(chair->getSprite()->getPosition() + traitsOf(*m_model).seatOffset);
}

void P011Chara::startIdleAnimations() {
    const auto idle = [this] {
        playIdleClip(true);
        playIdleAnimations();
    };
    // An action rather than a direct call, because perform gets here from inside its own listener,
    // which would otherwise be replaced while it runs. Stopping the model's actions before the
    // next frame cancels the start.
    m_model->runAction(call([this, idle] {
        m_idleStopped = false;
        idle();
        // The looping clip has a track of its own; its rounds must not restart the pause.
        m_model->getSkeleton()->setCompleteListener([idle](int track, int) {
            if (track == kActionTrack)
                idle();
        });
    }));
}

void P011Chara::playIdleAnimations() {
    if (m_idleStopped)
        return;
    const auto fidget = [this] {
        m_model->getSkeleton()->stopAllAnimation();
        m_model->playAnimation(anyOf(m_idleAniNames), false, kActionTrack);
    };
    // Keeps a single pause pending, so a repeated call restarts the wait instead of adding a
    // second fidget.
    m_model->stopActionByTag(kIdlePauseTag);
    m_model->runAction(tagged(kIdlePauseTag, sequence(delay(kIdlePause), call(fidget))));
}

void P011Chara::stopIdleAnimations() {
    m_idleStopped = true;
    m_model->getSkeleton()->setCompleteListener({});
    m_model->getSkeleton()->stopAllAnimation();
}

void P011Chara::stopAllActions() {
    m_model->stopAllActions();
    stopIdleAnimations();
}

void P011Chara::playIdleClip(bool loop) {
    m_model->playAnimation(kIdleClip, loop, kLoopTrack);
}

// onEnd runs only when the clip completes: another performance, or a stop, replaces the listener
// and drops it.
void P011Chara::perform(const std::string& clip, std::function<void()> onEnd) {
    stopAllActions();
    m_model->playAnimation(clip, false, kActionTrack);
    m_model->getSkeleton()->setCompleteListener([this, onEnd = std::move(onEnd)](int track, int) {
        if (track != kActionTrack)
            return;
        if (onEnd)
            onEnd();
        startIdleAnimations();
    });
}

void P011Chara::playClickAnimation() {
    perform(anyOf(m_clickAniNames), [this] { m_isBusying = false; });
}

void P011Chara::playClickSound() const {
    Common::sound.play(traitsOf(*m_model).tapVoice);
}

void P011Chara::playEatingSound() const {
    Common::sound.play("P011:0007");
}

void P011Chara::playDrinkingSound() const {
    Common::sound.play("P011:0008");
}

void P011Chara::playEatDrinkOverSound() const {
    Common::sound.play(traitsOf(*m_model).thanks);
}

} // namespace vellora
