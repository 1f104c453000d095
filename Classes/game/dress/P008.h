#pragma once

#include "game/kit/FQBase.h"
#include "game/kit/FQScrollBase.h"

#include <array>

namespace vellora {

class QVSkeletonAnimation;

/// The dress workshop: a style, colours and flowers on the four zones of a dress form, and decorations in four more
/// of its slots. Flowers on bodice and skirt earn a star, two decorations two, and all four three.
class P008 : public FQBase, public FQScrollBase {
public:
    enum Category { kStyles, kColors, kFlowers, kDecorations, kCategoryCount };
    /// The tags of the layout's "zone_" nodes. Left and right are the picture's.
    enum Zone { kLeftSleeve, kRightSleeve, kBodice, kSkirt, kZoneCount };
    static constexpr int kStyleCount = 5;
    static constexpr int kColorCount = 6;
    static constexpr int kFlowerCount = 6;
    static constexpr int kDecorationCount = 7;

    static Scene* createScene(void* data) { return sceneWith<P008>(data); }
    bool init() override;
    void onEnterTransitionDidFinish() override;
    GameNumber getGameNumber() const override { return GameNumber::Dress; }

    /// The fifteen slots that make a dress.
    static const std::vector<std::string>& getAllSlotName();
    /// The file that one of them shows; `QVSprite::kPlaceholderFile` for none.
    const std::string& getSlotPicture(const std::string& slot) const { return m_slotPictures.at(slot); }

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

    FQBase* getInstanceNode() override { return this; }
    std::string getBgFramePath(int level) override { return getMenuBackgroundInLayout(level); }
    Rect getScrollRect(int level) override { return getMenuWindowInLayout(level); }
    std::vector<std::string> getItemSlotPathVector(int level) override;
    std::vector<std::string> getItemContentPathVector(int level) override;
    int getItemSpace(int level) override;
    bool getLevel1Scroll() override { return true; }

    void scrollLeven1Showed(FQScrollLayer* list) override;
    void scrollLevel2ShowEnded(FQScrollLayer* list) override;
    void itemClickByLevel_2(FQScrollLayer* list, QVTouchEvent* event) override;
    bool onItemMoveStartByLevel_2(FQScrollLayer* list, QVTouchEvent* event) override;
    bool onItemMovEndedByLevel_2(FQScrollLayer* list, QVTouchEvent* event) override;

private:
    enum class Change { Style, Color };
    enum class DecorateType { Belt, Wings, Collar, Overskirt, Count };
    /// For each slot, its picture of every colour or flower in the first style, then in the second, and so on.
    using Catalogue = std::map<std::string, std::vector<std::string>>;

    static constexpr int kNoFlower = -1;
    /// The style with a butterfly on its skirt and ornaments on its shoulders.
    static constexpr int kButterflyStyle = 3;
    static constexpr std::array kZoneOrder{kBodice, kSkirt, kLeftSleeve, kRightSleeve};

    // The menu
    void initLockStatus();
    bool isLocked(FQScrollLayer* list, QVTouchEvent* event);
    void onItemClick(int index, FQScrollLayer* list);
    void onClickChangeStyle(int style);
    void onClickChangeColor(int color, const FQScrollLayer* list);
    void onClickChangeFlower(int flower, const FQScrollLayer* list);
    void onClickChangeDecorate(int item);
    void hintAtDragging(const FQScrollLayer* list, bool& shown);
    bool dropOnZone(const FQScrollLayer* list);
    /// The zone node nearest to the sprite and within the distance, or null.
    Node* is_slot_item_interactive(const std::string& prefix, const QVSprite* sprite, float distance) const;

    // The dress. Of the two that change one zone, true means that it shows nothing.
    void initSlotMappingTexture();
    void changeSlotTexture(const std::string& slot, const std::string& file);
    bool changeStyleAndColor(const std::string& zoneSlot, Change kind, int value);
    bool changeFlower(const std::string& flowerSlot, int flower);
    void changeZoneTexture(int style, bool refreshFlowers, bool withEffects);
    void changeZoneColor(int color, bool withSound);
    void changeZoneFlower(int flower);
    void changeDecorate(const std::string& slot, int item);
    bool isEmpty(const std::string& slot) const;
    int countDecorations() const;
    void sparkleAt(const Node* node, Vec2 offset = {0, 0});
    void sparkleOnDress();
    void saveDIYToTemp() const;

    // Its pictures and slots
    void initStyleTextureName();
    void initFlowerTextureName();
    static std::string mappingSlotNameByZoneTag(int zone);
    static std::string mappingFlowerSlotNameByZoneTag(int zone);
    static std::string mappingZoneSlotNameByFlowerSlot(const std::string& flowerSlot);
    static std::string mappingButterflyTexture(int color);
    static std::string mappingRightShoulderTexture(int color);
    static std::string mappingLeftShoulderTexture(int color);
    static std::string mappingDecorateTextureNameByIndex(int item);
    static DecorateType mappingDecorateType(int item);
    static std::string mappingDecorateNameByType(DecorateType type);
    /// The layout's node at which a decoration of that type sparkles.
    Node* mappingDecratePosByType(DecorateType type) const;

    QVSkeletonAnimation* m_dressForm = nullptr; ///< Null from the show on.
    std::map<std::string, std::string> m_slotPictures;
    std::map<std::string, int> m_zoneStyles;
    std::map<std::string, int> m_zoneColors;
    std::map<std::string, int> m_zoneFlowers;
    Catalogue m_zonePictures;
    Catalogue m_flowerPictures;
    bool m_colorHintShown = false;
    bool m_flowerHintShown = false;
};

} // namespace vellora
