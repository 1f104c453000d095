#pragma once

#include "common/characters/Pet.h"
#include "common/scene/PBase.h"
#include "common/scene/RunStatics.h"

#include <array>

namespace vellora {

class TimedAction;

/// The nursery: an egg is given ears, feet, a tail and wings, and hatches. If they were all one pet's, that pet comes
/// out and wishes for a potion and some food; otherwise a monster or the witch does.
class P005 : public PBase {
public:
    static Scene* createScene(void* data) { return sceneWith<P005>(data); }

    bool init() override;
    void onEnterTransitionDidFinish() override;
    GameNumber getGameNumber() const override { return GameNumber::PetHatching; }

protected:
    void onNpcTalkEndCallBack() override;
    void saveNodeIntoAtlas() override;
    void onSnapshotBefore() override;
    void onSnapshotClosed() override;

private:
    enum class Step {
        Waiting = 0,
        Ears = 1,
        Feet = 3,
        Tail = 5,
        Wings = 7,
        Hatching = 9,
        Potion = 10,
        Drinking = 11,
        Food = 12,
        Eating = 13,
    };

    /// A list of the panel, and the step at which it is offered.
    struct Offer {
        Step step;
        const char* list;
    };
    static constexpr std::array<Offer, 6> kOffers{{
        {Step::Ears, "ui002_ear"},
        {Step::Feet, "ui002_feet"},
        {Step::Tail, "ui002_tail"},
        {Step::Wings, "ui002_wing"},
        {Step::Potion, "water"},
        {Step::Food, "food"},
    }};
    /// Of potions, and of foods.
    static constexpr int kTreatCount = 10;
    /// The parts of the pets up to this one need not be won.
    static constexpr int kLastFreePet = 3;
    static constexpr float kBounceStep = 0.15f;

    // The steps (P005.cpp)

    void initEggSkeleton();
    void onPetEggJumpEnded();
    void changePetsPartsFromType(QVSprite* item);
    void onClickNextStepButton();
    void setPartChosen(bool chosen);
    void onPetChangeEnd(bool formed);
    void showWaterMoveIn();
    void onPetDrinkOrEatEnded(Pet::Meal meal, bool liked);
    void LeavePetDrinkWaterIntoEat();
    void finishEatFood();
    void replaceBubblePartsSprite();
    void replaceBubbleWaterOrFoodSprite(const std::string& prefix, int count);
    /// The tag of the item that the bubble shows.
    int wish() const;
    bool isBuildingEgg() const { return m_step < Step::Hatching; }

    // The panel and its lists (P005_Panel.cpp)

    void initScroll();
    void initPartsScrollEvent(QVScrollLayer* list, bool ofParts);
    QVScrollLayer* listAt(size_t index) const;
    /// Null at a step that offers nothing.
    QVScrollLayer* listOfStep() const;
    static void setScrollLayerPos(QVScrollLayer* list, size_t index);
    static void runActionFromScrollLayerAtFirst(QVScrollLayer* list, size_t index);
    static void setPartsVisible(QVScrollLayer* list, bool shown, int tag = 0, bool mark = false);
    void setAllPartsScrollNotVisible();
    void setSelectPartsScrollItemVisible();
    static float findTimeFromLengthWithScrollLayer(Vec2 from, Vec2 to);
    /// The panel's position when its left edge is at that x of the window.
    Vec2 panelPositionAt(float x) const;
    TimedAction* parkPanel() const;
    TimedAction* bringPanel();
    void onScrollLayerMoveIn();
    void onScrollLayerMoveBack();
    void movePartsScrollBackAndMoveIn(float wait);
    void movePartsBackAndInEnded();
    void onShowFingerTips();
    /// A point of the node's space in that of the finger's parent.
    Vec2 getFingerParentPoint(const Node* node, Vec2 offset) const;

    // Tapping and dragging items (P005_Items.cpp)

    /// A list that is on its way out can still be seen, but its items no longer count.
    bool isOnOffer(const QVSprite* item) const;
    bool onPartsTouchAble(QVSprite* item, QVTouchEvent* event);
    bool onPartsWillMoveTo(QVSprite* item, QVTouchEvent* event);
    void onPartsTouchEnded(QVSprite* item, QVTouchEvent* event);
    void onClickPartsItem(QVSprite* item, QVTouchEvent* event);
    /// A tap on a frame beside its item means nothing.
    void onClickScrollItem(Node*, QVTouchEvent*) {}
    void pullOut(QVSprite* item, Vec2 to);
    void dropOnPet(QVSprite* item, QVTouchEvent* event);
    static void flyBack(QVSprite* item);
    static void creatNewSpriteOnScrollSide(QVSprite* item);
    void playPetsSkeletonAni(const QVSprite* item);
    static bool isPetLocked(int pet);
    /// True for an item that cannot be had yet; the player is then told how to get it.
    bool showDialogIfLocked(QVSprite* item, QVTouchEvent* event);
    static void onClickDialogOk(TipDialog* dialog);
    static void onClickDialogClose(TipDialog* dialog);

    /// A list scrolls through its items only the first time that it is shown in a run of the program.
    static inline std::array<bool, kOffers.size()> s_slidesIn{true, true, true, true, true, true};
    static inline const bool s_slidesInTracked = RunStatics::track(s_slidesIn);

    Step m_step = Step::Waiting;
    Pet* m_pet = nullptr;
    QVButton* m_stepButton = nullptr; ///< Its user tag is 1 once a part has been chosen at this step.
    QVSprite* m_highlightedFrame = nullptr;
    int m_earPet = -1;
    QVLayer* m_panel = nullptr;
    QVSprite* m_bubble = nullptr;
    QVSprite* m_bubblePicture = nullptr; ///< Its user tag is the potion or food wished for.
};

} // namespace vellora
