#pragma once

#include "common/rewards/ProgressBar.h"

namespace vellora {

class ZBModalDialog;

/// Ends a game: awards its stars one by one, and then leaves for the home map. It never closes.
class ShowStar : public QVLayerJson1x {
public:
    static ShowStar* create(ProgressStar stars);
    using QVLayerJson1x::init;
    virtual bool init(ProgressStar stars);
    virtual void show(Node* parent, int z);

    void onEnterTransitionDidFinish() override;

private:
    static void onDialogShown(ZBModalDialog* dialog);
    void playStarAni();
    void playStarSpriteAni(int number);
    static void onPlayParticle(Node* star);
    void playSceneScaleAni();
    void onPlayStarEnded(int number);
    void gotoHomeScheduce(float seconds);
    static void gotoHomePage();

    ProgressStar m_starNum = 0;
};

} // namespace vellora
