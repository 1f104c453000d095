#pragma once

#include "game/kit/FQBase.h"
#include "game/kit/FQScrollBase.h"

namespace vellora {

/// The crown workshop: one of ten crowns, in one of two colours, with stones set into its slots. One stone earns a
/// star, a full crown two, and a full crown without any kind twice three.
class P007 : public FQBase, public FQScrollBase {
public:
    enum Category { kCrowns, kColors, kStones, kCategoryCount };
    static constexpr int kCrownCount = 10;
    static constexpr int kStoneKinds = 7;

    static Scene* createScene(void* data) { return sceneWith<P007>(data); }
    bool init() override;
    void onEnterTransitionDidFinish() override;
    GameNumber getGameNumber() const override { return GameNumber::Crown; }

    /// The crown being designed; its children are its slots.
    QVSprite* getCrown() const { return m_crown; }

    /// Stores a crown's picture and stones in the settings, and builds a sprite from them; null for an empty place.
    static void saveDIYCrown(QVSprite* crown, int place);
    static QVSprite* creatDIYCrown(int place);

protected:
    void onNpcTalkEndCallBack() override;
    void onSnapshotBefore() override;
    void onSnapshotClosed() override;
    void saveNodeIntoAtlas() override;

    bool testConditionToOneStar() override;
    bool testConditionToTwoStar() override;
    bool testConditionToThreeStar() override;
    void onDesignFinished() override { disableMenu(); }
    void readyToShow() override;
    void saveDIYContent(int place) override { saveDIYCrown(m_crown, place); }
    void coverFirstWhenOverflow() override;

    FQBase* getInstanceNode() override { return this; }
    std::string getBgFramePath(int level) override { return getMenuBackgroundInLayout(level); }
    Rect getScrollRect(int level) override { return getMenuWindowInLayout(level); }
    std::vector<std::string> getItemSlotPathVector(int level) override;
    std::vector<std::string> getItemContentPathVector(int level) override;
    int getItemSpace(int level) override;

    void scrollLevel2ShowEnded(FQScrollLayer* list) override;
    void itemClickByLevel_2(FQScrollLayer* list, QVTouchEvent* event) override;
    bool onItemMoveStartByLevel_2(FQScrollLayer* list, QVTouchEvent* event) override;
    bool onItemMovingByLevel_2(FQScrollLayer* list) override;
    bool onItemMovEndedByLevel_2(FQScrollLayer* list, QVTouchEvent* event) override;

private:
    static constexpr int kSparkleZ = 2000;

    // The menu
    void initLockStatus();
    bool isLocked(FQScrollLayer* list, QVTouchEvent* event);
    void onItemClick(int index, FQScrollLayer* list);

    // The crown
    QVSprite* crownAt(int index) const;
    void changeCrown(int index, bool withEffects);
    void changeCrownColor(int color, bool withEffects);
    void sparkleOnCrown();
    void showInColor(QVSprite* sprite, const char* suffix) const;

    // Its stones
    static std::vector<QVSprite*> slotsOf(const Node* crown);
    static void cleanAllStone(QVSprite* crown);
    void preProccessStone();
    std::string mappingStoneFileNameByIndex(int kind) const;
    QVSprite* firstEmptySlot() const;
    int nextGemIndex();
    void setStone(QVSprite* slot, int kind);
    bool changeStone(FQScrollLayer* list);
    void changeStoneByClick(FQScrollLayer* list);
    void flashSlot(const std::string& particles, QVSprite* slot);
    void flashEmptySlot();
    void flashEverySlot();

    int m_color = 0;
    int m_gemCounter = 0; ///< The slot that the next tapped stone takes on a full crown.
    QVSprite* m_crown = nullptr;
    bool m_dragFlashDue = false;
    bool m_clickHintShown = false;
};

} // namespace vellora
