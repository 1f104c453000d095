#pragma once

#include "game/garden/GardenScene.h"

#include <deque>

namespace vellora {

class TimedAction;

/// The flower vase. The player chooses a vase and fills it from the garden's basket; five different flowers make
/// three stars.
///
/// A flower stays a child of the basket until the album takes it. Its saved properties are its place there, its user
/// string names its slot in the vase, and its user object is the copy that shows while it is dragged.
class P010_002 : public GardenScene {
public:
    static constexpr int kVases = 3;
    /// The user tags of a flower.
    enum FlowerMark { kInBasket = 2325, kInVase = 2326 };

    /// `data` is the basket, a `QVLayer` with a reference for this scene to take over; null without one.
    static Scene* createScene(void* data) { return sceneWith<P010_002>(data); }

    bool init() override;
    void onEnter() override;
    void onEnterTransitionDidFinish() override;
    GameNumber getGameNumber() const override { return GameNumber::Vase; }
    void onClickNextButton(Node* node, QVTouchEvent* event) override;

private:
    /// The flowers that undo or redo would take, the next one last, and the button that does it.
    struct History {
        std::deque<QVSprite*> flowers;
        QVButton* button = nullptr;
        Color color;
    };

    static constexpr float kTipDelay = 5;

    static bool isInVase(const QVSprite* flower) { return static_cast<int>(flower->getUserTag()) == kInVase; }
    QVSprite* getFlower(int number) const;

    void initScroll();
    void initPrincess();
    void initHistory(History& history, const char* buttonName, std::function<void()> onClick);
    void onVasePlayAni();
    void onPlayTipsTimer() override;
    void onSnapshotBefore() override;
    void onSnapshotClosed() override;
    void resetStarNum();
    void playPrincessCompletedAni();
    void saveNodeIntoAtlas() override;
    static void addChildIntoVaseLayer(QVLayer* layer, QVSprite* child, Vec2 position, int z);

    // Choosing a vase

    void listenToItem(QVSprite* item) override;
    void chooseItem(QVSprite* item) override { setNewValueItem(item); }
    QVSprite* creatNewSpriteOnScrollSide(QVSprite* item) override;
    void onClickVaseItem(QVSprite* item, QVTouchEvent* event);
    bool onVaseScrollItemTouchAble(const QVTouchEvent& event) const { return acceptItemTouch(event); }
    bool onVaseScrollItemWillMoveTo(QVSprite* item, QVTouchEvent* event);
    void onVaseScrollItemTouchEnded(QVSprite* item, QVTouchEvent* event);
    void setNewValueItem(QVSprite* item);
    void changeVaseFromItem(int number);
    void setSelectbgSprite(const QVSprite* item);

    // The flowers

    void initFowerEvent();
    bool onFlowerTouchAble(QVSprite* flower);
    void onFlowerTouchEnded(QVSprite* flower);
    void creatNewFlowerSprite(QVSprite* flower);
    static void removeClonedFlowerSprite(QVSprite* flower);
    std::string findVaseFlowerName() const;
    QVSprite* getSlotOf(const QVSprite* flower) const;
    void freeSlotOf(const QVSprite* flower);
    void moveFlowerIntoVase(const std::string& slot, QVSprite* flower);
    void restoreFlowerVase(QVSprite* flower);
    TimedAction* settleInSlot(QVSprite* flower);
    void restoreFlowerIntoBask(QVSprite* flower);
    void restoreFlowerPosition(QVSprite* flower, bool isUndo);
    TimedAction* settleInBasket(QVSprite* flower, float seconds);
    void onFlowerMoving() { m_idle = false; }
    void onFlowerMoveEnded();
    void playParticleTwinkleWithVase();

    // Undo and redo

    void onClickRevocatButton();
    void onClickRecoverButton();
    /// The flower for a press of the history's button; null when the press does nothing.
    QVSprite* takeFrom(History& history);
    void removeFlowerFromRevocatonStack(QVSprite* flower) { std::erase(m_undo.flowers, flower); }
    void removeFlowerFromRecoverStack(QVSprite* flower) { std::erase(m_redo.flowers, flower); }
    void resetButtonEnableAndColor();

    bool m_idle = true; ///< False while the basket arrives, or a flower is on its way into or out of the vase.
    QVSprite* m_selectedFrame = nullptr;
    History m_undo;
    std::vector<std::string> m_occupiedSlots;
    History m_redo;
    std::vector<QVSprite*> m_placedFlowers; ///< Those that count for the stars; undo takes none away.
    int m_returnZ = -100;                   ///< Each flower that comes back goes behind the others.
    PrincessModel* m_princess = nullptr;
    Handle<QVLayer> m_basket;
    QVSprite* m_basketPlace = nullptr;
    QVSprite* m_vase = nullptr;
    QVSprite* m_vaseBack = nullptr;
};

} // namespace vellora
