#pragma once

#include "engine/core/Color.h"
#include "engine/core/Geometry.h"
#include "engine/core/Object.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace vellora {

class Action;
class ProgramState;
class Renderer;
struct RunningAction;

/// An element of the scene tree. It owns its children. Units are design units, y points up, angles are degrees
/// clockwise.
class Node : public Object {
public:
    static constexpr int kNoTag = -1;

    static Node* create() { return make<Node>(); }
    Node();
    ~Node() override;
    virtual bool init() { return true; }

    // Identity

    const std::string& getName() const { return m_name; }
    void setName(std::string name) { m_name = std::move(name); }
    int getTag() const { return m_tag; }
    void setTag(int tag) { m_tag = tag; }
    /// An object that the node holds for its user.
    Object* getUserObject() const { return m_userObject; }
    void setUserObject(Object* object) { m_userObject = object; }
    /// A pointer that the node never looks at.
    void* getUserData() const { return m_userData; }
    void setUserData(void* data) { m_userData = data; }

    // Place and shape

    /// Where the anchor lies in the parent's space.
    Vec2 getPosition() const { return m_position; }
    float getPositionX() const { return m_position.x; }
    float getPositionY() const { return m_position.y; }
    void setPosition(Vec2 position) { m_position = position; }
    void setPosition(float x, float y) { m_position = {x, y}; }
    void setPositionX(float x) { m_position.x = x; }
    void setPositionY(float y) { m_position.y = y; }

    /// The x scale.
    float getScale() const { return m_scale.x; }
    float getScaleX() const { return m_scale.x; }
    float getScaleY() const { return m_scale.y; }
    void setScale(float scale) { m_scale = {scale, scale}; }
    void setScale(float x, float y) { m_scale = {x, y}; }
    void setScaleX(float x) { m_scale.x = x; }
    void setScaleY(float y) { m_scale.y = y; }

    /// The x rotation. The x rotation turns the node's upright lines and the y rotation its level ones.
    float getRotation() const { return m_rotation.x; }
    float getRotationX() const { return m_rotation.x; }
    float getRotationY() const { return m_rotation.y; }
    void setRotation(float degrees) { m_rotation = {degrees, degrees}; }
    void setRotationX(float degrees) { m_rotation.x = degrees; }
    void setRotationY(float degrees) { m_rotation.y = degrees; }

    /// Shear in degrees: x slides the top to the right, y slides the right side up.
    Vec2 getSkew() const { return m_skew; }
    void setSkew(Vec2 degrees) { m_skew = degrees; }

    /// The point that the node is placed by, and scales and turns about, as a fraction of its content size.
    Vec2 getAnchorPoint() const { return m_anchor; }
    Vec2 getAnchorPointInPoints() const { return m_anchor * getContentSize().toVec2(); }
    void setAnchorPoint(Vec2 anchor) { m_anchor = anchor; }
    /// When ignored, the position is that of the lower left corner; scaling and turning still use the anchor.
    bool isAnchorIgnoredForPosition() const { return m_anchorIgnored; }
    void setAnchorIgnoredForPosition(bool ignored) { m_anchorIgnored = ignored; }

    virtual Size getContentSize() const { return m_contentSize; }
    virtual void setContentSize(Size size) { m_contentSize = size; }
    /// The upright box around the content, in the parent's space.
    virtual Rect getBoundingBox() const;

    virtual Mat4 getNodeToParentTransform() const;
    Mat4 getNodeToWorldTransform() const;
    Mat4 getWorldToNodeTransform() const;
    Vec2 convertToWorldSpace(Vec2 nodePoint) const;
    Vec2 convertToNodeSpace(Vec2 worldPoint) const;

    // Look

    bool isVisible() const { return m_visible; }
    virtual void setVisible(bool visible) { m_visible = visible; }

    uint8_t getOpacity() const { return m_opacity; }
    virtual void setOpacity(uint8_t opacity);
    Color getColor() const { return m_color; }
    virtual void setColor(Color color);
    /// The node's own value times what a cascading parent hands down.
    uint8_t getDisplayedOpacity() const { return m_displayedOpacity; }
    Color getDisplayedColor() const { return m_displayedColor; }
    /// Whether the node hands its displayed opacity or colour down to its children; off to begin with.
    bool isCascadeOpacityEnabled() const { return m_cascadeOpacity; }
    void setCascadeOpacityEnabled(bool enabled);
    bool isCascadeColorEnabled() const { return m_cascadeColor; }
    void setCascadeColorEnabled(bool enabled);
    virtual void updateDisplayedOpacity(uint8_t inherited);
    virtual void updateDisplayedColor(Color inherited);

    /// The program and uniforms that the node draws with; null means the default of its class.
    ProgramState* getProgram() const { return m_program; }
    virtual void setProgram(ProgramState* program);

    /// The cameras that see the node, a bit each; 1 is the default camera.
    uint16_t getCameraMask() const { return m_cameraMask; }
    virtual void setCameraMask(uint16_t mask, bool applyToChildren = true);

    // Tree

    Node* getParent() const { return m_parent; }
    /// In order of arrival until `sortChildren` or a visit has put them in drawing order. Loop over a copy if the
    /// loop adds or removes any.
    const std::vector<Handle<Node>>& getChildren() const { return m_children; }
    int getChildrenCount() const { return static_cast<int>(m_children.size()); }
    Node* getChildByTag(int tag) const;
    Node* getChildByName(std::string_view name) const;

    /// Adds a parentless node, which enters the stage at once if this one is on it. Anything else is only logged.
    void addChild(Node* child);
    void addChild(Node* child, int localZ);
    void addChild(Node* child, int localZ, int tag);
    /// Clean-up drops the child's actions and timers; without it they wait for the child's next entry.
    void removeChild(Node* child, bool cleanUp = true);
    void removeChildByTag(int tag, bool cleanUp = true);
    void removeChildByName(std::string_view name, bool cleanUp = true);
    void removeAllChildren(bool cleanUp = true);
    /// May free this node.
    void removeFromParent(bool cleanUp = true);

    /// Order among siblings; negative ones lie behind the parent. A change counts as a new arrival.
    int getLocalZOrder() const { return m_localZ; }
    void setLocalZOrder(int z);
    /// Order in the whole scene, before any local order. Children do not inherit it.
    float getGlobalZOrder() const { return m_globalZ; }
    void setGlobalZOrder(float z) { m_globalZ = z; }
    /// Breaks ties of local z; later arrivals have higher numbers, from 1.
    uint64_t getOrderOfArrival() const { return m_arrival; }
    void sortChildren();

    // Lifecycle. Overrides call these, which pass the call on to the children.

    /// Whether the node is on the stage.
    bool isRunning() const { return m_running; }
    virtual void onEnter();
    virtual void onEnterTransitionDidFinish();
    virtual void onExitTransitionDidStart();
    virtual void onExit();
    /// Drops the actions and timers of the whole subtree.
    virtual void cleanup();

    // Drawing

    /// Unless hidden: `visitChildrenBehind`, `drawSelf`, `visitChildrenInFront`.
    virtual void visit(Renderer& renderer, const Mat4& parentTransform);
    /// Submits the node's own picture; `transform` leads from its space to the target's.
    virtual void draw(Renderer& renderer, const Mat4& transform);

    // Actions. They step only while the node is on the stage and not paused.

    /// Starts `action`, which takes its first step in the next frame, and returns it.
    Action* runAction(Action* action);
    void stopAction(Action* action);
    /// Stops the first action with the tag.
    void stopActionByTag(int tag);
    void stopAllActionsByTag(int tag);
    void stopAllActions();
    Action* getActionByTag(int tag) const;
    int getNumberOfRunningActions() const { return static_cast<int>(m_actions.size()); }

    // Timers. They tick only while the node is on the stage and not paused.

    /// Called every frame between `scheduleUpdate` and `unscheduleUpdate`.
    virtual void update(float seconds);
    void scheduleUpdate(int priority = 0);
    void unscheduleUpdate();
    /// Calls every `interval` seconds. Scheduling a key again changes only its interval.
    void schedule(const std::string& key, float interval, std::function<void(float)> callback);
    /// Calls after `firstDelay`, and then `repeats` more times; -1 is for ever.
    void schedule(const std::string& key, float interval, int repeats, float firstDelay,
                  std::function<void(float)> callback);
    void scheduleOnce(const std::string& key, float seconds, std::function<void(float)> callback);
    void unschedule(const std::string& key);
    bool isScheduled(const std::string& key) const;
    /// Drops the update and all timers.
    void unscheduleAllCallbacks();

    /// Halts the node's own actions, timers and listeners; leaving the stage pauses and entering resumes.
    void pause();
    void resume();
    bool isPaused() const { return m_paused; }

    /// How many nodes exist.
    static int liveCount();

protected:
    /// The steps of `visit`; `transform` is this node's own. The first one sorts the children.
    void visitChildrenBehind(Renderer& renderer, const Mat4& transform);
    void drawSelf(Renderer& renderer, const Mat4& transform);
    void visitChildrenInFront(Renderer& renderer, const Mat4& transform);

    /// Cascading was switched off: gives the children their own values back.
    virtual void disableCascadeOpacity();
    virtual void disableCascadeColor();

private:
    friend class EventDispatcher;

    void inheritLook();
    void forEachChild(const std::function<void(Node&)>& work);
    std::function<void(float)> heldDuring(std::function<void(float)> callback);

    std::string m_name;
    int m_tag = kNoTag;
    Handle<Object> m_userObject;
    void* m_userData = nullptr;

    Vec2 m_position{0, 0};
    Vec2 m_scale{1, 1};
    Vec2 m_rotation{0, 0};
    Vec2 m_skew{0, 0};
    Vec2 m_anchor{0, 0};
    Size m_contentSize;
    bool m_anchorIgnored = false;

    bool m_visible = true;
    uint8_t m_opacity = 255;
    uint8_t m_displayedOpacity = 255;
    Color m_color = kWhite;
    Color m_displayedColor = kWhite;
    bool m_cascadeOpacity = false;
    bool m_cascadeColor = false;
    Handle<ProgramState> m_program;
    uint16_t m_cameraMask = 1;

    Node* m_parent = nullptr;
    std::vector<Handle<Node>> m_children;
    bool m_childrenSorted = true;
    int m_localZ = 0;
    float m_globalZ = 0;
    uint64_t m_arrival = 0;

    bool m_running = false;
    bool m_transitionFinished = false;
    bool m_paused = true;
    bool m_usesScheduler = false;
    bool m_hasListeners = false;
    std::vector<std::shared_ptr<RunningAction>> m_actions;
};

} // namespace vellora
