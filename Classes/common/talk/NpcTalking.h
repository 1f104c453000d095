#pragma once

#include "common/scene/GameNumber.h"
#include "framework/nodes/QVLayer.h"

namespace vellora {

struct AnimeTemplate;
class Label;
class ModelBase;
class QVButton;
class QVLayerJson1x;
class RenderTarget;

/// Opens a game: over a blurred still of the scene, the princess and a guest say a line each.
class NpcTalking : public QVLayer {
public:
    /// The layout's parent is the `PBase` that is told of the guest.
    static NpcTalking* create(QVLayerJson1x* sceneLayout, GameNumber game) {
        return make<NpcTalking>(sceneLayout, game);
    }
    using QVLayer::init;
    virtual bool init(QVLayerJson1x* sceneLayout, GameNumber game);

    /// Called once the talk has faded, half a second before it removes itself.
    void setNpcTalkEndCallBack(std::function<void()> callback) { m_onEnd = std::move(callback); }
    /// It works wherever it is moved to.
    QVButton* getSkipButton() const { return m_skipButton; }
    /// The conversation that was drawn, such as "P004:2".
    const std::string& getRowKey() const { return m_rowKey; }
    /// The blurred picture of the design size that the talk shows behind its speakers, of the scene as it is now.
    static RenderTarget* paintStill(Node& sceneLayout);

    void onEnter() override;
    void onEnterTransitionDidFinish() override;
    void onExit() override;

private:
    struct Line;

    static std::string getAnimalKeyFromGameNumber(GameNumber game);
    const AnimeTemplate& row() const;
    Line princessLine() const;
    Line guestLine() const;

    void initSkipButton();
    void addSpeaker(ModelBase* speaker, int modelNo, float offsetX);
    /// Hides the scene's own characters who also speak here, so that the still and the scene show each only once.
    void sendOffStage(Node& sceneLayout);
    void bringBackOnStage();
    void shaderBlur(Node& sceneLayout);
    void initSpeakFonts();

    /// Prepares the subtitle of the first line, or of the second.
    void resetTalk(bool first);
    void fadeInNpcAndFonts();
    void playNpcTalkAndAni();
    void playPrincessAniAndSound(float wait);
    void playGuestAniAndSound(float wait);
    void speak(const Line& line, float wait, std::function<void()> onCompleted);
    void onPrincessCompleted();
    void onGuestCompleted();
    void changeTalk();
    void endPlayAniAndSound();
    void onEndPlayNpcAni();
    void stopPlaySoundAndAni();
    void onClickSkipButton();
    void gohomeNotification();
    void doEventNpcTalkEndCallBack();

    std::function<void()> m_onEnd;
    std::string m_rowKey;
    RenderTarget* m_backdrop = nullptr;
    Weak<QVButton> m_skipButton;
    Label* m_currentLabel = nullptr;
    ModelBase* m_princess = nullptr;
    ModelBase* m_guest = nullptr;
    QVLayerJson1x* m_dialogue = nullptr;
    /// The scene's characters hidden while their speakers are seen, with the opacity to give back.
    std::vector<std::pair<Weak<ModelBase>, uint8_t>> m_offStage;
    bool m_ended = false;
};

} // namespace vellora
