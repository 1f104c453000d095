/*
 * Gives the princess her life outside of her clothes: clips at intervals, answers to taps, and
 * reactions to being dressed. Timers and taps lead to the same two starting methods, which do
 * nothing while an action clip is running. Voices and dressing sounds pass through
 * `playSoundWithPlayAni`, which `m_voiceOn` can silence; reaction sounds must first get past
 * `m_soundGuard`, whose time runs only in `update`. Her outfit is restored during `init`, once the
 * base class has made her skeleton.
 */
#include "common/characters/PrincessModel.h"

#include "common/Common.h"
#include "common/characters/Acting.h"
#include "common/scene/PBase.h"
#include "engine/input/NotificationCenter.h"
#include "engine/scene/Director.h"
#include "framework/utils/QVUtils.h"
#include "tables/ModelTemplate.h"

namespace vellora {

namespace {

// A null voice means that the clip is played in silence.
struct VoicedClip {
    const char* clip;
    const char* voice;
};

constexpr VoicedClip kEverydayClips[] = {
    {"aniCoversmile", nullptr},
    {"aniHair", "Common:0009_princess"},
    {"aniLookdown", "Common:0012_princess"},
    {"aniLookup", "Common:0014_princess"},
    {"aniSalute", "Common:0015_princess"},
    {"aniSmile", "Common:0011_princess"},
    {"aniWave", "Common:0005_princess"},
    {"aniWow", nullptr},
    {"aniIdle2", "Common:0010_princess"},
};
constexpr float kEverydaySeconds = 5;

constexpr VoicedClip kPleasedClips[] = {
    {"aniSmile", "P002:0012_princess"},
    {"aniCoversmile", "P002:0011_princess"},
    {"aniHair", "P002:0010_princess"},
    {"aniWow", "P002:0013_princess"},
};
// Each pleased clip owns this many consecutive draws, so the four are equally likely.
constexpr int kDrawsPerPleasedClip = 10;
constexpr float kPleasedGuardSeconds = 1.5f;

struct Reaction {
    // A row with two clips leaves the third entry zeroed, with a null name and a chance of 0.
    ClipChance clips[3];
    const char* sound;
    float guardSeconds;
    float sparkleHeight; ///< As a share of hers.
};

/// In the order of the outfit's kinds.
constexpr Reaction kReactions[PrincessOutfit::kKindCount] = {
    {{{"aniHair", 20}, {"aniSmile", 10}, {"aniCoversmile", 10}}, "P002:0005", 1.5f, 0.85f},
    {{{"aniHair", 10}, {"aniLookup", 10}, {"aniCoversmile", 10}}, "P002:0002", 1.5f, 0.75f},
    {{{"aniSmile", 10}, {"aniCoversmile", 10}}, "P002:0001", 1.5f, 0.6f},
    {{{"aniWave", 20}, {"aniSmile", 10}, {"aniCoversmile", 10}}, "P002:0007", 1.5f, 0.6f},
    {{{"aniWave", 20}, {"aniSmile", 10}, {"aniCoversmile", 10}}, "P002:0008", 1.5f, 0.6f},
    {{{"aniSalute", 20}, {"aniLookdown", 10}, {"aniCoversmile", 10}}, "P002:0006", 2.5f, 0.6f},
};
constexpr int kSparkleZ = 2000;

} // namespace

PrincessModel* PrincessModel::create(bool playIdle) {
    auto* princess = autoNew<PrincessModel>();
    // Both values are set before `init`, so that they are there while the base class sets itself
    // up.
    princess->m_playIdle = playIdle;
    princess->m_modelNo = kModelNo;
    princess->init();
    return princess;
}

QVSkeletonAnimation* PrincessModel::createBareSkeleton() {
    const ModelTemplate& row = *findRow<ModelTemplate>(QVUtils::stringAddInt("model", kModelNo, 1));
    QVSkeletonAnimation* bare = QVSkeletonAnimation::createWithFile(row.skeletonJson, row.skeletonAtlas);
    if (bare)
        bare->setToSetupPose();
    return bare;
}

bool PrincessModel::init() {
    QVUtils::randomize();
    // Without the base there may be no skeleton, and both steps below use it unchecked.
    if (!ModelBase::init())
        return false;
    restoreSavedStatus();
    m_skeleton->setEventListener(
        [this](int track, const skeleton::Event& event) { onSkeletonHandEvent(track, event); });
    return true;
}

void PrincessModel::onEnter() {
    ModelBase::onEnter();
    // Registered on entering and removed in `onExit`, so the captured `this` is not called once
    // she has left the scene.
    Director::instance().notifications().addObserver(this, PBase::kShowCompletedNotification,
                                                     [this](void*) { showCompletedNotification(); });
}

void PrincessModel::onEnterTransitionDidFinish() {
    ModelBase::onEnterTransitionDidFinish();
    playPrincessIdleAni();
}

void PrincessModel::onExit() {
    unscheduleUpdate();
    Director::instance().notifications().removeObserver(this, PBase::kShowCompletedNotification);
    ModelBase::onExit();
}

void PrincessModel::update(float seconds) {
    ModelBase::update(seconds);
    // If no update is scheduled the guard never comes down, and only the first dressing sound is
    // heard.
    m_soundGuard.update(seconds);
}

// A missing skeleton counts as busy, which spares the callers a null check of their own.
bool PrincessModel::isBusy() const {
    return !m_skeleton || isActing(*m_skeleton);
}

void PrincessModel::playNormalSkeletonAniTimer(bool voices) {
    m_voiceOn = voices;
    // The timer only offers a turn. If she is busy at that moment the turn is lost, and the next
    // comes 5 s later.
    schedule("everyday", kEverydaySeconds, [this](float) { startPlayNormalSkeletonTimer(); });
}

void PrincessModel::startPlayNormalSkeletonTimer() {
    if (isBusy())
        return;
    // The last index is handed in so that the draw can take it into account, and the result is
    // kept for the next one.
    m_lastNormalClip = drawOtherIndex(std::size(kEverydayClips), m_lastNormalClip);
    playNormalAniAndSound(kEverydayClips[m_lastNormalClip].clip, false, kActionTrack);
}

void PrincessModel::playNormalAniAndSound(const std::string& clip, bool loop, int track) {
    // The voice is looked up by the clip's name. A clip that is not in the table, or has no voice
    // there, still plays, but silently.
    for (const VoicedClip& everyday : kEverydayClips)
        if (clip == everyday.clip && everyday.voice)
            playSoundWithPlayAni(everyday.voice);
    playAnimation(clip, loop, track);
}

void PrincessModel::playStandbyAnimation(std::vector<std::string> clips, std::vector<std::string> voices,
                                         float interval) {
    m_standbyClips = std::move(clips);
    m_standbyVoices = std::move(voices);
    schedule("standby", interval, [this](float) { startPlayStandbyAnimation(); });
}

void PrincessModel::startPlayStandbyAnimation() {
    if (isBusy() || m_standbyClips.empty())
        return;
    m_lastStandbyClip = drawOtherIndex(m_standbyClips.size(), m_lastStandbyClip);
    playCurAggreagteAniAndSound(static_cast<size_t>(m_lastStandbyClip), false, kActionTrack);
}

void PrincessModel::playCurAggreagteAniAndSound(size_t index, bool loop, int track) {
    playAnimation(m_standbyClips[index], loop, track);
    // Voices count only when there are at least two, and a clip whose index lies past their end
    // plays without one. With three clips and two voices, the clip at index 2 is silent.
    if (m_standbyVoices.size() >= 2 && index < m_standbyVoices.size())
        playSoundWithPlayAni(m_standbyVoices[index]);
}

void PrincessModel::setPrincessModelClickEvent() {
    if (m_skeleton)
        m_skeleton->setOnClick([this](Node*, QVTouchEvent*) { onClickPrincessModel(); });
}

void PrincessModel::onClickPrincessModel() {
    // With fewer than two clips or two voices there is no proper standby set, and she answers with
    // an everyday clip. Either way a tap is ignored while she is busy.
    if (m_standbyClips.size() < 2 || m_standbyVoices.size() < 2)
        startPlayNormalSkeletonTimer();
    else
        startPlayStandbyAnimation();
}

// The kind is used as an index unchecked; `onMakeupItemChanged` has tested its range and the
// skeleton before it calls this.
void PrincessModel::playReaction(PrincessMakeupKind kind) {
    const Reaction& reaction = kReactions[static_cast<int>(kind)];
    playAnimation(drawClip(reaction.clips), false, kActionTrack);
    playMakeupSound(reaction.sound, reaction.guardSeconds);
    playMakeupParticle("particles/change02.plist", reaction.sparkleHeight);
}

void PrincessModel::playMakeupRandomAnimation() {
    constexpr int kDraws = std::ssize(kPleasedClips) * kDrawsPerPleasedClip;
    // There are 4 * 10 = 40 draws, and the division turns them into an index: a draw of 27 gives
    // 2, which is "aniHair".
    const VoicedClip& pleased = kPleasedClips[QVUtils::randomInt(kDraws) / kDrawsPerPleasedClip];
    playAnimation(pleased.clip, false, kActionTrack);
    playMakeupSound(pleased.voice, kPleasedGuardSeconds);
}

void PrincessModel::playMakeupParticle(const std::string& file, float heightShare) {
    const Rect body = m_skeleton->getContentRectInWorld();
    // The point lies halfway across her and at the given share of her height. On a body 200 wide
    // and 600 high, 0.85 gives 100 across and 510 up from its origin. It is a world point, so it
    // is converted before it goes into the skeleton.
    const Vec2 point = body.origin() + body.size().toVec2() * Vec2(0.5f, heightShare);
    addParticles(file, m_skeleton, m_skeleton->convertToNodeSpace(point), kSparkleZ);
    // This sound goes around the guard, so it is heard even when the reaction's own sound is held
    // back.
    playSoundWithPlayAni("P002:0009");
}

void PrincessModel::playMakeupSound(const std::string& key, float seconds) {
    // Sounds that come too early are dropped, not queued. The first of a quick series of changes
    // is the one that is heard.
    if (m_soundGuard.admit(seconds))
        playSoundWithPlayAni(key);
}

void PrincessModel::playSoundWithPlayAni(const std::string& key) const {
    if (m_voiceOn)
        Common::sound.play(key);
}

} // namespace vellora
