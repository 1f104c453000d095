#pragma once

#include "common/scene/PBase.h"

#include <array>
#include <set>

namespace vellora {

class Gem;
class Image;
class Necklace;
class NecklaceMenuLayer;
class TwoDimMenuItem;

/// The necklace workshop. The player picks a chain and its colour and strings gems on it; then the princess wears it.
class P006_Necklace : public PBase {
public:
    static constexpr int kStyleCount = 6;
    static constexpr int kColorCount = 3;
    /// The strands that a style uses.
    enum Status { kNoStrand, kSmallStrand, kLargeStrand, kBothStrands };

    static Scene* createScene(void* data) { return sceneWith<P006_Necklace>(data); }
    bool init() override;
    GameNumber getGameNumber() const override { return GameNumber::Necklace; }

    static Status getNecklaceStatus(int style);
    /// One time in ten, the princess says something kind.
    static void praiseNowAndThen();

    Necklace* getSmallNecklace() const { return m_smallNecklace; }
    Necklace* getLargeNecklace() const { return m_largeNecklace; }
    /// The chain of the chosen style, until the show.
    QVSprite* getNecklaceSprite() const;
    /// Null during the talk and the show.
    NecklaceMenuLayer* getMenu() const { return m_menu; }
    /// Whether something new may be begun: nothing is in the hand or in the air, and the design is not finished.
    bool isAtLeisure() const { return !m_busy && !m_designFinished; }

    /// The first press leads to the show.
    void onClickNextButton(Node* node, QVTouchEvent* event) override;

    // The menu's items, and their icons

    void onNecklaceItemClick(Node* node, QVTouchEvent* event);
    bool onNecklaceItemTouchAble(Node* icon, QVTouchEvent* event);
    bool onNecklaceItemTouchMoved(Node* icon, QVTouchEvent* event);
    void onNecklaceItemTouchEnded(Node* icon, QVTouchEvent* event);

    // The gems on the strands

    bool onGemOnNecklaceTouchAble(Node* node, QVTouchEvent* event);
    bool onGemOnNecklaceTouchMoved(Node* node, QVTouchEvent* event);
    void onGemOnNecklaceTouchEnded(Node* node, QVTouchEvent* event);

private:
    static constexpr int kStrandZ = 100;
    static constexpr int kFingerZ = kStrandZ + 5;
    static constexpr int kCopyZ = kStrandZ + 10;
    static constexpr int kDoubleZ = kStrandZ + 20;
    /// For how long everything rests after a gem was clicked or moved.
    static constexpr float kStringingSeconds = 0.75f;

    /// Where a dropped gem goes.
    struct Insertion {
        Necklace* necklace = nullptr;
        int index = -1;
        float angle = 0;
    };

    void initSceneJson(const std::string& file) override;
    void initDiyParticle() override;
    void onNpcTalkEndCallBack() override;
    void saveNodeIntoAtlas() override;
    void onSnapshotBefore() override;
    void onSnapshotClosed() override;

    void initNecklace();
    void initNecklaceMenu();
    std::array<Necklace*, 2> strands() const { return {m_smallNecklace, m_largeNecklace}; }
    /// The lists and the strung gems; `node` gets the opposite state.
    void enableItemsInGame(bool enable, QVBase* node = nullptr);

    // Designing

    void applyStyleOrColor(int category, int index);
    void changeNecklaceStyle(int style);
    void changeNecklaceColor(int color);
    void showChange();
    void loadNecklaceTexture();
    void refreshGemVisibility();
    Necklace* getNecklaceToInsertOnGemClick() const;
    void addGemInCenter(int kind);
    void stringGem(Gem* gem, const Insertion& insertion);
    void recordGem(int kind);
    void checkGameProgress();

    // Dragging

    /// The chain on whose place styles and colours are dropped.
    QVSprite* getDropTarget() const;
    void showGemFingerTip(const QVSprite& icon);
    void pullCopyOut(QVSprite* icon, const TwoDimMenuItem& item);
    bool isMoveBackItem(Node* icon);
    /// Whether the strand takes a gem that is dropped there; if so, `m_insertion` says where.
    bool isGemToInsert(QVSprite* sprite, Necklace* necklace);
    /// The same for the strands in use, `first` before the other.
    bool findInsertion(QVSprite* sprite, Necklace* first);
    /// Flies a gem to `m_insertion`, strings it and calls `then`.
    void flyToInsertion(Gem* gem, std::function<void()> then);
    void removeNodeInHand();

    // The show

    void initShowScene();
    void finishEveryMove();
    QVLayer* createNecklaceLayerToSave();
    static Image drawNecklace(QVLayer* layer);
    void swapWorkshopForShow();
    void presentPrincess(const Image& necklace);
    void onShowSceneJsonClick(Node* node, QVTouchEvent* event);
    void onClickNextButtonInShowScene(Node* node, QVTouchEvent* event);

    int m_style = 0;
    int m_color = 0;
    bool m_changed = false; ///< The style or the colour.
    Status m_status = kLargeStrand;
    Necklace* m_smallNecklace = nullptr;
    Necklace* m_largeNecklace = nullptr;
    NecklaceMenuLayer* m_menu = nullptr;
    std::vector<int> m_addedGems; ///< The first few that came from the menu, even if they were thrown away since.
    std::set<int> m_kindsUsed;
    Insertion m_insertion;
    bool m_fingerTipPending = true;
    QVSprite* m_finger = nullptr;
    Weak<Node> m_inHand; ///< The copy of an icon, or the double of a gem that was pulled off.
    bool m_busy = false;
    bool m_designFinished = false;
};

} // namespace vellora
