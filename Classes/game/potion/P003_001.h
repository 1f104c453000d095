#pragma once

#include "common/menus/LockCategory.h"
#include "common/scene/PBase.h"
#include "game/potion/Potion.h"

namespace vellora {

/// The potion kitchen. The player chooses a pan, and drops into it ingredients of four categories, numbered from 1:
/// crystals, herbs, flowers and potions. The last one of each category counts.
class P003_001 : public PBase {
public:
    static Scene* createScene(void* data) { return sceneWith<P003_001>(data); }
    static bool asyncLoadSceneResource();

    bool init() override;
    GameNumber getGameNumber() const override { return GameNumber::PotionBrewing; }
    /// Goes on to the spell scene, which hands out the reward.
    void onClickNextButton(Node* node, QVTouchEvent* event) override;

    /// Gives the pan list the pictures "<prefix>01.png" and so on.
    void replaceSprite(const std::string& prefix);
    /// The ingredients' frames come with the layout, so there is nothing to set.
    void setDrugFrame() {}

protected:
    void initSceneJson(const std::string& file) override;
    void onNpcTalkEndCallBack() override;
    void onSnapshotBefore() override;
    void onSnapshotClosed() override;

private:
    /// The layout's names for one category, and its prices.
    struct Shelf {
        const char* button;
        const char* panel;
        const char* list;
        const char* items;
        LockCategory lock;
    };

    enum Category { kNoCategory, kCrystal, kHerb, kFlower, kPotion };
    static constexpr int kItemsPerList = 5;
    /// From a panel's place below the screen into view.
    static constexpr Vec2 kPanelRise{0, 185};
    static constexpr float kPanelSeconds = 0.3f;

    static const Shelf& shelf(int category);
    static LockCategory getLockCa(int category);
    /// Whether the node stands at the height that it has saved.
    static bool isInPlace(const QVBase* node);

    void initSceneUI();
    void initLock();
    QVLayer* getCurUI() const;
    void setPanelsVisible(bool visible);
    void morphJudge();

    // Items of either kind

    /// Whether the touch is in the list's window, on an item that is the player's; `onBought` follows a purchase.
    bool mayTake(Node* item, QVTouchEvent* event, QVScrollLayer* list, LockCategory lock, TouchCallback onBought);
    static bool startsPull(const QVTouchEvent& event, const QVScrollLayer& list);
    /// Keeps the item's copy, if there is one, above the finger, and notes whether that is over the named layer.
    void followFinger(const Node* item, const QVTouchEvent& event, const char* dropArea);
    /// Ends a drag. Gives the copy if it is over the drop area; otherwise it flies back.
    QVSprite* dropCopy(Node* item, QVScrollLayer* list);

    // The pan

    void initPans();
    QVScrollLayer* panList() const;
    void itemPanAnima();
    void breathingAnima(Node* item, int rounds);
    void stopAnima() { m_hintStopped = true; }
    bool onPanTouchAble(Node* item, QVTouchEvent* event);
    bool onPanWillMoveTo(Node* item, QVTouchEvent* event);
    void onPanTouchEnded(Node* item);
    void onItemChick(Node* item);
    void initPanAnimation(bool tapped, const Node* item);
    void hiddenPan(int number);
    void pushAnimation(bool tapped);
    void shlefDownCallBack();

    // The ingredients

    void initCategoryButtons();
    void initMaterialTouch();
    QVScrollLayer* listOf(const Node* item) const;
    void onSetMixedChick(const Node* button);
    void popAnimation(const std::string& panelName);
    bool onScrollItemTouchAble(Node* item, QVTouchEvent* event);
    bool onScrollItemWillMoveTo(Node* item, QVTouchEvent* event);
    void onScrollItemTouchEnded(Node* item);
    /// Takes the ingredient or its frame.
    void onPotionChick(Node* item);

    // Brewing

    void setPushMaterial(QVSprite* copy, int category, int ingredient, bool tapped);
    void sink(QVSprite* copy, int category, int ingredient, bool tapped);
    void pour(QVSprite* copy, int ingredient, bool tapped);
    void setMedicinePush(int category, int ingredient);
    void bubbleUp(int category, int ingredient);
    void pulseUnusedCategory();
    static void playEnterWaterSound(int category);
    void setNextButton();

    QVLayer* m_panLayer = nullptr;
    bool m_hintStopped = false;
    int m_currentShelf = kNoCategory; ///< The category whose panel is up.
    PotionChoices m_choices{};
    int m_panNumber = 0; ///< 0 until a pan is chosen.
    Node* m_smokeParticle = nullptr;
    int m_pushCount = 0; ///< Ingredients since the last tap on a category.
    PrincessModel* m_princess = nullptr;
    bool m_nextShown = false;
    bool m_overDropArea = false;
    Weak<Node> m_mixParticle;
    int m_lastHintedPan = 0;
};

} // namespace vellora
