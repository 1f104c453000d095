#pragma once

#include "common/scene/PBase.h"
#include "game/kit/FQSkeletonAnimationHelper.h"

#include <map>

namespace vellora {

/// The frame of a workshop: stars that are worked out every frame from three tests, and a next button whose first
/// press leads to a show of the creation and whose second finishes the game.
///
/// The layout must hold the nodes "star_bar", "finger" and "deco_0", and the layer "bg".
class FQBase : public PBase {
public:
    /// Above the menu: the finger, hints, dragged copies and sparkles.
    static constexpr int kFrontZ = 888;

    void onEnter() override;
    void onExit() override;
    void update(float seconds) override;
    void onClickNextButton(Node* node, QVTouchEvent* event) override;

    /// Null before the show.
    QVLayerJson1x* getShowLayer() const { return m_showLayer; }
    /// Slides the finger once from the node to the layout's "deco_0".
    void fingerTips(Node* node);
    /// The first child that meets the condition, or null.
    static Node* getChildrenByCondition(const Node* node, const std::function<bool(Node*)>& condition);

    /// How many creations `saveDIY` has stored for this game, or for the game of that name.
    int getDIYNumber() const { return getDIYNumber(getGameName()); }
    static int getDIYNumber(const std::string& gameName);
    void setDIYNumber(int count);
    /// Has the scene store its creation in the next of 15 places, making room when all are taken.
    virtual void saveDIY();

    /// Gives the named node of the layout a stand-in that plays clips, which `skAnimation` then finds by `name`.
    FQSkeletonAnimationHelper* createSkeletonAnimation(const std::string& json, const std::string& atlas,
                                                       const std::string& name, const std::string& nodeName);
    FQSkeletonAnimationHelper* skAnimation(const std::string& name) const;
    /// A picture at the bottom right whose click leads to the show; null when it cannot be loaded.
    QVSprite* createNextStepButton(const std::string& file = "button/next.png");
    /// Returns a sprite to its saved position, scale and z-order. On its way it cannot be dragged; `then` follows.
    static void restoreSpriteState(QVSprite* sprite, float seconds = 0, TimedAction* then = nullptr);
    static void resumeMoveble(Node* node);

protected:
    /// The first step of a workshop's `init`: layout, star bar and opening talk.
    virtual bool initWithJsonLayerPath(const std::string& file);
    virtual void loadSounds() {}

    /// All three are asked every frame until the show; stars once earned stay.
    virtual bool testConditionToOneStar() { return false; }
    virtual bool testConditionToTwoStar() { return false; }
    virtual bool testConditionToThreeStar() { return false; }

    /// The player has asked for the show, which begins in two seconds: the place to stop her changing the creation.
    virtual void onDesignFinished() {}
    /// Covers the workshop with the show layer. An override calls this first, and then presents the creation.
    virtual void readyToShow();
    /// Puts the princess in the place of the show layer's "role", alive, to cheer after `cheerWait` seconds.
    void putOnStage(PrincessModel* princess, float cheerWait);
    virtual void onClickShowDiyLayer(Node* node, QVTouchEvent* event);

    virtual void coverFirstWhenOverflow() {}
    virtual void saveDIYContent(int /*place*/) {}

    /// A menu level's backing picture and window, from the layout's "scrollBar_bg_level_N" and "scroll_level_N".
    std::string getMenuBackgroundInLayout(int level) const;
    Rect getMenuWindowInLayout(int level) const;

private:
    void initStarBar();
    void updateStarState();
    void leadToShow();

    Node* m_fingerNode = nullptr;
    std::map<std::string, Handle<FQSkeletonAnimationHelper>> m_skeletonAnimations;
    QVLayerJson1x* m_showLayer = nullptr;
    int m_diyCounter = 0;
    bool m_designFinished = false;
};

} // namespace vellora
