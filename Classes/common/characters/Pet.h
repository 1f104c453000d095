#pragma once

#include "framework/nodes/QVLayer.h"
#include "framework/skeleton/QVSkeletonAnimation.h"

#include <array>

namespace vellora {

class QVSprite;

/// A magic pet, a monster or the witch; or the egg that one of them hatches from. It is placed by its centre.
///
/// An egg jumps, is given its four parts in any order, and hatches; then the creature drinks and eats.
class Pet : public QVLayer {
public:
    static constexpr Size kSize{310, 400};
    /// Magic pets are 1 to this number.
    static constexpr int kLastMagicPet = 13;
    static constexpr int kFirstMonster = 14;
    static constexpr int kSecondMonster = 15;
    static constexpr int kWitch = 16;

    enum Meal { kDrink = 1, kEat = 2 };
    using EggJumpEndCallBack = std::function<void(QVSkeletonAnimation* egg)>;
    /// `formed` says that all four parts were one pet's, and that pet has hatched.
    using ChangeEndCallBack = std::function<void(bool formed)>;
    /// After eating, `liked` is true only if the drink was liked too.
    using DrinkOrEatEndCallBack = std::function<void(QVSkeletonAnimation* pet, Meal meal, bool liked)>;

    /// An egg.
    static Pet* create() { return make<Pet>(); }
    /// A finished creature; null when there is none of that number.
    static Pet* create(int number) { return make<Pet>(number); }
    /// The path of a magic pet's skeleton and atlas, without their extensions.
    static std::string magicPetStem(int number);
    bool init() override;
    virtual bool init(int number);
    void onEnter() override;
    void onExit() override;

    /// -1 for an egg.
    int getPetNo() const { return m_petNo; }
    /// The creature's skeleton; null for an egg.
    QVSkeletonAnimation* getSkeleton() const { return m_creature; }
    /// The sounds of its clips; on until the game is completed.
    void setPetPlaySound(bool on) { m_soundOn = on; }
    /// The glow behind a magic pet.
    void setLightVisible(bool visible);
    /// Brings a finished creature to life: it greets, fidgets every 5 s and answers taps.
    void setPetClickEvent();
    /// Plays a clip with its sound, unless the track is busy.
    void playPetAniAndSound(const std::string& clip, bool loop, int track);
    void playPetSoundWithKey(const std::string& key) const;

    // The egg

    void setEggJumpEndCallBack(EggJumpEndCallBack callback) { m_onEggJumpEnd = std::move(callback); }
    void setChangeEndCallBack(ChangeEndCallBack callback) { m_onChangeEnd = std::move(callback); }
    void playEggJumpAni();
    /// Each puts on the part of the pet whose number is the sprite's tag.
    void changeEarSkeleton(const Node* sprite) { changePart(kEar, sprite->getTag()); }
    void changeFeetSkeleton(const Node* sprite) { changePart(kFeet, sprite->getTag()); }
    void changeTailSkeleton(const Node* sprite) { changePart(kTail, sprite->getTag()); }
    void changeWingSkeleton(const Node* sprite) { changePart(kWing, sprite->getTag()); }
    /// Hatches in a puff of smoke, which takes 0.9 s.
    void changePetsFromEgg();

    // Feeding. The item is the dragged sprite, and its user object the framework node that is seen following it.

    void setPetDrinkOrEatEndCallBack(DrinkOrEatEndCallBack callback) { m_onMealEnd = std::move(callback); }
    /// Shows what the pet thinks of an offer.
    void playPetsAniWithChooseFoodAndWater(bool liked);
    /// The potion's tag is its number.
    void playDrinkAni(QVSprite* potion, bool liked);
    void playEatFoodAni(QVSprite* food, bool liked);

private:
    enum Part { kEar, kWing, kFeet, kTail, kPartCount };

    /// All skeletons stand in the middle of the bottom edge.
    static constexpr Vec2 kSkeletonPoint{kSize.width / 2, 0};

    void initProperty();
    void initPetsLight();
    bool initCreature(int number);
    bool isBusy() const;
    void playFirstClip();
    /// The one clip of a monster or the witch.
    void playNotCompletedAniAndSound();
    void playRandomClip();
    void petStandbyAnimation(float interval);
    void startPlayAnimationUpdate();
    void petAnimaClickCallBack();
    void addHearts(Vec2 offset);
    Vec2 mouthIn(const Node& space) const;

    void onEggSkeletonCompleted(int track);
    void onClickPetSkeleton();
    void changePart(Part part, int number);
    QVSkeletonAnimation* creatSkeletonFromFile(Part part, int number);
    void replacePetSkeletonAfter(QVSkeletonAnimation* part);
    static void playPetPartsMoveAni(QVSkeletonAnimation* part);
    void creatParticleFromChange();
    void removePetPartsSkeleton();
    void onPlayWitchAniTimer() { playNotCompletedAniAndSound(); }

    void onPlayPetsDrinkAni();
    static void playDrinkCompleted(Node* bottle) { bottle->setVisible(false); }
    void onPetSkeletonCompleted(int track);
    void onPetPlayAniTimer() { playRandomClip(); }

    bool m_formed = false;
    bool m_drinkLiked = false;
    bool m_eatLiked = false;
    bool m_hatched = false;
    bool m_soundOn = true;
    int m_earNo = -1;
    std::vector<std::string> m_standbyClips;
    int m_lastStandbyClip = -1;
    int m_petNo = -1;
    QVSkeletonAnimation* m_egg = nullptr;
    std::array<QVSkeletonAnimation*, kPartCount> m_parts{};
    QVSkeletonAnimation* m_creature = nullptr;
    EggJumpEndCallBack m_onEggJumpEnd;
    ChangeEndCallBack m_onChangeEnd;
    DrinkOrEatEndCallBack m_onMealEnd;
    QVSprite* m_glow = nullptr;
};

} // namespace vellora
