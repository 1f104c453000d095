/*
 * Builds a finished creature from its number and runs its behaviour and meals. The idle loops on
 * one track while greetings, fidgets, tap answers and meals play on the action track. Most clips
 * go through `playPetAniAndSound`, which drops a request while its track is busy; drinking and
 * eating cut in directly. `setPetClickEvent` must follow a successful `init(number)` to start the
 * greeting, the timer and the taps. A meal stores whether it was liked, and the end of its clip
 * reports that to the owner.
 */
#include "common/characters/Pet.h"

#include "common/Common.h"
#include "common/characters/Acting.h"
#include "common/scene/PBase.h"
#include "engine/actions/Actions.h"
#include "engine/input/NotificationCenter.h"
#include "engine/scene/Director.h"
#include "framework/nodes/QVSprite.h"
#include "framework/utils/QVUtils.h"

namespace vellora {

namespace {

constexpr int kGlowZ = 10;
constexpr int kCreatureZ = 100;
constexpr int kPotionZ = 100;
constexpr int kTapHeartsZ = 100;
constexpr int kHeartsZ = 5000;
constexpr float kStandbySeconds = 5;
constexpr float kAfterMealSeconds = 7;
constexpr float kToMouthSeconds = 0.3f;
constexpr float kPotionMagnification = 1.2f;
constexpr Vec2 kTapHeartsOffset{-90, 0};
constexpr const char* kHeartsFile = "particles/heartsmall.plist";
constexpr const char* kMouthBone = "drink";

constexpr const char* kPetClips[] = {"aniMove1", "aniHappy", "aniMove2", "aniJump"};
/// From the first monster on.
constexpr const char* kMischiefStems[] = {"game/skeleton/p003/monster1", "game/skeleton/p003/monster3",
                                          "game/skeleton/p003/witch"};

struct ClipSound {
    const char* clip;
    const char* key;
};
constexpr ClipSound kClipSounds[] = {
    {"aniWitch", "Common:0026"},
    {"aniMonster", "Common:0027"},
    {"aniHappy", "Common:0028"},
    {"aniUnhappy", "P005:0006"},
};

// Clips that are not in the table, such as aniJump and aniMove1, share the last key.
const char* soundOf(const std::string& clip) {
    for (const ClipSound& sound : kClipSounds)
        if (clip == sound.clip)
            return sound.key;
    return "Common:0037";
}

/// The node that is seen in place of a dragged item, which from now on stays where it is.
Node* releaseFollower(const Node& item) {
    // Null when the user object is not a node, so callers have to check the result.
    auto* follower = dynamic_cast<Node*>(item.getUserObject());
    if (QVBase* base = QVBase::convertToQVBase(follower))
        base->followNode(nullptr);
    return follower;
}

} // namespace

std::string Pet::magicPetStem(int number) {
    return QVUtils::stringAddInt("game/skeleton/p005/magicpet/animal", number, 3);
}

void Pet::initProperty() {
    setContentSize(kSize);
    setAnchorPoint({0.5f, 0.5f});
    setAnchorIgnoredForPosition(false);
}

// Magic pets draw from four clips; a monster or the witch has just one.
bool Pet::init(int number) {
    if (!QVLayer::init())
        return false;
    initProperty();
    if (!initCreature(number))
        return false;
    if (number <= kLastMagicPet)
        m_standbyClips.assign(std::begin(kPetClips), std::end(kPetClips));
    else
        m_standbyClips = {number == kWitch ? "aniWitch" : "aniMonster"};
    return true;
}

bool Pet::initCreature(int number) {
    // This range also keeps the index into the mischief stems valid: 14 gives 0 and 16 gives 2.
    if (number < 1 || number > kWitch)
        return false;
    m_creature = QVSkeletonAnimation::createWithFile(number <= kLastMagicPet ? magicPetStem(number)
                                                                             : kMischiefStems[number - kFirstMonster]);
    if (!m_creature)
        return false;
    // Must be set before the glow is made, which depends on the number.
    m_petNo = number;
    initPetsLight();
    m_creature->setPosition(kSkeletonPoint);
    m_creature->setToSetupPose();
    m_creature->playAnimation(kIdleClip, true, kIdleTrack);
    addChild(m_creature, kCreatureZ, number);
    return true;
}

void Pet::initPetsLight() {
    m_glow = m_petNo <= kLastMagicPet ? QVSprite::create("game/03_minigame/P005/chongwuguang.png") : nullptr;
    if (!m_glow)
        return;
    m_glow->setPosition(kSize.toVec2() / 2.0f);
    addChild(m_glow, kGlowZ);
    // One round takes 5 + 4 + 1 + 4 + 1 = 15 s, starting with the glow fully shown.
    m_glow->runAction(repeatForever(sequence(delay(5), fadeOut(4), delay(1), fadeIn(4), delay(1))));
}

void Pet::setLightVisible(bool visible) {
    if (m_glow)
        m_glow->setVisible(visible);
}

void Pet::onEnter() {
    QVLayer::onEnter();
    // Silences the pet when the game is completed. `onExit` takes the observer off again, so the
    // callback, which holds a bare pointer to the pet, does not outlive its time in the scene.
    Director::instance().notifications().addObserver(this, PBase::kShowCompletedNotification,
                                                     [this](void*) { setPetPlaySound(false); });
}

void Pet::onExit() {
    Director::instance().notifications().removeObserver(this, PBase::kShowCompletedNotification);
    QVLayer::onExit();
}

// A pet without a creature counts as busy, which keeps callers from using the null skeleton.
bool Pet::isBusy() const {
    return !m_creature || isActing(*m_creature);
}

void Pet::setPetClickEvent() {
    if (!m_creature)
        return;
    petStandbyAnimation(kStandbySeconds);
    m_creature->noClickMoveEffect();
    m_creature->setOnClick([this](Node*, QVTouchEvent*) { petAnimaClickCallBack(); });
    m_creature->runActionDelay(0.5f, [this] { playFirstClip(); });
}

void Pet::petStandbyAnimation(float interval) {
    schedule("standby", interval, [this](float) { startPlayAnimationUpdate(); });
}

void Pet::playFirstClip() {
    if (m_petNo <= kLastMagicPet)
        playPetAniAndSound("aniJump", false, kActionTrack);
    else
        playNotCompletedAniAndSound();
}

void Pet::playNotCompletedAniAndSound() {
    playPetAniAndSound(m_petNo == kWitch ? "aniWitch" : "aniMonster", false, kActionTrack);
}

// Monsters and the witch skip the busy check here, as `playPetAniAndSound` makes its own check of
// the track.
void Pet::playRandomClip() {
    if (m_petNo > kLastMagicPet)
        playNotCompletedAniAndSound();
    else if (!isBusy())
        playPetAniAndSound(kPetClips[QVUtils::randomInt(std::ssize(kPetClips))], false, kActionTrack);
}

void Pet::startPlayAnimationUpdate() {
    if (isBusy() || m_standbyClips.empty())
        return;
    // Remembers the last index so that the next draw can avoid repeating that clip.
    m_lastStandbyClip = drawOtherIndex(m_standbyClips.size(), m_lastStandbyClip);
    playPetAniAndSound(m_standbyClips[static_cast<size_t>(m_lastStandbyClip)], false, kActionTrack);
}

// A tap during a clip is ignored as a whole, so hearts do not pile up under quick tapping.
void Pet::petAnimaClickCallBack() {
    if (isBusy())
        return;
    playRandomClip();
    if (m_petNo <= kLastMagicPet)
        addParticles(kHeartsFile, m_creature, m_creature->getBonePosition(kMouthBone) + kTapHeartsOffset, kTapHeartsZ,
                     ParticleSystem::PositionType::Free);
}

void Pet::playPetAniAndSound(const std::string& clip, bool loop, int track) {
    // Checked before the sound, so that no sound is heard for a clip that does not start.
    if (!m_creature || !m_creature->getPlayingAnimationName(track).empty())
        return;
    if (clip != kIdleClip)
        playPetSoundWithKey(soundOf(clip));
    m_creature->playAnimation(clip, loop, track);
}

void Pet::playPetSoundWithKey(const std::string& key) const {
    if (m_soundOn)
        Common::sound.play(key);
}

// Needs a creature. The result is the mouth's place at the moment of the call; it does not follow
// later movement.
Vec2 Pet::mouthIn(const Node& space) const {
    return space.convertToNodeSpace(m_creature->getBoneWorldPosition(kMouthBone));
}

void Pet::addHearts(Vec2 offset) {
    addParticles(kHeartsFile, this, mouthIn(*this) + offset, kHeartsZ);
}

void Pet::playPetsAniWithChooseFoodAndWater(bool liked) {
    playPetAniAndSound(liked ? "aniHappy" : "aniUnhappy", false, kActionTrack);
}

void Pet::playDrinkAni(QVSprite* potion, bool liked) {
    QVSkeletonAnimation* bottle = QVSkeletonAnimation::createWithFile(
        QVUtils::stringAddInt("game/skeleton/p005/mgPotion/mgPotion", potion->getTag(), 2));
    // Tested before the potion is touched, so on failure it stays visible and can still be
    // dragged.
    if (!m_creature || !bottle)
        return;
    m_drinkLiked = liked;
    potion->setMoveAble(false);
    potion->setVisible(false);
    if (Node* follower = releaseFollower(*potion))
        follower->setVisible(false);

    bottle->setCompleteListener([bottle](int, int) { playDrinkCompleted(bottle); });
    // The bottle takes over the hidden potion's place and size in the pet's own space, enlarged by
    // 1.2: a potion seen at scale 0.5 gives a bottle at 0.6.
    bottle->setPosition(convertToNodeSpace(potion->getPositionWorld()));
    bottle->setScale(potion->getScaleInNode(this).x * kPotionMagnification);
    addChild(bottle, kPotionZ);
    // Runs when the bottle reaches the mouth after 0.3 s. The pet starts to drink 1 s later, so
    // that the pouring is seen first.
    const auto pour = [this, bottle] {
        bottle->playAnimation("aniMgPotion02", false, kIdleTrack);
        Common::sound.play("P005:0004");
        runActionDelay(1, [this] { onPlayPetsDrinkAni(); });
    };
    bottle->runAction(sequence(moveTo(kToMouthSeconds, mouthIn(*this)), call(pour)));
}

// Replaces whatever the action track is playing, so a fidget cannot swallow the drink.
void Pet::onPlayPetsDrinkAni() {
    m_creature->playAnimation("aniDrink", false, kActionTrack);
}

// The food itself stays put and its follower is what flies to the mouth. The follower is released
// even when the method then returns early.
void Pet::playEatFoodAni(QVSprite* food, bool liked) {
    Node* morsel = releaseFollower(*food);
    if (!m_creature || !morsel || !morsel->getParent())
        return;
    m_eatLiked = liked;
    food->setMoveAble(false);
    food->stopAllActions();

    // The morsel belongs to another parent and its action may outlast the pet, hence the weak
    // reference.
    const auto bite = [pet = Weak<Pet>(this)] {
        if (!pet)
            return;
        if (pet->m_eatLiked)
            pet->addHearts({0, 0});
        pet->m_creature->playAnimation("aniEat", false, kActionTrack);
        Common::sound.play("P005:0003");
    };
    // The target is in the space of the morsel's parent, because that is the space `moveTo` works
    // in.
    morsel->runAction(
        sequence(moveTo(kToMouthSeconds, mouthIn(*morsel->getParent())), call(bite), fadeOut(0.3f), hideSelf()));
}

// Clips other than drinking and eating are ignored. Hearts for a liked drink appear here, at the
// end, while those for liked food came with the bite.
void Pet::onPetSkeletonCompleted(int track) {
    const std::string clip = m_creature->getAnimationName(track);
    if (clip != "aniDrink" && clip != "aniEat")
        return;
    const Meal meal = clip == "aniDrink" ? kDrink : kEat;
    // Eating starts the timer for further random clips; drinking does not.
    if (meal == kEat)
        schedule("afterMeal", kAfterMealSeconds, [this](float) { onPetPlayAniTimer(); });
    else if (m_drinkLiked)
        addHearts({0, 0});
    // Works on a copy, so the owner may set another callback from inside this one. A liked drink
    // reports true at once, but liked food after a disliked drink reports false.
    if (const DrinkOrEatEndCallBack callback = m_onMealEnd)
        callback(m_creature, meal, m_drinkLiked && (meal == kDrink || m_eatLiked));
}

} // namespace vellora
