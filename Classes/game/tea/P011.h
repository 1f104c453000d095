#pragma once

#include "common/scene/PBase.h"
#include "common/scene/RunStatics.h"
#include "engine/actions/Action.h"
#include "game/tea/P011Chair.h"
#include "game/tea/P011Chara.h"
#include "game/tea/P011Deco.h"

#include <array>

namespace vellora {

/// What the bottom panel shows.
enum class P011ScrollStatus { Lowered = 1, Characters, Decorations };

/// The tea party: the player seats guests beside the princess, serves tea and desserts, and dresses the table.
/// Stars come with the chairs that have been served and the kinds of decoration that have been changed.
class P011 : public PBase {
public:
    static Scene* createScene(void* data) { return sceneWith<P011>(data); }
    /// Starts loading the layout and the skeletons in the background.
    static bool asyncLoadSceneResource();

    bool init() override;
    GameNumber getGameNumber() const override { return GameNumber::TeaParty; }

    const P011Chair& getChair(P011ChairNo chairNo) const { return *m_chairs[chairNo]; }

protected:
    void initSceneJson(const std::string& file) override;
    void onNpcTalkEndCallBack() override;
    void onSnapshotBefore() override;
    void onSnapshotAfter() override;

private:
    enum class CupState { Empty, Filling, Drinking, Full };
    using Question = bool (P011::*)(Node*, QVTouchEvent*);
    using Handler = void (P011::*)(Node*, QVTouchEvent*);

    static constexpr int kDraggingZ = 200;
    static constexpr int kEffectZ = 2000;
    static constexpr float kFlyBackSeconds = 0.2f;
    /// What is pulled out of a list floats so far above the finger.
    static constexpr Vec2 kAboveFinger{0, 30};
    static constexpr float kPulsePause = 1.5f;

    // P011.cpp
    void judgeStars();
    void playIdleSound(float);
    void initButterfly();
    void butterflyFly();
    void setButterflyResting(bool resting);
    void chaseButterfly();
    void makeDraggable(QVBase* node, Question touchAble, Question willMoveTo, Handler touchEnded);
    static void setDraggingObjectZorder(Node* node) { node->setLocalZOrder(kDraggingZ); }
    static void playAniIdle(P011Chara* chara) { chara->playIdleClip(true); }
    /// Whether a world point lies in the node's bounding box.
    static bool isOver(const Node* node, Vec2 world);
    /// The first chair whose drop area holds a world point, or null.
    P011Chair* chairAt(Vec2 world) const;

    // P011_Guests.cpp
    void initChairs();
    void initCharas();
    void seatFirstCharas();
    void fadeOntoChair(P011Chara* chara, P011ChairNo chairNo);
    static void onCharaClick(P011Chara* chara);
    bool putCharaToChair(P011Chara* chara, P011Chair* chair, bool force);
    P011Chair* clickIconToSelectChair() const;
    void displayChara(P011Chara* chara);
    static void hideChara(P011Chara* chara);

    // P011_GuestList.cpp
    void initCharaOfBottomPanel();
    bool onCharaScrollItemTouchAble(Node* item, QVTouchEvent* event);
    bool onCharaScrollItemWillMoveTo(Node* item, QVTouchEvent* event);
    void onCharaScrollItemTouchEnded(Node* item, QVTouchEvent* event);
    bool isCharaUnlocked(Node* item, QVTouchEvent* event);
    void pullCharaOut(Node* item, Vec2 finger);
    void dropChara(Node* item, Vec2 finger);
    void seatCharaByTap(Node* item);
    /// Takes the seated character's item out of the list, and puts that of the one who left, if any, back in.
    void exchangeListItems(P011Chara* seated, P011Chara* left);
    void setCharaListOpen(bool open);
    P011Chara* getCharaFromListView(int index) const;
    int calcScrollIndex(const P011Chara* chara) const;

    // P011_Food.cpp
    void initDesserts();
    void placeDesserts();
    bool onDessertTouchAble(Node* dessert, QVTouchEvent* event);
    bool onDessertWillMoveTo(Node*, QVTouchEvent*) { return true; }
    void onDessertTouchEnded(Node* dessert, QVTouchEvent* event);
    bool onSugarTouchAble(Node* bowl, QVTouchEvent* event);
    bool onSugarWillMoveTo(Node* bowl, QVTouchEvent* event);
    void onSugarTouchEnded(Node* bowl, QVTouchEvent* event);
    bool eatByOne(Node* food, P011Chair* chair);
    P011Chair* eatByAnyOne(Node* food);
    /// Whether the character is free, and the node at its mouth.
    static bool canTake(const P011Chara* chara, Node* node);
    /// Ends a meal or a drink.
    void sayThanks(P011Chara* chara, Vec2 mouth);
    /// Remembers where a thing stood on the table, and raises it above all else.
    static void pickUp(Node* node);
    /// Moves a thing a little aside, from under the finger.
    static void nudge(Node* node);
    /// Flies a thing back to its place on the table, untouchable until it is there and its shadow shows again.
    static void putBack(Node* node, Node* shadow);

    // P011_Pot.cpp
    bool onPotTouchAble(Node* pot, QVTouchEvent* event);
    bool onPotWillMoveTo(Node*, QVTouchEvent*) { return true; }
    void onPotTouchEnded(Node* pot, QVTouchEvent* event);
    void startPouring(P011ChairNo chairNo);
    void onTeapotClipEnded(P011ChairNo chairNo, int loopCount);
    void endPouring(P011ChairNo chairNo);
    void playPotTips();
    /// Shows the finger between two world points.
    void pointTheWay(Vec2 from, Vec2 to);

    // P011_Cups.cpp
    void initCups();
    void assignCup(P011ChairNo chairNo);
    bool onCupTouchAble(Node* cup, QVTouchEvent* event);
    bool onCupWillMoveTo(Node* cup, QVTouchEvent* event);
    void onCupTouchEnded(Node* cup, QVTouchEvent* event);
    void drink(P011ChairNo chairNo, Vec2 mouth);
    /// A second model that shows only the hand with the cup, in front of the table; null for a pet.
    ModelBase* addDrinkingHand(const P011Chara* chara);
    static void emptyCup(Node* cup, const P011Chara* chara);
    static P011ChairNo getChairNoByCup(const Node* cup);
    static Node* getShadowFromCup(const Node* cup) { return cup->getChildren()[0]; }
    static Node* getTeaFromCup(const Node* cup) { return cup->getChildren()[2]; }
    bool isPutIntoFullCup(const Node* node) const;

    // P011_Panel.cpp
    void initBottomPanel();
    void initSwitchButton();
    void onTabClick(P011ScrollStatus tab, Node* icon);
    void scrollInitUp();
    void scrollPartUp(P011ScrollStatus status);
    void scrollPartDown();
    void autoScroll();
    static void pulseUnlessPulsing(Node* node);

    // P011_DecoList.cpp
    void initDecos();
    void initDecoOfBottomPanel();
    void initLockedItems();
    void markCharaLocks();
    void markDecoLocks();
    bool onDecoScrollItemTouchAble(Node* item, QVTouchEvent* event);
    bool onDecoScrollItemWillMoveTo(Node* item, QVTouchEvent* event);
    void onDecoScrollItemTouchEnded(Node* item, QVTouchEvent* event);
    void onDecoClick(Node* item, QVTouchEvent* event);
    P011Deco* decoOf(const Node* item) const;
    bool isDecoUnlocked(Node* item, QVTouchEvent* event);
    void pullDecoOut(Node* item, Vec2 finger);
    void dropDeco(Node* item, Vec2 finger);

    // P011_Decorating.cpp
    void initRandomTools();
    /// Uses the decoration if the world point is on its target.
    bool applyDecoAt(P011Deco* deco, Vec2 world);
    /// `initial` marks the starting looks, which are neither celebrated nor counted.
    void changeChairTexture(P011ChairNo chairNo, P011Deco* deco, bool initial);
    void changeChairTextureByClick(P011Deco* deco, P011ChairNo chairNo);
    void changeTableCloth(P011Deco* deco, bool initial);
    void changeDecoration(P011Deco* deco, bool initial);
    void onDecorationClick(const P011Deco* deco);
    void markAsOnlyOneInUse(const P011Deco* deco);
    /// Stars at an offset from the node, a chime, and the change counted in `changed`.
    void celebrateChange(Node* node, Vec2 offset, bool& changed);

    /// The decoration list has shown, once in this run of the game, that it scrolls.
    static inline bool m_scrolled = false;
    static inline const bool m_scrolledTracked = RunStatics::track(m_scrolled);

    std::vector<Handle<P011Chara>> m_charas; ///< The princess, and then the guests as in their list.
    std::vector<Handle<P011Deco>> m_decos;   ///< As in their list.
    std::array<Handle<P011Chair>, kChairCount> m_chairs;
    /// Who is being pulled out of the list; the princess stands for a touch that may yet become a pull.
    P011Chara* m_draggingChara = nullptr;
    Weak<Node> m_draggingDeco;
    /// The list's items are exactly the characters without a chair, and none of them is on its way in or out.
    bool m_charaListOpen = false;

    QVSprite* m_tablecloth = nullptr;
    QVSprite* m_tableclothPart = nullptr;
    QVSprite* m_decoration = nullptr;
    bool m_chairCoverChanged = false;
    bool m_tableclothChanged = false;
    bool m_decorationChanged = false;
    bool m_nextShown = false;

    QVLayer* m_uiLayer = nullptr;
    QVLayer* m_bottomPanel = nullptr;
    P011ScrollStatus m_panelStatus = P011ScrollStatus::Lowered;
    QVScrollLayer* m_charaList = nullptr;
    QVScrollLayer* m_decoList = nullptr;
    QVSprite* m_charaTabLight = nullptr;
    QVSprite* m_decoTabLight = nullptr;

    QVSprite* m_pot = nullptr;
    QVSprite* m_potShadow = nullptr;
    Node* m_pouringPot = nullptr;         ///< The pot, from the start of a pour until it is back in its place.
    Handle<QVSkeletonAnimation> m_teapot; ///< Stands in for the pot while it pours.
    std::array<QVLayer*, kChairCount> m_cupLayers{};
    std::array<CupState, kChairCount> m_cupStates{};
    bool m_potTipsPending = true;
    bool m_drinkTipPending = true;

    std::array<QVLayer*, 10> m_dessertLayers{};
    std::array<Vec2, 5> m_dessertPositions{};
    int m_eatenDesserts = 0;
    QVSprite* m_sugarBowl = nullptr;

    QVSkeletonAnimation* m_butterfly = nullptr;
    bool m_butterflyResting = false;
    std::array<Handle<TimedAction>, 3> m_butterflyPaths;
};

} // namespace vellora
