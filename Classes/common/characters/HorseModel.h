#pragma once

#include "common/characters/SoundGuard.h"
#include "common/saves/HorseMakeupHelper.h"
#include "framework/nodes/QVLayer.h"
#include "framework/skeleton/QVSkeletonAnimation.h"

namespace vellora {

/// The pony: dressed up, or to be washed. The layer has no size of its own, and the skeleton is at its origin.
class HorseModel : public QVLayer {
public:
    /// The files of the pony that is dressed up, without their extensions.
    static constexpr const char* kDressedSkeleton = "game/skeleton/p009/horse/horse01";
    /// For `createForSavePage`: the plain pony, and the look being made.
    static constexpr int kDefaultLook = -2;
    static constexpr int kBufferLook = -1;
    static constexpr int kRoanCount = 9;
    /// The tags of the tufts, spots and drops are these plus their index.
    static constexpr int kRoanTag = 8000;
    static constexpr int kDirtySpotTag = 8100;
    static constexpr int kWaterDropTag = 8200;

    /// In the latest kept look, which it also copies to the buffer. Each of the three is null on failure.
    static HorseModel* createForMakeupGame();
    /// In the kept look of that number; null when there is none yet.
    static HorseModel* createForSavePage(int look);
    /// Messy, with tufts in its mane and dirt on its coat.
    static HorseModel* createForCleanGame();
    static int getLatestModelNo() { return HorseMakeupHelper::getLatestModelNo(); }

    void onExit() override;
    /// The owner schedules it; it lets the pause between make-up sounds run out.
    void update(float seconds) override;

    QVSkeletonAnimation* getSkeleton() const { return m_skeleton; }
    /// A clip that is not to loop is not started again while it plays; that gives null.
    skeleton::TrackEntry* playAnimation(const std::string& clip, bool loop, int track);
    /// Plays a random clip at once, and then at this interval.
    void repeatRandomAnimation(float interval);

    // Dressing up

    /// Shows an item, without saving it; `animate` adds the pony's reaction and the sounds.
    void onMakeupChanged(HorseMakeupCategory category, int item, bool animate);
    /// Plays the sound unless the last one was less than 1.5 s ago.
    void playMakeupSound(const std::string& key);
    /// The picture of one part of an item; that of nothing when there is no such picture.
    static std::string getMakeupFileName(HorseMakeupCategory category, int item, int part);

    // Washing

    /// Whether the mane is tousled, and whether the pony is wet; they choose its clips.
    bool isMessy() const { return m_messy; }
    void setMessy(bool messy) { m_messy = messy; }
    bool isShowered() const { return m_showered; }
    void setShowered(bool showered) { m_showered = showered; }
    /// The indices of what is still on the pony. A roan is a tuft of its mane.
    const std::vector<int>& getDirtySpots() const { return m_dirtySpots; }
    const std::vector<int>& getWaterDrops() const { return m_waterDrops; }
    const std::vector<int>& getRoans() const { return m_roans; }

    void playIdleAnimationInCleanGame();
    /// Leaves the pony showered and no longer messy; always true.
    bool playShowerAnimationInCleanGame();
    void playTowelAnimationInCleanGame();
    /// `messyLook` is for a mane that has not been combed yet.
    void playHairdryerAnimationInCleanGame(bool messyLook);
    void playCombAnimationInCleanGame();

    /// Freshens the drops that are left, and adds new ones until there are ten.
    void initWaterDrop();
    /// Takes off the dirt near the node's position, and gives how many spots that was.
    int updateDirtySpotStatus(const Node* sponge);
    /// Rubs the drops in a rectangle of the towel's space, by 16 and a random part of `spread`; gives how many went.
    int updateWaterDropStatus(const Node* towel, const Rect& area, int spread);
    /// Starts or stops the pulsing of what is left.
    void showDirtySpotTips(bool on) { showTips(kDirtySpotTag, m_dirtySpots, on); }
    void showWaterDropTips(bool on) { showTips(kWaterDropTag, m_waterDrops, on); }
    /// Whether a point of the skeleton's space, or else of the world, is on the pony.
    bool isPointInBoundingBox(Vec2 point, bool inSkeletonSpace) const;

    /// Where the tuft is, or was.
    Vec2 getRoanPositionWorld(int index) const;
    /// Three tufts, those under the scissors first; none when no tuft is under them.
    std::vector<int> findRoansToCut(QVLayer* scissors) const;
    /// Now and then three places to snip at in a mane that is already cut.
    std::vector<int> findFakeRoansToCut(QVLayer* scissors) const;
    void removeRoan(int index);

private:
    bool initSkeleton(const std::string& stem);
    bool initForMakeupGame();
    bool initForSavePage(int look);
    bool initForCleanGame();
    void playRandomAnimation();

    void restoreSavedMakeupStatus(int look);
    void wear(HorseMakeupCategory category, int item);
    void onHairChanged(int item);
    void onHeadChanged(int item);
    void onDressChanged(int item);
    void onShoeChanged(int item);

    void initMessyHairAndTail();
    void initRoan();
    void initDirtySpot();
    void addBoundSprite(const std::string& file, int tag, const std::string& bone, bool followScale);
    Vec2 worldPositionOf(int tag) const;
    void playClips(std::initializer_list<const char*> clips);
    void showTips(int firstTag, const std::vector<int>& indices, bool on);

    QVSkeletonAnimation* m_skeleton = nullptr;
    bool m_messy = false;
    bool m_showered = false;
    std::vector<int> m_dirtySpots;
    std::vector<int> m_roans;
    std::vector<int> m_waterDrops;
    SoundGuard m_soundGuard;
};

} // namespace vellora
