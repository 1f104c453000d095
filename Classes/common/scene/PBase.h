#pragma once

#include "common/saves/AtlasType.h"
#include "common/scene/GameNumber.h"
#include "engine/scene/Scene.h"
#include "framework/layout/QVLayerJson1x.h"

namespace vellora {

class GameCommand;
class PrincessModel;
class ProgressBar;
class Star;
class TipDialog;
class ZBPopupMenu;
class ZBSnapshotLayer;

/// The frame of every scene that the loading screen opens: the buttons and the star counter on top, the layout, the
/// progress bar, the opening talk, snapshots, and the way from the next button to the reward.
///
/// A scene's `init` calls `PBase::init`, then `initSceneJson`, and usually `initProgressBar` and `initPlayNpcAni`.
/// Points are in window space, and a zero point means the usual place.
class PBase : public QVLayer {
public:
    /// Posted when the player leaves for the home map, and when the fireworks begin.
    static constexpr const char* kGoHomeNotification = "gohome";
    static constexpr const char* kShowCompletedNotification = "showcompleted";
    static constexpr const char* kStarBarFile = "game/json/starBar002.json";
    /// The next button's user tag before and after `showNextButton`.
    static constexpr float kNextHiddenTag = 2216;
    static constexpr float kNextShownTag = 2215;
    /// The actions of the pulses and of the bounce.
    static constexpr int kPulseActionTag = 1012;
    static constexpr int kBounceActionTag = 1013;
    /// The buttons of the home map's menu and of the snapshot, beside those that `ZBToolbar` names.
    enum ButtonTag {
        kEmailTag = 102,
        kShareTag = 104,
        kCameraTag = 109,
        kPhotosTag = 110,
        kRateTag = 111,
        kMoreGamesTag = 125,
    };

    /// The body of a `createScene`: an engine scene that holds a new `Game`; null when its `init` fails.
    template <class Game>
    static Scene* sceneWith(void* data) {
        return autoNew<Game>()->wrapInScene(data);
    }

    bool init() override;
    void onEnterTransitionDidFinish() override;
    void onExit() override;

    virtual GameNumber getGameNumber() const = 0;
    std::string getGameName() const;
    QVLayerJson1x* getSceneJson() const { return m_sceneLayout; }
    QVLayer* getTopLayer() const { return m_topLayer; }
    ProgressBar* getProgressBar() const { return m_progressBar; }
    Star* getStar() const { return m_starCounter; }
    QVButton* getNextButton() const { return m_nextButton; }
    QVSprite* getFingerSprite() const { return m_fingerSprite; }
    /// The princess whom a reward makes sparkle; the home map has one.
    virtual PrincessModel* getPrincessModel() const { return nullptr; }
    /// The model number of the opening talk's guest.
    virtual int getNpcGuest() const { return m_npcGuest; }
    virtual void setNpcGuest(int guest) { m_npcGuest = guest; }

    // Finishing

    /// Offers the next button, unless it shows already.
    void showNextButton();
    /// Finishes the game through `playShowStarAni`.
    virtual void onClickNextButton(Node* node, QVTouchEvent* event);
    /// Disables the scene; then fireworks, the star dialog, the reward and `saveNodeIntoAtlas`.
    void playShowStarAni();
    /// Has the home map offer a picture of the node to the album; a size of 0 is the album's own.
    void setNodeIntoAtlas(Node* node, AtlasType type, int width = 0, int height = 0);
    /// The same for the dress or the pony being made, or the pet of that number; the value is never 0.
    void setNodeIntoAtlas(AtlasType type, int value);
    /// Leaves for the home map. The back key calls it without an event.
    virtual void onClickHomeButton(Node* node, QVTouchEvent* event);

    /// Tells the player that an item costs more stars than she has.
    virtual void showStarTipDialog();

    // Effects. Those that scale do so about the node's saved scale.

    /// Adds particles that move with their emitter to `parent`, at a window point.
    static ParticleSystem* playParticle(const std::string& file, Node* parent, Vec2 point, int z);
    static void playParticleTwinkle01(Node* parent, Vec2 point);
    static void playParticleTwinkle02(Node* parent, Vec2 point);
    /// Three pulses and a pause, so many times.
    static void playNodeScaleAni(Node* node, int times, float pause);
    /// A pause and three pulses, for ever.
    static void playNodeScaleAniForever(Node* node, float pause);
    /// Gives the bounce's length in seconds.
    virtual float playItemBounceEffect(Node* node, float step);
    /// Wobbles, or floats up and down, for ever, in place of the node's other actions.
    virtual void playBubbleEffect(Node* node);
    virtual void playSuspenEffect(Node* node);
    /// Slides a finger between two points of its parent's space at `speed` units a second, and gives the seconds
    /// that all repeats take. Fewer than 1 is for ever.
    virtual float showFingerTips(Node* finger, Vec2 from, Vec2 to, int repeats, float speed);
    virtual void hideFingerTips(Node* finger);
    /// Slides a list in after a moment; it is disabled until it has arrived.
    static void runActionScrollLayer(QVScrollLayer* list, Vec2 from, Vec2 to, float speed);
    /// The princess cheers after `wait` seconds.
    static void playDiyShowPrincessAni(PrincessModel* princess, float wait);

protected:
    // For a scene's `init`

    /// Loads the layout, unless there is one, and centres it.
    virtual void initSceneJson(const std::string& file);
    /// The column of three stars.
    virtual void initProgressBar(Vec2 point = {}, float scale = 1, const std::string& file = kStarBarFile);
    /// The bar with a fill, turned upright.
    virtual void initProgressBar2(Vec2 point = {});
    /// Starts the opening talk over a still of the layout as it is now.
    void initPlayNpcAni();
    /// Sparkles just above the layout's layer "bg".
    virtual void initDiyParticle();
    /// A butterfly in the layout that comes, rests and goes along the file's four paths, `duration` seconds a curve.
    virtual void initButterflyStayFly(const std::string& pathFile, int z, float pause, float duration);

    // Hooks. An override calls the base first.

    /// The talk is over, and the scene is the player's.
    virtual void onNpcTalkEndCallBack();
    /// The star reward has been queued: the place to call `setNodeIntoAtlas`.
    virtual void saveNodeIntoAtlas() {}
    virtual void onGoHomeBefore() {}
    /// Hides what does not belong in a snapshot.
    virtual void onSnapshotBefore();
    /// The picture has been taken, and is still showing.
    virtual void onSnapshotAfter() {}
    /// Shows what `onSnapshotBefore` hid.
    virtual void onSnapshotClosed();
    /// The top layer has started to make room for the banner, or to come back.
    virtual void topLayerMoveDownCallBack() {}
    virtual void topLayerMoveUpCallBack() {}
    /// Where the menu's home button leads; the home map gives the title screen.
    virtual Scene* createTitleScene() { return nullptr; }

    // The parts of the frame, which `init` builds

    virtual void initPopupMenu();
    virtual void initSnapshot();
    virtual void initAdsBanner();
    virtual void initNextButton();
    virtual void initFingerSprite();
    virtual void initHomeButton();
    virtual void initPhotoButton(Vec2 point);
    virtual void initStar(Vec2 point);

    virtual void showGameAds();
    virtual void playGameBgMusic();
    virtual void onPopupMenuClick(Node* node, QVTouchEvent* event);
    virtual void onClickPhotoButton(Node* node, QVTouchEvent* event);
    /// Photographs the scene; the file is not used.
    virtual void showSnapshot(const std::string& file = {});
    virtual void onSnapshotClick(Node* node, QVTouchEvent* event);
    /// Goes to a game in which stars can be earned.
    virtual void onStarTipDialogOkClick(TipDialog* tip);
    void showInfoDialog();
    /// Moves the top layer out of the banner's way, or back.
    void refreshAdBanner(float seconds);

    void* m_sceneData = nullptr; ///< The data of the request that opened the scene.
    Size m_winSize;
    Size m_visibleSize;
    Rect m_visibleRect;
    Vec2 m_visibleOrigin{0, 0};
    QVLayer* m_topLayer = nullptr;
    QVLayerJson1x* m_sceneLayout = nullptr;
    ZBPopupMenu* m_popupMenu = nullptr; ///< Only on the home map.
    ZBSnapshotLayer* m_snapshotLayer = nullptr;
    Node* m_bannerPlaceholder = nullptr;
    bool m_bannerDown = false;
    ProgressBar* m_progressBar = nullptr;
    QVButton* m_nextButton = nullptr;
    QVButton* m_homeButton = nullptr;  ///< Not on the home map.
    QVButton* m_photoButton = nullptr; ///< Neither there nor in the album room.
    QVSprite* m_fingerSprite = nullptr;
    Star* m_starCounter = nullptr;
    int m_npcGuest = 0;

private:
    Scene* wrapInScene(void* data);
    QVButton* addHudButton(const char* name, const char* file, Vec2 position, int z, TouchCallback onClick);
    void addProgressBar(const std::string& file, Vec2 point);
    void setHudVisible(bool visible);
    void playCompletedAni();
    void playCompletedSound();
    static void linkBehindReward(GameCommand* command);
};

} // namespace vellora
