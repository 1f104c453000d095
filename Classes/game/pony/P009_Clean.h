#pragma once

#include "common/scene/RunStatics.h"
#include "game/pony/P009_Base.h"

namespace vellora {

class QVVScrollLayer;

/// Pony washing: seven tools are pulled out of a list to do six care tasks, in any order. Make-up follows.
///
/// The finger drags a tool's hidden icon. The tool is the icon's user object, and follows it.
class P009_Clean : public P009_Base {
public:
    /// In the order of the list.
    enum Tool { kFoam, kShower, kTowel, kDryer, kScissors, kComb, kToothbrush, kToolCount };

    static Scene* createScene(void* data) { return sceneWith<P009_Clean>(data); }
    static std::string getItemIconFileName(int tool);
    static std::string getItemSpriteFileName(int tool);

    GameNumber getGameNumber() const override { return GameNumber::PonyWashing; }
    bool init() override;
    void update(float seconds) override;
    void onExit() override;
    void onClickNextButton(Node* node, QVTouchEvent* event) override;

    QVSprite* getToolIcon(int tool) const;
    const std::vector<QVSprite*>& getFoamSpots() const { return m_foamSpots; }

    /// Counts the finished tasks, and raises the bar to match.
    int checkGameFinished();
    /// The tooth-brushing dialog is closing, with or without five clean teeth.
    void onTeethDialogClosed(bool brushed);

protected:
    void onNpcTalkEndCallBack() override;
    void onSnapshotBefore() override;
    void onSnapshotClosed() override;
    bool onIdleLayerTouchAble(Node* layer, QVTouchEvent* event) override;
    void onIdleLayerTouchEnded(Node* layer, QVTouchEvent* event) override;
    void playIdleClip() override;
    void playHintVoice() override;
    void showTips() override;

private:
    /// A task that the shower has to make necessary first.
    enum class Chore { NotYet, Waiting, Done };

    static constexpr int kIconTag = 4405;
    static constexpr int kIconBackgroundTag = 4406;
    static constexpr float kLeadingBladeTag = 4046;
    static constexpr const char* kShowerSound = "P009:0003";

    // The scene and its tasks
    bool initHorseModel();
    void initSoapBox();
    void onSoapBoxClick(Node* box, QVTouchEvent* event);
    void onGameFinished(int count);
    void playCleanParticle();
    void popUpTeethDialog();

    // Hints
    std::optional<Tool> nextNeededTool() const;
    void showRemainingFoamTips(bool on);

    // The list
    static Tool toolNumberOf(const Node* icon);
    /// Null while the icon is in the list. Of the scissors it is one blade.
    static QVSprite* toolOf(const Node* icon);
    /// Null unless that tool is out and shown.
    QVSprite* heldTool(Tool tool) const;
    void initMenuLayer();
    QVLayer* createToolEntry(int tool);
    static QVSprite* createToolItem(int tool);
    bool onToolItemTouchAble(Node* icon, QVTouchEvent* event);
    bool onToolItemTouchMoved(Node* icon, QVTouchEvent* event);
    void onToolItemTouchEnded(Node* icon, QVTouchEvent* event);
    void pullOutTool(QVSprite* icon);
    void handleToolItemMovement(QVSprite* icon);
    void moveBackToolItem(QVSprite* icon);
    void onToolItemBack(QVSprite* icon);
    void enableTool(int tool, bool enable);
    void enableNonFoamTools(bool enable);
    void enableCombTool(bool enable) { enableTool(kComb, enable); }

    // Foam, shower and towel
    void handleFoamMovement(QVSprite* icon);
    bool isSprayPointFarEnough(Vec2 point) const;
    void handleShowerMovement(QVSprite* icon);
    void onShowerUpdate(float seconds);
    void soakHorse(float seconds);
    void rinseFoam(Vec2 nozzle, float seconds);
    void checkWashed();
    void handleTowelMovement(QVSprite* icon);
    void onTowelUpdate(float seconds);

    // The tools that work by themselves once they are in place
    void handleHairdryerMovement(QVSprite* icon);
    void onPlayHairDryerAnimation(QVSprite* icon);
    void onHairDried(QVSprite* icon);
    void handleCombMovement(QVSprite* icon);
    void onPlayCombAnimation(QVSprite* icon);
    void handleScissorsMovement(QVSprite* icon);
    void cutNextRoan(QVSprite* icon, std::vector<int> roans, bool fake);
    void onPlayScissorsAnimation(QVLayer* scissors);
    void createRandomFur(QVLayer* scissors, int kind);
    Vec2 initFurPosition(QVLayer* scissors, int kind) const;
    static Vec2 initFurOffset(int kind);
    void handleToothbrushMovement(QVSprite* icon);

    /// The list shows off its length on the first visit only.
    static inline bool m_showItemsInScroll = true;
    static inline const bool m_showItemsInScrollTracked = RunStatics::track(m_showItemsInScroll);

    bool m_combDone = false;
    bool m_teethDone = false;
    bool m_maneCut = false;
    bool m_washDone = false;
    Chore m_towelState = Chore::NotYet;
    Chore m_dryerState = Chore::NotYet;
    float m_showerSeconds = 0; ///< Over the pony, in the present drag.
    float m_towelSeconds = 0;
    QVSprite* m_heldToolIcon = nullptr; ///< The icon last touched, until its tool is back in the list.
    QVSprite* m_toolPanel = nullptr;
    QVVScrollLayer* m_toolScroll = nullptr;
    std::vector<QVSprite*> m_foamSpots;
    QVSprite* m_tipIcon = nullptr;
    Vec2 m_lastTowelSoundPoint{0, 0};
};

} // namespace vellora
