#pragma once

#include "framework/layout/QVLayerJson1x.h"

namespace vellora {

class ClippingNode;

/// The close-up that opens the spell scene: the player takes a bottle off the shelf, and stirs the potion into it.
///
/// Whatever slides in or out of the picture is hidden, and seen as a copy that is clipped to the backdrop.
class P003_frame : public QVLayerJson1x {
public:
    /// Posted once, at the end. The value of its pointer is the bottle's number, from 1.
    static constexpr const char* kStartNotification = "P003_start";

    /// Null when the layout cannot be loaded. Its parent must be the scene, which shows the price dialogs.
    static P003_frame* create(int pan);
    explicit P003_frame(int pan) : m_panNumber(pan) {}

    using QVLayerJson1x::initFromJsonFile;
    bool initFromJsonFile();

private:
    void initScene();
    void initBottles();
    void initSpoon();
    ClippingNode* makeClip() const;
    /// Adds a shown copy of the sprite to the clipped picture, where it follows the sprite.
    void showClipped(QVSprite* sprite, int z);
    /// Such as "bottle002_a", for the bottle that was taken.
    Node* bottlePart(const char* suffix) const;

    void operationCheck();
    bool onBottleTouchAble(Node* bottle, QVTouchEvent* event);
    bool onBottleWillMoveTo(Node* bottle, QVTouchEvent* event);
    void onBottleTouchEnded(Node* bottle);
    void bringPan();

    void spoonMoveUpdate();
    Vec2 heldSpoonPosition() const;
    /// Moves the holder to a place, and the spoon that is seen with it.
    void moveSpoon(float seconds, Vec2 place);
    bool onSpoonTouchAble();
    bool onSpoonWillMoveTo(QVTouchEvent* event);
    void onSpoonTouchEnded();
    void uncork();
    void startStirring();
    void startPouring();
    void finish();

    bool m_bottleChosen = false;
    int m_panNumber;
    int m_bottleNumber = 0;
    ClippingNode* m_clipNode = nullptr;
    QVSprite* m_spoonCopy = nullptr;
    QVSkeletonAnimation* m_stirSkeleton = nullptr;
    bool m_overShelf = false;
    bool m_spoonTouched = false;
    QVLayer* m_holder = nullptr; ///< What the finger drags in the spoon's stead.
};

} // namespace vellora
