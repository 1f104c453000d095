#pragma once

#include "common/characters/ModelBase.h"
#include "common/characters/SoundGuard.h"
#include "common/saves/PrincessOutfit.h"

namespace vellora {

/// The princess in her saved outfit. She idles on track 0 and does everything else on track 1.
///
/// She is silent until her voice is switched on, and again once the game is completed. An owner who dresses her with
/// sound schedules her update, which lets the pause between dressing sounds run out.
class PrincessModel : public ModelBase {
public:
    static constexpr int kModelNo = 1;

    /// Never null. With `playIdle` she idles from the moment that she is shown.
    static PrincessModel* create(bool playIdle = true);
    /// Her skeleton alone, in its setup pose, to put a design on; null when it cannot be loaded.
    static QVSkeletonAnimation* createBareSkeleton();

    bool init() override;
    void onEnter() override;
    void onEnterTransitionDidFinish() override;
    void onExit() override;
    void update(float seconds) override;

    // Life

    void setPrincessPlaySound(bool on) { m_voiceOn = on; }
    /// Sets her voice, and has her do something every 5 s.
    void playNormalSkeletonAniTimer(bool voices = true);
    /// Has her play one of the clips, with the voice of the same index, at this interval and when tapped.
    void playStandbyAnimation(std::vector<std::string> clips, std::vector<std::string> voices, float interval);
    /// Makes her answer a tap.
    void setPrincessModelClickEvent();

    // Dressing

    /// Shows an item, without saving it; `animate` adds her reaction, its sound and a sparkle.
    void onMakeupItemChanged(PrincessMakeupKind kind, int item, bool animate);
    /// A pleased reaction without any change.
    void playMakeupRandomAnimation();
    void clearGloveAndCappaSlots();
    /// The picture of one part of an item; that of nothing when there is no such picture.
    static std::string getMakeupFileName(PrincessMakeupKind kind, int item, int part);

private:
    bool isBusy() const;
    void playPrincessIdleAni() { playIdleIfWanted(); }
    void startPlayNormalSkeletonTimer();
    void startPlayStandbyAnimation();
    void playNormalAniAndSound(const std::string& clip, bool loop, int track);
    void playCurAggreagteAniAndSound(size_t index, bool loop, int track);
    void onClickPrincessModel();
    void showCompletedNotification() { m_voiceOn = false; }
    void playSoundWithPlayAni(const std::string& key) const;
    void playMakeupSound(const std::string& key, float seconds);
    void playMakeupParticle(const std::string& file, float heightShare);
    void playReaction(PrincessMakeupKind kind);

    void restoreSavedStatus();
    void onHairChanged(int item);
    void onCrownChanged(int item);
    void onDressChanged(int item);
    void onGloveChanged(int item);
    void onCappaChanged(int item);
    void onAccessoryChanged(int item);
    void wearJewel(PrincessMakeupKind kind, int item, const char* gameSlot, const char* designSlot);
    void showGlovePart(int item, int part);
    void clearNormalDressSlots();
    void clearDIYDressSlots();
    void onSkeletonHandEvent(int track, const skeleton::Event& event);

    int m_lastNormalClip = -1;
    bool m_voiceOn = false;
    std::vector<std::string> m_standbyClips;
    std::vector<std::string> m_standbyVoices;
    int m_lastStandbyClip = -1;
    SoundGuard m_soundGuard;
};

} // namespace vellora
