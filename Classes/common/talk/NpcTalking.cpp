/*
 * Runs the talk as a chain of delayed actions: the speakers fade in, one says a line, the subtitle
 * changes, the other answers, and everything fades out. Each step that leads onward carries
 * `kScriptTag`, so stopping that tag breaks the chain wherever it is. The natural end and the skip
 * button meet in `onEndPlayNpcAni`, which `m_ended` lets through once, while going home only stops
 * the script and the sounds.
 */
#include "common/talk/NpcTalking.h"

#include "common/Common.h"
#include "common/characters/ModelBase.h"
#include "common/scene/PBase.h"
#include "engine/actions/Actions.h"
#include "engine/input/NotificationCenter.h"
#include "engine/render/RenderTarget.h"
#include "engine/scene/Director.h"
#include "engine/text/Label.h"
#include "framework/nodes/QVButton.h"
#include "framework/skeleton/QVSkeletonAnimation.h"
#include "tables/AnimeTemplate.h"

namespace vellora {

namespace {

/// Of every step that leads to the next line or to the end.
constexpr int kScriptTag = 8987;
// Gesture and mouth have separate tracks, so the mouth can loop during a gesture and be stopped
// alone.
constexpr int kGestureTrack = 1;
constexpr int kMouthTrack = 2;
constexpr float kPauseBetweenLines = 1;
constexpr float kFadeOutSeconds = 0.5f;
constexpr float kComeBackSeconds = 0.3f;

void fadeInFromNothing(Node* node, float seconds) {
    node->setOpacity(0);
    node->runAction(fadeIn(seconds));
}

void actionFadeOut(Node* node, float seconds) {
    // A fade-in that is still running would otherwise work against the fade-out.
    node->stopAllActions();
    node->runAction(sequence(fadeOut(seconds), hideSelf()));
}

} // namespace

/// One speaker's half of a row.
struct NpcTalking::Line {
    ModelBase* speaker;
    ModelBase* listener;
    std::string sound;
    std::string text;
    std::string animation;
    std::string label;
    float duration;
};

NpcTalking::Line NpcTalking::princessLine() const {
    const AnimeTemplate& talk = row();
    return {.speaker = m_princess,
            .listener = m_guest,
            .sound = talk.princessSound,
            .text = talk.princessText,
            .animation = talk.princessAnimation,
            .label = talk.princessLabel,
            .duration = talk.princessDuration};
}

NpcTalking::Line NpcTalking::guestLine() const {
    const AnimeTemplate& talk = row();
    return {.speaker = m_guest,
            .listener = m_princess,
            .sound = talk.guestSound,
            .text = talk.guestText,
            .animation = talk.guestAnimation,
            .label = talk.guestLabel,
            .duration = talk.guestDuration};
}

void NpcTalking::onEnter() {
    QVLayer::onEnter();
    Director::instance().notifications().addObserver(this, PBase::kGoHomeNotification,
                                                     [this](void*) { gohomeNotification(); });
}

void NpcTalking::onExit() {
    QVLayer::onExit();
    Director::instance().notifications().removeObserver(this, PBase::kGoHomeNotification);
}

void NpcTalking::onEnterTransitionDidFinish() {
    QVLayer::onEnterTransitionDidFinish();
    // The fade-in begins after 0.5 s and the first line at 1.8 s, well after the 0.3 s fade is
    // over.
    runAction(tagged(kScriptTag, sequence(delay(0.5f), call([this] { fadeInNpcAndFonts(); }), delay(1.3f),
                                          call([this] { playNpcTalkAndAni(); }))));
}

void NpcTalking::fadeInNpcAndFonts() {
    for (Node* node : std::initializer_list<Node*>{m_princess->getSkeleton(), m_guest->getSkeleton(),
                                                   m_dialogue->getSubSprite("bg"), m_skipButton}) {
        if (node)
            fadeInFromNothing(node, 0.3f);
    }
}

void NpcTalking::resetTalk(bool first) {
    // The comparison covers both orders. If the guest begins, `princessFirst` is false, so a
    // `first` of true picks the guest and false picks the princess.
    const Line line = first == row().princessFirst ? princessLine() : guestLine();
    m_currentLabel = m_dialogue->getSubLabel(line.label);
    m_currentLabel->setText(line.text);
}

void NpcTalking::playNpcTalkAndAni() {
    if (row().princessFirst)
        playPrincessAniAndSound(0);
    else
        playGuestAniAndSound(0);
}

void NpcTalking::playPrincessAniAndSound(float wait) {
    speak(princessLine(), wait, [this] { onPrincessCompleted(); });
}

void NpcTalking::playGuestAniAndSound(float wait) {
    speak(guestLine(), wait, [this] { onGuestCompleted(); });
}

void NpcTalking::speak(const Line& line, float wait, std::function<void()> onCompleted) {
    // This happens at once, not after `wait`, so the one who has just finished closes the mouth
    // during the pause.
    line.listener->getSkeleton()->stopAnimation(kMouthTrack);
    // The line is captured by copy, because the caller's temporary is gone when the action runs.
    // `m_currentLabel` is read only then, by which time `changeTalk` has set it to the second
    // line's label.
    const auto start = [this, line] {
        fadeInFromNothing(m_currentLabel, 0.5f);
        line.speaker->playAnimation(line.animation, false, kGestureTrack);
        line.speaker->playAnimation("aniTalk", true, kMouthTrack);
        Common::sound.play(line.sound);
    };
    runAction(
        tagged(kScriptTag, sequence(delay(wait), call(start), delay(line.duration), call(std::move(onCompleted)))));
}

void NpcTalking::onPrincessCompleted() {
    if (row().princessFirst) {
        // The pause of 1 s must stay longer than the 0.3 s in which `changeTalk` fades the old
        // subtitle, or the new line would fade in the old label.
        playGuestAniAndSound(kPauseBetweenLines);
        changeTalk();
    } else {
        endPlayAniAndSound();
    }
}

void NpcTalking::onGuestCompleted() {
    if (row().princessFirst) {
        endPlayAniAndSound();
    } else {
        playPrincessAniAndSound(kPauseBetweenLines);
        changeTalk();
    }
}

void NpcTalking::changeTalk() {
    // This runs on the label and without the script tag; a skip cancels it through the
    // `stopAllActions` in `actionFadeOut`.
    m_currentLabel->runAction(sequence(fadeOut(0.3f), call([this] { resetTalk(false); })));
}

void NpcTalking::endPlayAniAndSound() {
    setEnabled(false, true);
    runAction(tagged(kScriptTag, sequence(delay(0.5f), call([this] { onEndPlayNpcAni(); }))));
}

void NpcTalking::onClickSkipButton() {
    if (m_ended)
        return;
    Common::sound.play("Common:button");
    // The script has to stop first, or its next queued line would still be spoken during the
    // fade-out.
    stopPlaySoundAndAni();
    onEndPlayNpcAni();
}

void NpcTalking::gohomeNotification() {
    stopPlaySoundAndAni();
}

void NpcTalking::stopPlaySoundAndAni() {
    // Only tagged steps stop. The closing sequence has no tag, so it can call this method from
    // within itself and still go on to remove the talk.
    stopAllActionsByTag(kScriptTag);
    setEnabled(false, true);
    // Both sounds are stopped, since nothing records whose line is playing.
    Common::sound.stop(row().guestSound);
    Common::sound.stop(row().princessSound);
}

void NpcTalking::onEndPlayNpcAni() {
    // A skip in the half second after the last line, or a second way here, must not start the
    // closing twice.
    if (std::exchange(m_ended, true))
        return;
    if (QVBase* scene = convertToQVBase(getParent()))
        scene->setEnabled(true, true);
    for (ModelBase* speaker : {m_princess, m_guest}) {
        speaker->getSkeleton()->stopAllAnimation();
        speaker->getSkeleton()->unscheduleUpdate();
    }
    for (Node* node :
         std::initializer_list<Node*>{m_princess->getSkeleton(), m_guest->getSkeleton(), m_backdrop->getSprite(),
                                      m_dialogue->getSubSprite("bg"), m_currentLabel, m_skipButton}) {
        if (node)
            actionFadeOut(node, kFadeOutSeconds);
    }
    // The scene's own characters step back in only once those who spoke for them have gone.
    runAction(sequence(delay(kFadeOutSeconds), call([this] { bringBackOnStage(); })));
    // Clears the member at once, because the picture removes itself after 1.2 s while the talk
    // lives until 1.5 s.
    std::exchange(m_backdrop, nullptr)->runAction(sequence(delay(1.2f), removeSelf()));
    // Counted from here, the scene's characters return at 0.5 s, the callback comes at 1 s and the
    // talk goes at 1.5 s.
    runAction(sequence(delay(1), call([this] {
                           stopPlaySoundAndAni();
                           doEventNpcTalkEndCallBack();
                       }),
                       delay(0.5f), removeSelf()));
}

void NpcTalking::bringBackOnStage() {
    // Taking the list leaves it empty, so no character is brought back twice; one destroyed
    // meanwhile is skipped.
    for (const auto& [model, opacity] : std::exchange(m_offStage, {})) {
        if (!model)
            continue;
        model->setVisible(true);
        model->getSkeleton()->setOpacity(0);
        // Fades to the saved opacity rather than to full, so a character that stood at 128 returns
        // to 128.
        model->getSkeleton()->runAction(fadeTo(kComeBackSeconds, opacity));
    }
}

void NpcTalking::doEventNpcTalkEndCallBack() {
    if (m_onEnd)
        m_onEnd();
}

} // namespace vellora
