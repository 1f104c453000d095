#pragma once

#include "framework/nodes/QVLayer.h"

namespace vellora {

class QVLayerJson1x;
class QVSprite;
class Scene;
class ToolBar;

/// The title screen: the princess at the castle's doors. The play button opens them and leads to the home map, whose
/// layouts load in the background meanwhile.
class Welcome : public QVLayer {
public:
    /// The length of the fades through white that lead here and away.
    static constexpr float kFadeSeconds = 1.2f;

    static Scene* scene();

    bool init() override;
    void onEnterTransitionDidFinish() override;
    void onExit() override;

private:
    void initParentsButton();
    void initEvent();
    void onClickPlayButton(Node* node, QVTouchEvent* event);
    void onClickParents(Node* node, QVTouchEvent* event);
    void onToolBarDialogOpend();
    void onToolBarDialogClose();

    void spinAway(Node& playButton);
    void openDoors();
    void onDoorStartOpened();
    void playDoorOpeningTimelines();
    void onDoorOpenedEnd();
    void onDoorOpenedStep();

    void preloadHubLayouts();
    void onHubLayoutPreloaded();
    void gotoSceneP013();

    QVLayerJson1x* m_homepageLayout = nullptr;
    QVSprite* m_parentsButton = nullptr;
    bool m_hubLayoutsReady = false; ///< The layouts came before the doors had opened.
    int m_hubPreloadCount = 0;
    bool m_doorOpened = false; ///< The doors had opened before the layouts came.
    ToolBar* m_toolBar = nullptr;
};

} // namespace vellora
