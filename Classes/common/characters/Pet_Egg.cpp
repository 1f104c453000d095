/*
 * Takes a pet from egg to creature. The chosen parts are separate skeletons, bound to bones of the
 * egg and tagged with the number of the pet they belong to; the ear's number, kept in `m_earNo`,
 * is what the others are judged by. `changePetsFromEgg` shakes the egg and raises smoke, and under
 * the smoke `removePetPartsSkeleton` swaps the egg and its parts for one creature. That is the pet
 * itself when the parts all share the ear's number, and a randomly drawn troublemaker otherwise.
 */
#include "common/characters/Pet.h"

#include "common/Common.h"
#include "common/characters/Acting.h"
#include "engine/actions/Actions.h"
#include "framework/utils/QVUtils.h"

#include <algorithm>

namespace vellora {

namespace {

constexpr int kEggZ = 10;
constexpr int kMagicZ = 2000;
constexpr float kMischiefSeconds = 7;
constexpr float kMischiefScale = 0.7f;
constexpr Vec2 kMischiefOffset{0, 50};
constexpr Vec2 kHeartsOffset{100, 20};
constexpr ClipChance kWiggles[] = {{"aniMove1", 5}, {"aniMove2", 5}};

struct PartLook {
    const char* name; ///< In the part's files, and of the egg's bone that carries it.
    // Weighed against the egg's own 10: ears, wings and tail, at 2 or 3, lie behind it, and the
    // feet, at 50, in front.
    int z;
    Vec2 sparkle; ///< From where the egg stands.
};

/// In the order of `Pet::Part`.
constexpr PartLook kParts[] = {
    {"ear", 2, {0, 330}},
    {"wing", 3, {0, 200}},
    {"feet", 50, {0, 0}},
    {"tail", 3, {155, 70}},
};

/// What hatches from parts that do not belong together.
int drawMischief() {
    const int draw = QVUtils::randomInt(100);
    if (draw < 35)
        return Pet::kFirstMonster;
    return draw > 35 && draw < 70 ? Pet::kSecondMonster : Pet::kWitch;
}

} // namespace

bool Pet::init() {
    m_egg = QVLayer::init() ? QVSkeletonAnimation::createWithFile("game/skeleton/p005/magicpet/egg") : nullptr;
    if (!m_egg)
        return false;
    initProperty();
    m_egg->setToSetupPose();
    m_egg->setPosition(kSkeletonPoint);
    m_egg->setCompleteListener([this](int track, int) { onEggSkeletonCompleted(track); });
    m_egg->playAnimation(kIdleClip, true, kIdleTrack);
    addChild(m_egg, kEggZ);
    noClickMoveEffect();
    setOnClick([this](Node*, QVTouchEvent*) { onClickPetSkeleton(); });
    return true;
}

void Pet::playEggJumpAni() {
    if (!m_egg)
        return;
    Common::sound.play("P005:0015");
    m_egg->playAnimation("aniJump", false, kIdleTrack);
}

// The jump took the idle loop's place on the same track, so a new loop has to be started once it
// ends. The clip's name is checked because the listener hears of other clips too.
void Pet::onEggSkeletonCompleted(int track) {
    if (!m_egg || m_egg->getAnimationName(track) != "aniJump")
        return;
    m_egg->playAnimation("aniIdle02", true, kIdleTrack);
    // The local copy keeps the function alive even if it sets another callback while it runs.
    if (const EggJumpEndCallBack callback = m_onEggJumpEnd)
        callback(m_egg);
}

void Pet::onClickPetSkeleton() {
    // A hatched pet whose click is refused here falls through to the branch below, which finds its
    // part slots empty and moves nothing.
    if (m_hatched && m_formed && QVUtils::canClick("righPetsClick", 2500)) {
        if (isBusy())
            return;
        playPetAniAndSound("aniHappy", false, kActionTrack);
        addHearts(kHeartsOffset);
    } else if (QVUtils::canClick("petsclick", 1500)) {
        std::ranges::for_each(m_parts, playPetPartsMoveAni);
    }
}

void Pet::playPetPartsMoveAni(QVSkeletonAnimation* part) {
    if (part && !isActing(*part))
        part->playAnimation(drawClip(kWiggles), false, kActionTrack);
}

void Pet::changePart(Part part, int number) {
    QVSkeletonAnimation* old = m_parts[part];
    // Choosing the part that is already worn does nothing, so it neither reloads nor sounds again.
    if (!m_egg || (old && old->getTag() == number))
        return;
    // The new part is loaded before the old one goes, so a failed load leaves the egg as it was.
    QVSkeletonAnimation* fresh = creatSkeletonFromFile(part, number);
    if (!fresh)
        return;
    if (old) {
        m_egg->removeBindNode(old);
        old->removeFromParent();
    }
    m_parts[part] = fresh;
    fresh->playAnimation(kIdleClip, true, kIdleTrack);
    // Set only after the new ear is in place. Parts put on earlier are not judged again now, but
    // `removePetPartsSkeleton` compares them all with this number.
    if (part == kEar)
        m_earNo = number;
}

QVSkeletonAnimation* Pet::creatSkeletonFromFile(Part part, int number) {
    const PartLook& look = kParts[part];
    QVSkeletonAnimation* limb = QVSkeletonAnimation::createWithFile(magicPetStem(number) + look.name);
    if (!limb)
        return nullptr;
    limb->setToSetupPose();
    limb->setPosition(kSkeletonPoint);
    addChild(limb, look.z, number);
    Common::sound.play("P005:0002");
    addParticles("particles/004magic.plist", this, kSkeletonPoint + look.sparkle, kMagicZ,
                 ParticleSystem::PositionType::Free);
    // Ears set the standard and are not judged themselves; until there are ears, -1 leaves the
    // other parts without a verdict.
    if (part != kEar && m_earNo != -1)
        replacePetSkeletonAfter(limb);
    m_egg->bindNodeToBone(limb, look.name, {0, 0}, true, 0, true);
    return limb;
}

void Pet::replacePetSkeletonAfter(QVSkeletonAnimation* part) {
    // The tag is the number given to `addChild`, so this asks whether the part is of the same pet
    // as the ears. With ears of pet 3, a wing of pet 3 fits and one of pet 5 does not.
    const bool fits = part->getTag() == m_earNo;
    Common::sound.play(fits ? "P005:0016" : "P005:0006");
    m_egg->playAnimation(fits ? "aniHappy" : "aniHate", false, kActionTrack);
    playPetPartsMoveAni(part);
}

void Pet::changePetsFromEgg() {
    constexpr float kStep = 0.2f;
    constexpr Vec2 kShake{10, 0};
    // The moves are -10, +10, +10 and -10, which add up to zero, so the pet ends where it began
    // after 0.8 s.
    runAction(sequence(moveBy(kStep, -kShake), moveBy(kStep, kShake), moveBy(kStep, kShake), moveBy(kStep, -kShake)));
    creatParticleFromChange();
}

void Pet::creatParticleFromChange() {
    Common::sound.play("P005:0005");
    Node* smoke = QVUtils::playParticle("particles/smoke.plist", this, kMagicZ, false);
    // The swap hangs on the smoke's actions, so without smoke it has to be made at once.
    if (!smoke) {
        removePetPartsSkeleton();
        return;
    }
    // The swap comes at 0.2 + 0.7 = 0.9 s, just after the 0.8 s shake and while the smoke is at
    // its largest. The smoke then fades, and the first clip starts at 1.3 s.
    smoke->runAction(sequence(delay(0.2f), scaleTo(0.7f, 1.3f), call([this] { removePetPartsSkeleton(); }), delay(0.1f),
                              fadeOut(0.3f), hideSelf(), call([this] { playFirstClip(); })));
}

void Pet::removePetPartsSkeleton() {
    if (!m_egg)
        return;
    // An empty slot counts as a mismatch, so an unfinished egg does not hatch into the pet.
    m_formed = std::ranges::all_of(m_parts, [this](const Node* part) { return part && part->getTag() == m_earNo; });
    m_hatched = initCreature(m_formed ? m_earNo : drawMischief());
    // The egg and its parts have not been removed yet, so they stay when no creature can be made.
    if (!m_hatched)
        return;
    if (!m_formed) {
        m_creature->setScale(kMischiefScale);
        m_creature->setPosition(kSkeletonPoint + kMischiefOffset);
        schedule("mischief", kMischiefSeconds, [this](float) { onPlayWitchAniTimer(); });
    }
    m_creature->setTag(m_earNo);
    m_creature->noClickMoveEffect();
    m_creature->setOnClick([this](Node*, QVTouchEvent*) { petAnimaClickCallBack(); });
    m_creature->setCompleteListener([this](int track, int) { onPetSkeletonCompleted(track); });

    // The callback may drop the last other reference to this pet, and its members are still needed
    // below.
    const Handle<Node> self = this;
    if (const ChangeEndCallBack callback = m_onChangeEnd)
        callback(m_formed);
    // The slots are emptied before the parts are removed, so later taps meet null instead of a
    // part that is gone.
    for (Node* part : std::exchange(m_parts, {}))
        if (part)
            part->removeFromParent();
    std::exchange(m_egg, nullptr)->removeFromParent();
}

} // namespace vellora
