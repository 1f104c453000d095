/*
 * Shows the dialog at the end of a game and then changes to the home scene. Once the dialog has
 * entered, `onPlayStarEnded` and `playStarSpriteAni` call each other in turn, one star a round,
 * until the number reaches `m_starNum`; then a timer of three seconds starts. The dialog has to
 * stay on stage until then, as the timer is its own.
 */
#include "common/rewards/ShowStar.h"

#include "common/Common.h"
#include "common/scene/Loading.h"
#include "common/scene/Staging.h"
#include "engine/actions/Actions.h"
#include "framework/nodes/QVSprite.h"
#include "framework/utils/QVUtils.h"
#include "framework/widgets/ZBModalDialog.h"

namespace vellora {

namespace {

constexpr int kBlockerZ = 2;
constexpr int kFireworkZ = 50;
constexpr int kSparklesAboveStar = 10;
constexpr int kThumpTag = 5536;
constexpr float kSecondsBeforeLeaving = 3;

void addFirework(const char* file, Node* dialog) {
    addParticles(file, dialog, dialog->convertToNodeSpace(windowCentre()), kFireworkZ);
}

} // namespace

ShowStar* ShowStar::create(ProgressStar stars) {
    // Even without its layout the dialog is the player's way home.
    ShowStar* dialog = autoNew<ShowStar>();
    dialog->init(stars);
    return dialog;
}

bool ShowStar::init(ProgressStar stars) {
    // Failing here leaves `m_starNum` at 0, so no star sprite is looked up later and the timer
    // starts directly.
    if (!initFromJsonFile("game/json/starp.json"))
        return false;
    m_starNum = stars;
    setName("starDialog");
    centreAt(this, windowCentre());

    QVLayer* blocker = QVLayer::create();
    blockTouches(blocker);
    addChild(blocker, kBlockerZ);
    return true;
}

void ShowStar::show(Node* parent, int z) {
    ZBModalDialog* modal = ZBModalDialog::create(this);
    // Closing would cancel the way home; the scene beneath answers the back key instead.
    modal->setKeyEscapeClose(false);
    parent->addChild(modal, z);
    // The callback has to be in place before `show` can bring it about.
    modal->setOnDialogShown(onDialogShown);
    modal->show(kDialogPop);
    Common::sound.play("Common:0020");
    // The firework is a child of the modal dialog, so `addFirework` converts the window's centre
    // into that dialog's space.
    addFirework("particles/commonFirework.plist", modal);
}

void ShowStar::onDialogShown(ZBModalDialog* dialog) {
    addFirework("particles/opennning.plist", dialog);
}

// The stars wait for the end of the scene's transition, so that the first one does not play during
// it.
void ShowStar::onEnterTransitionDidFinish() {
    QVLayerJson1x::onEnterTransitionDidFinish();
    playStarAni();
}

void ShowStar::playStarAni() {
    // Number 0 stands for "no star yet": star 1 comes next, or the timer if none was earned.
    onPlayStarEnded(0);
}

void ShowStar::playStarSpriteAni(int number) {
    // One round takes 0.3 + 0.1 + 0.25 + 0.15 = 0.8 s, with the particles after 0.4 s and the
    // dialog's thump after 0.65 s. Three stars thus take 2.4 s, and the player leaves about 5.4 s
    // after the first one started.
    getSubSprite(QVUtils::stringAddInt("star", number, 2))
        ->runAction(sequence(bounceOut(scaleTo(0.3f, 1.8f)), delay(0.1f), callWithNode(onPlayParticle),
                             spawn(scaleTo(0.25f, 1), rotateBy(0.25f, 360)), call([this] { playSceneScaleAni(); }),
                             delay(0.15f), call([this, number] { onPlayStarEnded(number); })));
}

void ShowStar::onPlayParticle(Node* star) {
    for (const char* file : {"particles/starEnd001.plist", "particles/starEnd002.plist"})
        addParticles(file, star->getParent(), star->getPosition(), star->getLocalZOrder() + kSparklesAboveStar);
}

void ShowStar::playSceneScaleAni() {
    Common::sound.play("Common:0021");
    // A thump lasts 0.2 s and may still run when another begins. The old one is stopped so that
    // two actions do not pull at the scale, which ends at 1.
    stopActionByTag(kThumpTag);
    runAction(tagged(kThumpTag, sequence(scaleTo(0.1f, 0.8f), scaleTo(0.1f, 1))));
}

void ShowStar::onPlayStarEnded(int number) {
    if (number < m_starNum)
        playStarSpriteAni(number + 1);
    else
        gotoHomeScheduce(kSecondsBeforeLeaving);
}

void ShowStar::gotoHomeScheduce(float seconds) {
    scheduleOnce("home", seconds, [](float) { gotoHomePage(); });
}

void ShowStar::gotoHomePage() {
    Loading::gotoScene(GameNumber::Home);
}

} // namespace vellora
