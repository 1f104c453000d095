#pragma once

#include "common/menus/LockCategory.h"
#include "common/scene/PBase.h"
#include "framework/nodes/QVSprite.h"

namespace vellora {

/// What the two steps of the garden have in common: a finger hint on a timer, and a list at the left edge whose items
/// are tapped or pulled out.
///
/// An item is a sprite in a frame. Its tag and user tag are its number, from 1; the frame carries the price. An item
/// that is pulled out goes on unseen with the finger, and its user object is the copy that shows.
class GardenScene : public PBase {
public:
    static constexpr const char* kPictures = "game/03_minigame/P010/";
    static constexpr int kFlowers = 5;

protected:
    static constexpr int kCopyZ = 500;
    static constexpr int kParticleZ = 2000;
    static constexpr float kBounceStep = 0.15f;
    /// Where the list's left edge is in the window while it shows.
    static constexpr float kListX = -5;

    /// The name with a number of two digits.
    static std::string numbered(std::string_view name, int number);
    static QVSprite* asSprite(Object* object);
    /// Whether a window point lies in the node's content rectangle, grown by the margin.
    static bool covers(const Node& node, Vec2 point, float margin = 0);

    void onSnapshotBefore() override;
    void onSnapshotClosed() override;
    /// The butterfly of that path file.
    void startButterfly(const char* pathFile);

    // The finger hint

    void beginPlayTipsTimer(float seconds);
    void stopPlayTipsTimer();
    virtual void onPlayTipsTimer() = 0;
    Vec2 getFingerParentPoint(const Node* node, Vec2 offset = {0, 0}) const;
    /// Slides the finger from a point near one node to another node, again and again.
    void pointTheWay(const Node* from, const Node* to, Vec2 fromOffset = {0, 0});

    // The list

    /// Finds the list, numbers its items, and prices the first `count`.
    void initList(const std::string& name, LockCategory category, int count);
    /// Puts the list's left edge at a window x, and its middle so far below the window's.
    void placeList(float x, float lowering);
    /// Gives an item, or its replacement, the scene's callbacks.
    virtual void listenToItem(QVSprite* item) = 0;
    /// What choosing an item does; it is also done for one that has just been bought.
    virtual void chooseItem(QVSprite* item) = 0;
    /// Whether the list takes this touch; it makes a sound if so.
    bool acceptItemTouch(const QVTouchEvent& event) const;
    bool isListReadyFor(const QVTouchEvent& event) const;
    /// False when the item must be bought first, which the player is then offered.
    bool isItemAvailable(QVSprite* item, QVTouchEvent* event);
    /// Takes the item out at that scale, if the drag has turned to the right and the item is available.
    void tryToPullOut(QVSprite* item, QVTouchEvent* event, float scale);
    /// Leaves a new item in the frame of one that is being pulled out.
    virtual QVSprite* creatNewSpriteOnScrollSide(QVSprite* item);
    /// These two end the drag of a pulled item, and remove it.
    void useUpItem(QVSprite* item);
    void returnItem(QVSprite* item);

    QVLayer* m_listLayer = nullptr;
    QVScrollLayer* m_list = nullptr;

private:
    void prepareItem(QVSprite* item);
    void onClickLockItemCallBack(Node* frame, int tag);

    LockCategory m_category{};
};

} // namespace vellora
