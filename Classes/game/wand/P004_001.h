#pragma once

#include "common/menus/LockCategory.h"
#include "common/scene/PBase.h"
#include "common/scene/RunStatics.h"

#include <array>

namespace vellora {

/// The wand's workshop. The player picks a head, a body, a handle, a decoration and a sparkle, earns stars by how many
/// of the five she has changed, and takes the wand on to `P004_002`.
class P004_001 : public PBase {
public:
    /// The tags of the choice list's items.
    enum Category { kNoCategory, kHead, kBody, kHandle, kDecoration, kSparkle };
    static constexpr int kCategoryCount = kSparkle;

    static Scene* createScene(void* data) { return sceneWith<P004_001>(data); }
    static bool asyncLoadSceneResource();
    /// Gives centre + (dx cos a - dy sin a, dx sin a - dy cos a), where (dx, dy) leads from the centre to the point.
    static Vec2 beforeRevolvePoint(Vec2 centre, Vec2 point, float radians);
    /// A quick dip and swell about the node's saved scale.
    static void scaleAnimation(QVBase* node);

    bool init() override;
    GameNumber getGameNumber() const override { return GameNumber::WandDecoration; }
    /// Hands the wand to the next game, with one reference added and the stars as its tag.
    void onClickNextButton(Node* node, QVTouchEvent* event) override;

protected:
    void initSceneJson(const std::string& file) override;
    void onNpcTalkEndCallBack() override;
    void onSnapshotBefore() override;
    void onSnapshotClosed() override;

private:
    struct Part {
        const char* layer;
        LockCategory lock;
        int pieces;
        const char* sound;
        float dragScale;
    };
    struct Choice {
        std::string piece; ///< The name of the piece on the wand; empty for none.
        bool changed = false;
    };

    static const Part& part(int category);
    static LockCategory getLockCategory(int category) { return part(category).lock; }

    // The room
    void smallThingAnima();
    bool onhatTouchAble(Node* hat, QVTouchEvent* event);
    bool onhatWillMoveTo(Node*, QVTouchEvent*) { return false; }
    void onhatTouchEnded(Node*, QVTouchEvent*) {}

    // The panel
    QVScrollLayer* choiceList() const;
    QVScrollLayer* pieceList(int category) const;
    int getChoiseNum() const;
    void initUIPosition();
    void setScrollChoiseTouch();
    void bulidTopAnima();
    void onChick(Node* choice, QVTouchEvent* event);
    void openFrame(int category);
    /// Leaves only that category's list visible.
    void showList(int category);
    /// Slides a list through its items, unless it has done so before in this run.
    static bool slideOnce(QVScrollLayer* list, int category);

    // The pieces
    void setScrollItemTouch();
    void initChioseTexture();
    /// Makes the category the current one.
    void getWillChangePosition(int category);
    /// The list that holds the item, whose category becomes the current one.
    QVScrollLayer* turnToListOf(const Node* item);
    bool mayTake(Node* item, QVTouchEvent* event);
    bool onScrollItemTouchAble(Node* item, QVTouchEvent* event);
    bool onScrollItemWillMoveTo(Node* item, QVTouchEvent* event);
    void onScrollItemTouchEnded(Node* item, QVTouchEvent* event);
    /// Takes an item or, after a purchase, its frame.
    void onReplaceChick(Node* node, QVTouchEvent* event);
    Choice& currentChoice() { return m_choices[static_cast<size_t>(m_category - kHead)]; }
    void putOn(Node* item);
    void takeOff();
    void changeChoiseTexture(Node* frame, bool highlight);
    void setProcess();

    /// By category; the choice list's is at `kNoCategory`.
    static inline std::array<bool, kCategoryCount + 1> s_hasSlidIn{};
    static inline const bool s_hasSlidInTracked = RunStatics::track(s_hasSlidIn);

    int m_category = kNoCategory;
    std::string m_partName = "wandh";
    bool m_overWand = false;
    std::array<Choice, kCategoryCount> m_choices{{{"001_0"}, {"001_0"}, {"001_0"}, {"001_0"}, {""}}};
    QVLayer* m_wand = nullptr;
    int m_openCategory = kNoCategory;
    Weak<Node> m_sparkle;
    int m_changedCount = 0;
};

} // namespace vellora
