/*
 * Builds a character from its row in the model table and sets up its skeleton at a fixed point of
 * the layer. The row is found by `m_modelNo`, which starts at -1, so it must be set before `init`
 * runs.
 */
#include "common/characters/ModelBase.h"

#include "common/Common.h"
#include "common/characters/Acting.h"
#include "engine/core/Log.h"
#include "framework/utils/QVUtils.h"
#include "tables/ModelTemplate.h"

namespace vellora {

namespace {

constexpr Vec2 kSkeletonPoint{681, 384};

} // namespace

bool ModelBase::init() {
    if (!QVLayer::init())
        return false;
    setContentSize(kDesignSize);
    setAnchorIgnoredForPosition(false);
    setAnchorPoint({0.5f, 0.5f});

    const ModelTemplate* row = findRow<ModelTemplate>(QVUtils::stringAddInt("model", m_modelNo, 1));
    if (!Log::check(row != nullptr))
        return false;
    m_kind = row->kind;
    m_skeleton = QVSkeletonAnimation::createWithFile(row->skeletonJson, row->skeletonAtlas);
    if (!m_skeleton)
        return false;

    m_skeleton->setPosition(kSkeletonPoint);
    // Clip ends and taps are passed to virtual methods, so a subclass reacts by overriding them
    // and need not set its own listeners.
    m_skeleton->setCompleteListener([this](int track, int loopCount) { onCompletedListener(track, loopCount); });
    m_skeleton->setToSetupPose();
    m_skeleton->setSkin(row->skin);
    m_skeleton->setTouchSwallowsTouches(false);
    m_skeleton->setOnClick([this](Node* node, QVTouchEvent* event) { onClickSkeleton(node, event); });
    m_skeleton->noClickMoveEffect();
    addChild(m_skeleton, 0);
    return true;
}

skeleton::TrackEntry* ModelBase::playAnimation(const std::string& clip, bool loop, int track) {
    return m_skeleton ? m_skeleton->playAnimation(clip, loop, track) : nullptr;
}

// Not called by `init`; `m_playIdle` is read at the moment of the call, so changing it later does
// not stop a running idle.
void ModelBase::playIdleIfWanted() {
    if (m_playIdle)
        playAnimation(kIdleClip, true, kIdleTrack);
}

} // namespace vellora
