#pragma once

#include "common/saves/PrincessOutfit.h"
#include "common/scene/PBase.h"
#include "common/scene/RunStatics.h"
#include "game/bedroom/RoomKind.h"

namespace vellora {

class DecorMenuLayer;
class MakeupMenuItem;
class MakeupMenuLayer;
class TwoDimMenuLayer;

/// The princess's bedroom: a room wider than the screen, with a menu to furnish it and a menu to dress her.
/// There is nothing to win, and every choice is saved as it is made.
class P001_P002 : public PBase {
public:
    static Scene* createScene(void* data) { return sceneWith<P001_P002>(data); }

    bool init() override;
    void onEnterTransitionDidFinish() override;
    void onExit() override;
    /// Has the princess do something when she is left alone.
    void update(float seconds) override;
    GameNumber getGameNumber() const override { return GameNumber::Bedroom; }

    // What is saved

    /// The variant of a piece of furniture; the first when none, or nonsense, is saved.
    static int getSavedDecorationItem(RoomKind kind);
    static void saveDecorationItem(RoomKind kind, int item);
    /// Whether a small decoration is on; the kind is `RoomKind::Decorate`.
    static bool getSavedSmallDecorationItem(RoomKind kind, int piece);
    static void saveSmallDecorationItem(RoomKind kind, int piece, bool on);
    static int getSavedMakeupItem(PrincessMakeupKind kind) { return PrincessOutfit::getSavedMakeupItem(kind); }
    static void saveMakeupItem(PrincessMakeupKind kind, int item) { PrincessOutfit::saveMakeupItem(kind, item); }

    // What the menus call, with the item

    void onDecorationChanged(Node* node, QVTouchEvent* event);
    void onDecorationCancelled(Node* node, QVTouchEvent* event);
    void onMakeupItemChanged(Node* node, QVTouchEvent* event);
    void onMakeupItemCancelled(Node* node, QVTouchEvent* event);
    /// Offers the way to the workshop that would fill this empty place.
    void showDIYTipDialog(MakeupMenuItem* item);

    // Dragging an item onto the princess. The node is the item's picture, which stays; a copy follows the finger.

    bool onMakeupItemTouchAble(Node* node, QVTouchEvent* event);
    bool onMakeupItemTouchMoved(Node* node, QVTouchEvent* event);
    void onMakeupItemTouchEnded(Node* node, QVTouchEvent* event);

protected:
    void onNpcTalkEndCallBack() override;
    void initButterflyStayFly(const std::string& pathFile, int z, float pause, float duration) override;
    void onSnapshotBefore() override;
    void onSnapshotClosed() override;
    void onGoHomeBefore() override;

private:
    void hideUnnecessaryNodes();
    void butterflyStayFly(const std::string& pathFile, int z, float pause, float duration);

    // The room's travel (P001_P002_Travel.cpp)
    void initSceneJsonDrag();
    bool onSceneJsonTouchAble(Node* node, QVTouchEvent* event);
    void onSceneJsonTouchEnded(Node* node, QVTouchEvent* event);
    void onSceneJsonToBoundary();
    void moveSceneJsonOnItemChange(const Node* piece);
    void moveSceneJsonBesideMakeupMenu();
    void setRoomAndMenusEnabled(bool enabled);

    // The two buttons and their menus (P001_P002_Menus.cpp)
    void initButtons();
    void showButtons();
    void onMenuButtonClick(QVButton* button);
    void showDecorationMenu();
    void hideDecorationMenu();
    void showMakeupMenu();
    void onMakeupMenuShown();
    void hideMakeupMenu();
    static bool isTouchOnMenu(const TwoDimMenuLayer* menu, const Touch& touch);

    // The furniture (P001_P002_Decoration.cpp)
    void initDecorationStatus();
    void initDecorationItemClickEvents();
    void setDecorationItemClickEvent(QVSprite* piece);
    void onDecorationItemClick(Node* node, QVTouchEvent* event);
    void onMirrorClick(QVSprite* mirror);
    void showSmallDecoration(int piece);
    void hideSmallDecoration(int piece);
    void presentPiece(QVSprite* piece);
    QVSprite* furniture(RoomKind kind) const;
    QVSprite* smallDecoration(int piece) const;

    // The princess (P001_P002_Dressing.cpp)
    void initPrincessModel();
    bool isPrincessContainsTouch(const Touch& touch) const;
    void onPrincessClick(Node* node, QVTouchEvent* event);
    void initIdleLayer();
    bool onIdleLayerTouchAble(Node* node, QVTouchEvent* event);
    void onIdleLayerTouchEnded(Node* node, QVTouchEvent* event);
    void setIdleCounting(bool counting);
    void pullOutMakeupItem(MakeupMenuItem* item, QVTouchEvent* event);
    void onDIYTipDialogOkClick(TipDialog* dialog);

    /// The dress-up menu shows off its lists once in a run of the program.
    static inline bool m_makeupMenuFirstShow = true;
    static inline const bool m_makeupMenuFirstShowTracked = RunStatics::track(m_makeupMenuFirstShow);

    bool m_decorationMenuShown = false; ///< From the start of the slide in to the start of the slide out.
    bool m_makeupMenuShown = false;
    PrincessModel* m_princess = nullptr;
    DecorMenuLayer* m_decorationMenu = nullptr; ///< Both menus are made when they are first shown.
    MakeupMenuLayer* m_makeupMenu = nullptr;
    bool m_idleCounting = true;
    bool m_idleReactionPending = false;
    float m_idleSeconds = 0;
    QVLayer* m_idleLayer = nullptr;
    bool m_outfitChanged = false;
    bool m_menusChanging = false; ///< One menu is leaving, and the other waits to come.
    QVButton* m_decorationButton = nullptr;
    QVButton* m_makeupButton = nullptr;
};

} // namespace vellora
