#pragma once

#include "common/scene/RunStatics.h"
#include "game/garden/GardenScene.h"

namespace vellora {

/// The garden. The wand clears the weeds, seeds go into five pits, the wand makes them bloom, and the flowers are
/// picked into a basket, which is handed on to the vase.
///
/// User objects link a seed to its blossom, and a blossom to its pit and then, in bloom, to the flower to pick.
class P010_001 : public GardenScene {
public:
    static constexpr int kWeeds = 15;
    static constexpr int kPackets = 8;

    /// The user tags of the weeds, and of a seed that has had enough strokes.
    enum StrokeMark { kUnstroked = 1023, kStroked = 1025 };
    /// The user tags of a pit. The wand starts each stage of growing, and its clip ends it.
    enum PitMark { kEmpty = 1132, kPlanted, kSprouting, kSprouted, kBudding, kBudded, kBlooming, kBloomed };

    static Scene* createScene(void* data) { return sceneWith<P010_001>(data); }

    bool init() override;
    GameNumber getGameNumber() const override { return GameNumber::Garden; }

private:
    enum class Phase { Grass, Flowers };
    enum class TipStage { Grass, Seeds, Blooming };
    /// The user tags of the basket, and of a flower in it.
    enum BasketMark { kBroughtIn = 1134, kNotBroughtIn = 1135, kInBasket = 2235 };

    static constexpr int kHeldZ = 1000;
    static constexpr int kStrokesNeeded = 3;
    static constexpr float kStepProgress = 33;

    static bool hasMark(const QVBase* node, int mark) { return static_cast<int>(node->getUserTag()) == mark; }
    /// Counts a stroke of the wand in the node's user string; true once there have been enough.
    static bool countStroke(QVBase* node, int needed);
    /// Brings a pulsing node back to its size, and leaves its other actions running.
    static void stopPulse(QVLayer* node);
    QVSprite* getPit(int number) const;
    QVSprite* getSeed(int number) const;

    void initEvent();
    void onNpcTalkEndCallBack() override;
    void onPlayTipsTimer() override;

    // The wand

    void initWand();
    bool onToolTouchAble(const QVTouchEvent& event);
    void onToolMoving();
    void onToolTouchEnded();
    void playMagicToolScaleAni(float pause);
    void stopMagicToolScaleAni();
    void onPlayMagicToolScaleAni();

    // The weeds

    void initFlowSkeleton();
    void strokeWeeds(const Rect& workingArea);
    void clearWeed(QVSkeletonAnimation* weed);
    void setCompletedCleanGrass();

    // Planting

    void resetFlowerLayer();
    void onFlowerLayerMoveIn();
    void listenToItem(QVSprite* packet) override;
    void chooseItem(QVSprite* packet) override;
    bool onFlowerScrollItemTouchAble(const QVTouchEvent& event);
    bool onFlowerScrollItemWillMoveTo(QVSprite* packet, QVTouchEvent* event);
    void onFlowerScrollItemTouchEnded(QVSprite* packet, QVTouchEvent* event);
    std::vector<QVSprite*> getEmptyPits() const;
    void clickFlowerIntoPit(QVSprite* packet);
    void onFlowerMoveIntoPit(QVSprite* pit, QVSprite* copy);
    void sow(const QVSprite& pit, const QVSprite& packet);
    void initSeedSkeleton(QVSprite* seed, int kind);
    void checkBothSeedHavingPit();

    // Blooming

    void strokeSeeds(const Rect& workingArea);
    /// Counts a stroke if the two areas meet; true when the seed has had enough.
    static bool cleanSpriteWithTime(const Rect& workingArea, const Rect& seedArea, QVSprite* seed, int needed);
    void playFlowerOpenStep1(QVSprite* pit, QVSprite* seed);
    void playFlowerOpenStep2(QVSprite* pit, QVSprite* seed);
    void playFlowerOpenStep3(QVSprite* pit, QVSprite* seed);
    QVSkeletonAnimation* playStage(QVSprite* pit, QVSprite* seed, PitMark during, PitMark after, const char* suffix);
    void onPlayFlowerAniCompleted(int track, QVSkeletonAnimation* blossom, int kind, PitMark next, const char* suffix);
    void playFlowerOpenAni(QVSkeletonAnimation* blossom, int kind);

    // Picking

    void bringInBasket();
    void listenToBlossom(QVSkeletonAnimation* blossom);
    bool onFlowerSkeletonTouchAble(QVSkeletonAnimation* blossom);
    bool onFlowerSkeletonWillMoveTo(QVSkeletonAnimation* blossom, const QVTouchEvent& event);
    void onFlowerSkeletonTouchEnded(QVSkeletonAnimation* blossom);
    bool onFlowerTouchAble(QVSprite* flower);
    bool onFlowerWillMoveTo() const { return true; }
    void onFlowerTouchEnded(QVSprite* flower, QVSkeletonAnimation* blossom);
    void onFlowerSpriteMoveBack(QVSprite* flower, QVSkeletonAnimation* blossom);
    void putIntoBasket(QVSprite* flower);
    void onFlowerSpriteIntoBloss();
    void onFlowerLayerMoveIntoEnded();
    void startFlowerLayerScale();
    void stopFlowerLayerScale();
    void playFlowerLayerScaleTimer();

    /// The list shows all its packets once in a run of the program.
    static inline bool s_showItemsInScroll = true;
    static inline const bool s_showItemsInScrollTracked = RunStatics::track(s_showItemsInScroll);

    Phase m_phase = Phase::Grass;
    TipStage m_tipStage = TipStage::Grass;
    QVLayer* m_wand = nullptr;
    QVLayer* m_basket = nullptr;
    QVSprite* m_firstSeed = nullptr;
    int m_grassCleared = 0;
    int m_flowersInBasket = 0;
    int m_flowersBloomed = 0;
    int m_seedsPlanted = 0;
};

} // namespace vellora
