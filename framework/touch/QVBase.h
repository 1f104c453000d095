#pragma once

#include "engine/scene/Node.h"
#include "framework/touch/QVTouchEvent.h"

#include <optional>

namespace vellora {

class CustomListener;
class Listener;
class MultiTouchListener;
class TouchListener;

/// The touch and behaviour mixin that every framework node has beside its engine node; `QVNode` joins the two.
///
/// An ordinary touch calls: touch-able, then will-move-to and moving for each step, then click or double click, move
/// ended and touch ended. Any callback may remove the node or replace itself.
class QVBase {
public:
    using TouchCallback = std::function<void(Node*, QVTouchEvent*)>;
    using TouchQuestion = std::function<bool(Node*, QVTouchEvent*)>;
    using SelectedCallback = std::function<void(Node*, bool selected)>;

    enum InstanceType { kOtherInstance, kSpriteInstance, kLayerInstance, kSkeletonInstance, kSprite3DInstance };

    static constexpr int kNoTouch = -1;
    /// For `cloneToNode`: the copy takes the source's z-order.
    static constexpr int kSameZOrder = -99999;
    /// For `runActionFadeTo`: fade from nothing to the present opacity, or to the saved one.
    static constexpr int kCurrentOpacity = -1;
    static constexpr int kSavedOpacity = -2;
    /// The custom event that ends every touch in progress.
    static constexpr const char* kAdStartedEvent = "_zbAdStartedQVBase";
    /// The picture suffix which means that the extra text is a whole file name.
    static constexpr const char* kWholeFileSuffix = "|";

    /// The touch that a node has accepted and not yet let go of.
    static inline int globalMovingTouchId = kNoTouch;

    /// `node` is the engine node of the same object.
    explicit QVBase(Node& node);
    virtual ~QVBase();

    Node* nodeInstance() const { return &m_node; }
    static Node* nodeInstance(const QVBase* base) { return base ? base->nodeInstance() : nullptr; }
    /// Null for null and for a plain engine node.
    static QVBase* convertToQVBase(Node* node);
    static InstanceType nodeQVInstanceType(Node* node);
    virtual InstanceType getQVInstanceType() const { return kOtherInstance; }

    // What the node answers to. Switching an ability on registers the listeners of a running node at once.

    bool isClickAble() const { return m_gestures.clickAble; }
    void setClickAble(bool able);
    bool isMoveAble() const { return m_gestures.moveAble; }
    void setMoveAble(bool able);
    /// Two-finger gestures; they make the node click-able too.
    bool isZoomAble() const { return m_gestures.zoomAble; }
    void setZoomAble(bool able, bool anchorAtMidpoint = false);
    bool isRotateAble() const { return m_gestures.rotateAble; }
    void setRotateAble(bool able, bool anchorAtMidpoint = false);
    float getZoomMinScale() const { return m_gestures.zoomMin; }
    void setZoomMinScale(float scale) { m_gestures.zoomMin = scale; }
    float getZoomMaxScale() const { return m_gestures.zoomMax; }
    void setZoomMaxScale(float scale) { m_gestures.zoomMax = scale; }
    bool getHorizontalMove() const { return m_gestures.horizontalMove; }
    void setHorizontalMove(bool allowed) { m_gestures.horizontalMove = allowed; }
    bool getVerticalMove() const { return m_gestures.verticalMove; }
    void setVerticalMove(bool allowed) { m_gestures.verticalMove = allowed; }
    /// On, a drag adds each step to where the node is; off, it adds the whole way to where the node started.
    void setRelativeMove(bool relative) { m_relativeMove = relative; }
    /// Holds a dragged node's position inside a rectangle of the parent's space; one without a size is no limit.
    Rect getMoveAbleRect() const { return m_moveAbleRect; }
    void setMoveAbleRect(const Rect& rect) { m_moveAbleRect = rect; }
    int64_t getDoubleClickSpeed() const { return m_doubleClickMilliseconds; }
    void setDoubleClickSpeed(int64_t milliseconds) { m_doubleClickMilliseconds = milliseconds; }
    void setInvisibleTouchAble(bool able) { m_invisibleTouchAble = able; }
    /// Whether the node refuses a finger while any node holds another one.
    bool getTouchOneNodeOnce() const { return m_oneNodeOnce; }
    void setTouchOneNodeOnce(bool once) { m_oneNodeOnce = once; }

    // Callbacks. Those for clicks make the node click-able while one is set, those for moves move-able.

    /// False refuses the touch.
    void setOnTouchAble(TouchQuestion callback) { m_on.touchAble = std::move(callback); }
    void setOnClick(TouchCallback callback);
    void setOnDoubleClick(TouchCallback callback);
    /// False skips the step.
    void setOnWillMoveTo(TouchQuestion callback);
    void setOnMoving(TouchCallback callback);
    void setOnMoveEnded(TouchCallback callback);
    void setOnTouchEnded(TouchCallback callback) { m_on.touchEnded = std::move(callback); }
    void setOnTouchCancelled(TouchCallback callback) { m_on.touchCancelled = std::move(callback); }
    void setOnSelected(SelectedCallback callback) { m_on.selected = std::move(callback); }
    const TouchCallback& getOnClick() const { return m_on.click; }

    // Hooks. Each calls the callback of its name.

    virtual bool doEventTouchAble(Node* node, QVTouchEvent* event);
    virtual void doEventClick(Node* node, QVTouchEvent* event);
    virtual void doEventDblClick(Node* node, QVTouchEvent* event);
    virtual bool doEventWillMoveTo(Node* node, QVTouchEvent* event);
    virtual void doEventMoving(Node* node, QVTouchEvent* event);
    virtual void doEventMoveEnded(Node* node, QVTouchEvent* event);
    virtual void doEventSelected(Node* node, bool selected);
    virtual void doEventTouchEnded(Node* node, QVTouchEvent* event);
    virtual void doEventTouchCancelled(Node* node, QVTouchEvent* event);

    // Listeners

    /// The first step of entering and of leaving the stage.
    virtual void doOnEnter();
    virtual void doOnExit();
    /// Off, the node's owner adds and removes the listeners.
    void setAutoRegisterTouchEventListener(bool automatic, bool recursive = true);
    /// Adds the listeners that the node's abilities need, unless auto-registration is off.
    virtual void autoAddTouchEventListener();
    virtual void addTouchEventListener(bool oneByOne, bool allAtOnce);
    virtual void removeTouchEventListener();
    /// 0 follows the scene's order, and cannot be changed while there are listeners; otherwise lower comes first.
    int getTouchPriority() const { return m_gestures.priority; }
    void setTouchPriority(int priority);
    bool isTouchSwallowsTouches() const { return m_gestures.swallows; }
    void setTouchSwallowsTouches(bool swallows);

    // Touch area

    virtual bool containsTouchLocation(const Touch& touch);
    /// Replaces the content rectangle by one in the node's space, or in the world's.
    void setCustomizeTouchRect(const Rect& rect, bool inNodeSpace = true);
    Rect getCustomizeTouchRect() const { return m_touchArea.rect; }
    bool hasCustomizeTouchRect() const { return m_touchArea.enabled; }
    bool isCustomizeTouchRectInNodeSpace() const { return m_touchAreaInNodeSpace; }
    void cancelCustomizeTouchRect() { m_touchArea.enabled = false; }
    /// Cuts a hole into the custom rectangle, in the same space.
    void setCustomizeHollowTouchRect(const Rect& rect) { m_hollowArea = {rect, true}; }
    Rect getCustomizeHollowTouchRect() const { return m_hollowArea.rect; }
    void cancelCustomizeHollowTouchRect() { m_hollowArea.enabled = false; }

    // The touch in progress

    virtual bool touchBegan(const Touch& touch);
    virtual void touchMoved(const Touch& touch);
    virtual void touchEnded(const Touch& touch);
    virtual void touchCancelled(const Touch& touch);
    virtual void touchesBegan(const Touches& touches);
    virtual void touchesMoved(const Touches& touches);
    virtual void touchesEnded(const Touches& touches);
    virtual void touchesCancelled(const Touches& touches);
    /// Whether the present or last touch has stayed close enough to its start to be a click.
    bool isClick() const { return m_touch.isClick; }
    void setIsClick(bool click) { m_touch.isClick = click; }
    /// Ignores the rest of the touch and ends it on the next tick, callbacks and all; null is the node's own touch.
    void endThisTouch(const Touch* touch = nullptr);
    /// Drops the touch without any callback.
    void cancelThisTouch(const Touch* touch = nullptr);

    // States. "Recursive" reaches the framework children and theirs, but not below a plain engine node.

    /// A disabled node refuses new touches, but keeps the one it has.
    virtual void setEnabled(bool enabled, bool recursive = true);
    bool isEnabled() const { return m_enabled; }
    /// Recursion greys plain sprites too.
    virtual void setGrayEnabled(bool gray, bool recursive = true);
    bool isGrayEnabled() const { return m_gray; }
    /// A selected node keeps its pressed look.
    void setIsSelected(bool selected);
    bool isSelected() const { return m_selected; }

    // The pressed look

    /// Switching it off makes the node white and opaque, whatever it was before.
    void setEffect(bool on);
    QVBase* noClickMoveEffect();
    QVBase* defaultClickMoveEffect();
    bool getClickEffect() const { return m_effect.onClick; }
    void setClickEffect(bool shown) { m_effect.onClick = shown; }
    bool getMoveEffect() const { return m_effect.onMove; }
    void setMoveEffect(bool shown) { m_effect.onMove = shown; }
    bool getEffectColorEnabled() const { return m_effect.colorEnabled; }
    void setEffectColorEnabled(bool enabled) { m_effect.colorEnabled = enabled; }
    Color getEffectColor() const { return m_effect.color; }
    void setEffectColor(Color color) { m_effect.color = color; }
    bool getEffectOpacityEnabled() const { return m_effect.opacityEnabled; }
    void setEffectOpacityEnabled(bool enabled) { m_effect.opacityEnabled = enabled; }
    uint8_t getEffectOpacity() const { return m_effect.opacity; }
    void setEffectOpacity(uint8_t opacity) { m_effect.opacity = opacity; }
    /// While pressed, shows the picture with `suffix` and `extra` in its name. An empty suffix is none, and an empty
    /// extra keeps the one set before.
    void setSelectedSpriteSuffix(const std::string& suffix, const std::string& extra = {}, bool async = false);
    void setSelectedFileName(const std::string& file) { setSelectedSpriteSuffix(kWholeFileSuffix, file); }
    /// The same while disabled.
    void setDisabledSpriteSuffix(const std::string& suffix, const std::string& extra = {});
    void setDisabledFileName(const std::string& file) { setDisabledSpriteSuffix(kWholeFileSuffix, file); }
    /// The picture to go back to after a selected or disabled file.
    void setNormalFileName(const std::string& file) { m_normalFileName = file; }
    /// Reaches the children by hand unless the node cascades.
    virtual void setOpacityAndChildren(uint8_t opacity);
    virtual void setColorAndChildren(Color color);

    // What each kind of node provides

    virtual void loadSpriteTexture(bool async) = 0;
    virtual void unloadSpriteTexture() = 0;
    virtual void loadSpriteTextureAddSuffix(const std::string& suffix, const std::string& extra, bool async) = 0;
    virtual void loadSpriteTextureRemoveSuffix(const std::string& suffix, bool async) = 0;
    virtual Size getContentScaleSize() = 0;
    virtual Rect getContentRectInWorld() = 0;
    /// The touch area, unless there is a custom one.
    virtual Rect getContentRectInNode() = 0;
    /// An autoreleased copy with its framework children; `withTouch` copies the callbacks and touch settings too.
    virtual QVBase* clone(bool withTouch, bool copyPlain) = 0;

    // Saved properties. A restore over more than 0 seconds runs a linear action.

    void saveCurrentProperties();
    void saveCurrentPosition() { m_saved.position = m_node.getPosition(); }
    Vec2 getSavedPosition() const { return m_saved.position; }
    void setSavedPosition(Vec2 position) { m_saved.position = position; }
    void restoreSavedPosition(float seconds = 0);
    /// Sets the enabled state, waits, moves back, sets the enabled state again and calls.
    void restoreSavedPosition(float seconds, bool enabledBefore, bool enabledAfter, bool recursive, float wait = 0,
                              std::function<void()> callback = {});
    void saveCurrentScale() { m_saved.scale = {m_node.getScaleX(), m_node.getScaleY()}; }
    float getSavedScale() const { return m_saved.scale.x; }
    float getSavedScaleX() const { return m_saved.scale.x; }
    float getSavedScaleY() const { return m_saved.scale.y; }
    void setSavedScaleX(float scale) { m_saved.scale.x = scale; }
    void setSavedScaleY(float scale) { m_saved.scale.y = scale; }
    void restoreSavedScale(float seconds = 0);
    void saveCurrentRotation() { m_saved.rotation = m_node.getRotation(); }
    float getSavedRotation() const { return m_saved.rotation; }
    void setSavedRotation(float degrees) { m_saved.rotation = degrees; }
    void restoreSavedRotation(float seconds = 0);
    void saveCurrentOpacity() { m_saved.opacity = m_node.getOpacity(); }
    uint8_t getSavedOpacity() const { return m_saved.opacity; }
    void setSavedOpacity(uint8_t opacity) { m_saved.opacity = opacity; }
    void restoreSavedOpacity(float seconds = 0);
    void saveCurrentZOrder() { m_saved.localZ = m_node.getLocalZOrder(); }
    int getSavedZOrder() const { return m_saved.localZ; }
    void setSavedZOrder(int z) { m_saved.localZ = z; }
    void restoreSavedZOrder() { m_node.setLocalZOrder(m_saved.localZ); }
    void saveCurrentGlobalZOrder() { m_saved.globalZ = static_cast<int>(m_node.getGlobalZOrder()); }
    int getSavedGlobalZOrder() const { return m_saved.globalZ; }
    void setSavedGlobalZOrder(int z) { m_saved.globalZ = z; }
    void restoreSavedGlobalZOrder() { m_node.setGlobalZOrder(static_cast<float>(m_saved.globalZ)); }
    void saveCurrentVisible() { m_saved.visible = m_node.isVisible(); }
    bool getSavedVisible() const { return m_saved.visible; }
    void setSavedVisible(bool visible) { m_saved.visible = visible; }
    void restoreSavedVisible() { m_node.setVisible(m_saved.visible); }
    void saveCurrentEnabled(bool recursive);
    bool getSavedEnabled() const { return m_saved.enabled; }
    /// Recursion goes one level only.
    void setSavedEnabled(bool enabled, bool recursive);
    void restoreSavedEnabled(bool recursive);

    // Ready-made actions. A fade reaches the whole subtree; `depth` limits only how far down it shows or hides.

    virtual void runActionFadeTo(float seconds, int opacity, float wait = 0, bool show = true, int depth = 0,
                                 bool stopAll = false);
    void runActionFadeIn(float seconds, float wait = 0, bool show = true, int depth = 0, bool stopAll = false);
    void runActionFadeInCurrentOpacity(float seconds, float wait = 0, bool show = true, int depth = 0,
                                       bool stopAll = false);
    void runActionFadeInSavedOpacity(float seconds, float wait = 0, bool show = true, int depth = 0,
                                     bool stopAll = false);
    virtual void runActionFadeOut(float seconds, float wait = 0, bool hide = true, int depth = 0, bool stopAll = false);
    void runActionMoveTo(float seconds, Vec2 position, float wait = 0);
    /// Appears at `offset` from its place, and moves there.
    void runActionMoveIn(float seconds, Vec2 offset, float wait = 0);
    /// Moves away by `offset`, and ends hidden at its old place.
    void runActionMoveOut(float seconds, Vec2 offset, float wait = 0);
    void runActionDelayRemoveSelf(float wait);
    void runActionDelay(float wait, std::function<void()> callback);
    void runActionRepeat(float wait, unsigned times, std::function<void()> callback);
    void runActionRepeatForever(float wait, std::function<void()> callback);

    // Following

    /// Every frame, puts this node where `node` is, plus an offset in the parent's space. Null stops.
    void followNode(Node* node, Vec2 offset = {0, 0}, bool followScale = false, bool followRotation = false);
    Node* getFollowingNode() const { return m_following.node; }
    /// One step of following. It is scheduled apart from the node's own `update`.
    void update(float seconds);

    // Coordinates. "In" gives this node's value as a child of `other`; "from" the value that matches `other`.

    Vec2 getPositionWorld() const;
    void setPositionWorld(Vec2 world);
    Vec2 getPositionInNode(Node* other) const;
    Vec2 getPositionFromNode(Node* other) const;
    void setPositionFromNode(Node* other);
    Vec2 getScaleInNode(Node* other) const;
    Vec2 getScaleFromNode(Node* other) const;
    float getRotationInNode(Node* other) const { return getRotationInNodeXY(other).x; }
    float getRotationFromNode(Node* other) const { return getRotationFromNodeXY(other).x; }
    Vec2 getRotationInNodeXY(Node* other) const;
    Vec2 getRotationFromNodeXY(Node* other) const;

    // Free data

    float getUserTag() const { return m_userTag; }
    void setUserTag(float tag) { m_userTag = tag; }
    const std::string& getUserString() const { return m_userString; }
    void setUserString(const std::string& text) { m_userString = text; }
    /// The engine node's user object.
    Object* getUserRef() const { return m_node.getUserObject(); }
    void setUserRef(Object* object) { m_node.setUserObject(object); }
    /// The number by which a layout's timeline finds the node.
    int getAnimationActionTag() const { return m_animationActionTag; }
    void setAnimationActionTag(int tag) { m_animationActionTag = tag; }

    // Cloning

    /// Copies the place, name, visibility, touch area, states and user tag, but not tag, z-order or saved values.
    static void copyProperties(const QVBase* from, QVBase* to, bool withTouch);
    /// Adds copies of the framework children, and if asked of plain sprites and colour layers.
    static void cloneSubNodes(const Node* from, Node* to, bool withTouch, bool copyPlain);
    /// Adds a clone to `parent`, exactly where this node is on the screen.
    QVBase* cloneToNode(Node* parent, int zOrder = kSameZOrder, bool withTouch = false, bool copyPlain = true);

protected:
    /// The touch that is being tracked. A subclass with gestures of its own may read and write it.
    struct TouchState {
        bool inProgress = false;
        bool stopped = false; ///< The rest of the touch is ignored.
        bool isClick = false;
        bool multiTouchActive = false; ///< A second finger is down.
        bool becameMultiTouch = false; ///< A second finger is or was down.
        int trackedId = kNoTouch;
        int firstId = kNoTouch;
        int secondId = kNoTouch;
        Touch latest;
        Vec2 nodeStart{0, 0};
        Vec2 startInParent{0, 0};
        Vec2 startInWorld{0, 0};
        Vec2 previousInParent{0, 0};
        Vec2 previousInWorld{0, 0}; ///< The first finger, also kept up during a pinch.
        Vec2 turnInWorld{0, 0};
        Vec2 maxWorldOffset{0, 0};
        int64_t startMilliseconds = 0;
        int64_t lastClickMilliseconds = 0;
        bool movingRight = false;
        bool movingUp = false;
        bool firstMove = false;
        double pinchDistance = 0;
        std::optional<double> pinchAngle;
    };

    /// The name of a picture that stands in for the normal one.
    struct PictureSwap {
        std::string suffix; ///< Empty for none.
        std::string extra;
        bool async = false;
    };

    /// The framework nodes among the children, in their order.
    std::vector<QVBase*> frameworkChildren() const;

    TouchState m_touch;
    PictureSwap m_selectedSwap;
    PictureSwap m_disabledSwap;
    std::string m_normalFileName;

private:
    struct Gestures {
        bool clickAble = false;
        bool moveAble = false;
        bool zoomAble = false;
        bool rotateAble = false;
        bool horizontalMove = true;
        bool verticalMove = true;
        bool swallows = true;
        int priority = 0;
        float zoomMin = 0.5f;
        float zoomMax = 2;
    };
    struct Callbacks {
        TouchQuestion touchAble, willMoveTo;
        TouchCallback click, doubleClick, moving, moveEnded, touchEnded, touchCancelled;
        SelectedCallback selected;
    };
    struct Area {
        Rect rect;
        bool enabled = false;
    };
    struct Effect {
        bool onClick = true;
        bool onMove = true;
        bool colorEnabled = true;
        bool opacityEnabled = true;
        Color color = kGray;
        uint8_t opacity = 200;
    };
    struct Saved {
        Vec2 position{0, 0};
        Vec2 scale{1, 1};
        float rotation = 0;
        int localZ = 0;
        int globalZ = 0;
        bool enabled = true;
        bool visible = true;
        uint8_t opacity = 255;
    };
    struct Following {
        Weak<Node> node;
        Vec2 offset{0, 0};
        bool scale = false;
        bool rotation = false;
    };

    void listenIfRunning(bool abilitySwitchedOn);
    void deriveMoveAble();
    void addListener(Listener* listener);
    bool qualifies(const Touch& touch);
    Vec2 fingerInParent(const Touch& touch) const;
    QVTouchEvent describe(const Touch& touch);
    bool drag(const Touch& touch);
    void trackDirection(Vec2 world);
    Vec2 dragTarget(const QVTouchEvent& event) const;
    void click(QVTouchEvent& event);
    void letGoOfTouch();
    void resetTracking();
    void anchorAt(Vec2 world);
    void zoomBy(float factor);
    void turnTo(double angle);
    bool showsPress() const;
    bool fadesItself() const;

    Node& m_node;
    Gestures m_gestures;
    Callbacks m_on;
    Area m_touchArea;
    Area m_hollowArea;
    Effect m_effect;
    Saved m_saved;
    Following m_following;
    Rect m_moveAbleRect;
    int64_t m_doubleClickMilliseconds = 250;
    bool m_touchAreaInNodeSpace = false;
    bool m_anchorAtMidpoint = false;
    bool m_relativeMove = true;
    bool m_invisibleTouchAble = false;
    bool m_oneNodeOnce = true;
    bool m_autoRegister = true;
    bool m_enabled = true;
    bool m_gray = false;
    bool m_selected = false;
    float m_userTag = -1;
    std::string m_userString;
    int m_animationActionTag = 0;
    std::string m_forcedEndKey; ///< Of the timer that will end the touch; empty when there is none.
    Handle<TouchListener> m_oneByOneListener;
    Handle<MultiTouchListener> m_allAtOnceListener;
    Handle<CustomListener> m_adListener;
};

} // namespace vellora
