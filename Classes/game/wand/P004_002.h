#pragma once

#include "common/scene/PBase.h"

namespace vellora {

class QVCanvas;
class RenderTarget;
class SpritePoint;

/// The terrace on which the player traces a spell with her wand, through ten points, and so summons a magic pet.
class P004_002 : public PBase {
public:
    static constexpr int kPatternCount = 3;
    static constexpr int kPointCount = 10;

    /// Takes over the wand, a `QVLayer` whose tag is its stars, with the reference that `P004_001` added to it.
    static Scene* createScene(void* wand) { return sceneWith<P004_002>(wand); }

    /// False without a wand.
    bool init() override;
    /// Redraws the lit part of the pattern.
    void update(float seconds) override;
    GameNumber getGameNumber() const override { return GameNumber::SpellTracing; }

protected:
    void saveNodeIntoAtlas() override;

private:
    void initCanvas();
    void fadeCallBack();
    /// Draws a hidden node into the middle of the trace.
    void visitNode(Node* node);
    void initPointSprite();
    SpritePoint* pointAt(int number) const;

    // Tracing
    void initTool();
    void nextPromptUpdate(float seconds);
    void playBigSamllAnimation();
    bool onToolTouchAble(Node* tool, QVTouchEvent* event);
    void onToolMoving(Node* tool, QVTouchEvent* event);
    void onToolTouchEnded(Node* tool, QVTouchEvent* event);
    void openCheckArea(int number);
    void beginFirstStroke(const Touch& touch);
    bool reachesNextPoint() const;
    void showLineSparkle();

    // Summoning
    void finishLine(const Touch& touch);
    void complteGame();
    void summonPet();
    void gameOverCallBack(float) {}

    RenderTarget* m_trace = nullptr; ///< The strokes, seen through the mask.
    QVCanvas* m_canvas = nullptr;
    int m_index = 1; ///< Of the last point reached.
    bool m_firstStrokePending = true;
    SpritePoint* m_currentPoint = nullptr;
    std::vector<Handle<QVLayer>> m_reachedAreas;
    QVSprite* m_outline = nullptr;
    QVSprite* m_mask = nullptr;
    QVLayer* m_tool = nullptr;
    Vec2 m_lastToolPosition{0, 0}; ///< At the last step that drew.
    Weak<Node> m_lineSparkle;
    int m_pattern = 1;
    std::string m_checkPrefix;
    std::string m_pointPrefix;
    int m_petNumber = 0;
    QVSprite* m_hint = nullptr;
    int m_hintCount = 0;
    QVSprite* m_finishedLine = nullptr;
    bool m_touched = false;
};

} // namespace vellora
