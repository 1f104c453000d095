#pragma once

#include "common/saves/HorseMakeupHelper.h"
#include "game/pony/P009_Base.h"

namespace vellora {

class HorseMakeupMenuItem;
class HorseMakeupMenuLayer;

/// Pony make-up: hair, headwear, outfit and shoes are tapped in a menu or dragged from it. All but hair earn a star.
class P009_Makeup : public P009_Base {
public:
    static Scene* createScene(void* data) { return sceneWith<P009_Makeup>(data); }

    GameNumber getGameNumber() const override { return GameNumber::PonyMakeup; }
    bool init() override;
    void onEnterTransitionDidFinish() override;
    void onClickNextButton(Node* node, QVTouchEvent* event) override;

    HorseMakeupMenuLayer* getMakeupMenu() const { return m_makeupMenu; }

    /// A menu item was chosen, or taken off.
    void onHorseMakeupChanged(Node* item, QVTouchEvent* event);
    void onHorseMakeupCancelled(Node* item, QVTouchEvent* event);

    /// The touch callbacks of an item's icon. The icon stays in the list; a copy, its user object, is dragged.
    bool onHorseMakeupItemTouchAble(Node* icon, QVTouchEvent* event);
    bool onHorseMakeupItemTouchMoved(Node* icon, QVTouchEvent* event);
    void onHorseMakeupItemTouchEnded(Node* icon, QVTouchEvent* event);

protected:
    void initSceneJson(const std::string& file) override;
    void saveNodeIntoAtlas() override;
    void onSnapshotBefore() override;
    void onSnapshotClosed() override;
    void playIdleClip() override;
    void playHintVoice() override;

private:
    void initMakeupMenu();
    bool initHorseModel();
    using PBase::initProgressBar;
    void initProgressBar();
    void wear(HorseMakeupCategory category, int item);
    void pullOutCopy(QVSprite* icon, const HorseMakeupMenuItem& item);

    /// By category: whether its first change has earned its star.
    bool m_starGiven[HorseMakeupHelper::kCategoryCount] = {};
    HorseMakeupMenuLayer* m_makeupMenu = nullptr;
};

} // namespace vellora
